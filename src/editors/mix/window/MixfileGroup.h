#pragma once

#include <QGroupBox>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QSlider;

namespace kv {

/// The MIXFILE group: the input mixfile with its buttons, the output's name, extension and folder, and the bar that
/// attenuates a mix. Its buttons are handed to the window, which knows which kind of mixfile is in hand.
class MixfileGroup : public QGroupBox {
public:
    MixfileGroup();

    std::function<void()> Open = [] {};
    std::function<void()> Save = [] {};
    std::function<void()> ChangeFolder = [] {};

    /// Which of the boxes take a name; a box that does not is emptied.
    enum class Boxes { None, Input, InputAndOutput };
    /// `extension` is that of the output, offered when it takes a name.
    void EnableBoxes(Boxes boxes, const QString& extension = {});

    QString Infile() const;
    void SetInfile(const QString& path);
    /// The checks before a run look only at a box that takes a name.
    bool TakesInfile() const;
    /// Trimmed.
    QString OutName() const;
    void ClearOutName();
    QString OutExtension() const;
    /// A typed output name loses this extension.
    void ResetTypedExtension(const QString& extension);
    void ShowOutputFolder(const QString& folder);
    /// Trimmed; empty when none is shown.
    QString ShownOutputFolder() const;
    void ShowOutputRow(bool shown);
    /// 1 to 100.
    int Gain() const;

private:
    QLineEdit* m_infile;
    QLineEdit* m_outfile;
    QComboBox* m_extension;
    QLabel* m_outDir;
    QWidget* m_outputRow;
    QSlider* m_gain;
    QString m_typedExtension = ".mix";
};

} // namespace kv
