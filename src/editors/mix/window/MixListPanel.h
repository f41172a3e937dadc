#pragma once

#include "editors/mix/list/MixList.h"
#include "platform/dialogs/Dialogs.h"

#include <QGroupBox>

#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;

namespace kv {

/// The mix list: the sounds of a mix beside their parameter lines, kept row for row, with the line number, the length
/// of the mix so far, and an editor for a parameter line as text.
class MixListPanel : public QGroupBox {
public:
    explicit MixListPanel(Dialogs& dialogs);

    /// A sound of the list was double-clicked to have its parameters edited.
    std::function<void()> EditParams = [] {};
    /// "Whole mixlist": every sound to the soundfile list.
    std::function<void()> SendWholeList = [] {};
    /// "Clear List", which asks first.
    std::function<void()> ClearList = [] {};

    int Count() const;
    /// -1 when no row is chosen.
    int CurrentRow() const;
    QString Sound(int row) const;
    QString Params(int row) const;
    MixList List() const;
    void Show(const MixList& list);

    /// A new row before `row`, or at the end when `row` is the count.
    void Insert(int row, const QString& sound, const QString& params);
    void Replace(int row, const QString& sound, const QString& params);
    void SetSound(int row, const QString& sound);
    void Remove(int row);
    /// Asks first; false when nothing was chosen or the user declined.
    bool RemoveCurrent();
    /// Opens the text editor on the chosen line; false when none is chosen.
    bool EditCurrentLine();
    bool LineEditorShown() const;
    void CloseLineEditor();
    /// Empties the list and its length without asking.
    void Clear();

    int LengthMs() const { return m_lengthMs; }
    /// The mix reaches at least `endMs`.
    void Reach(int endMs);

    /// Edited since it was loaded, saved or run.
    bool Altered = false;

private:
    void SelectRow(int row);

    Dialogs& m_dialogs;
    int m_lengthMs = 0;
    QListWidget* m_sounds;
    QListWidget* m_params;
    QLabel* m_line;
    QLabel* m_length;
    QWidget* m_lineEditor;
    QLineEdit* m_lineEdit;
};

} // namespace kv
