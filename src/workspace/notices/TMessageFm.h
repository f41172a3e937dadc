#pragma once

#include "platform/dialogs/Dialogs.h"

#include <QDialog>

#include <array>

class QLabel;
class QPushButton;

namespace kv {

/// The choice box: up to five named choices, each with a line of explanation, and CANCEL.
class TMessageFm : public QDialog {
public:
    TMessageFm();

    /// Shows the box modally; the caption of the clicked button, or kChoiceCancelled.
    QString Choose(const ChoiceRequest& request);
    void SetupChoices(const ChoiceRequest& request);
    /// Enlarges the box on a wide screen. The first call decides.
    void ScaleOnce(bool formScale, bool autoScale);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Row {
        QLabel* Line;
        QPushButton* Button;
    };

    void CloseChosen(const QString& choice);

    QLabel* m_heading;
    std::array<Row, 5> m_rows{};
    QPushButton* m_cancel;
    QString m_choice;
    std::optional<double> m_scale;
};

} // namespace kv
