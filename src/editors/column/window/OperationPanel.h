#pragma once

#include "editors/column/page/DataEditor.h"

#include <QGroupBox>
#include <QWidget>

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSlider;

namespace kv {

/// One parameter of an operation: a slider and an edit that follow each other, and a switch when it is optional.
class ColParamPanel : public QGroupBox {
public:
    /// `status` receives the parameter's hint; `switchedOff` is called when the switch is unticked.
    ColParamPanel(int number, Watched<QString>& status, const std::function<void()>& switchedOff);

    /// Hides the panel when there is no parameter.
    /// Shows the parameter, starting at `start` or else at its default.
    void SetupParam(const std::optional<ColParamDesc>& param, const QString& start = {});
    std::optional<QString> Value() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void SliderMoved(int position);
    void TextChanged();
    void ShowHint();

    Watched<QString>& m_status;
    std::optional<ColParamDesc> m_param;
    QCheckBox* m_switch;
    QLineEdit* m_edit;
    QLabel* m_unit;
    QSlider* m_slider;
    QLabel* m_low;
    QLabel* m_high;
};

/// The operations of the current group, and the parameters of the chosen one.
class OperationPanel : public QWidget {
public:
    OperationPanel(DataEditor& editor, Watched<QString>& status);

    ColumnValues Values() const;
    void ShowDescription();

private:
    void SetGroup();
    void ShowOperation();

    DataEditor& m_editor;
    Watched<QString>& m_status;
    std::array<QRadioButton*, kMaxColumnOperations> m_buttons{};
    ColParamPanel* m_param;
    ColParamPanel* m_threshold;
    QWidget* m_thresholdChoice;
    QRadioButton* m_below;
};

} // namespace kv
