#pragma once

#include "workspace/filetypes/FileType.h"
#include "workspace/inputs/InputsList.h"

#include <QObject>

namespace kv {

/// A request that waits for its further inputs, from the opening of the panel to its OK or Cancel.
class SecondaryInputs : public QObject {
    Q_OBJECT
public:
    SecondaryInputs(WorkspaceState& state, Dialogs& dialogs, const GridModel& grid, FileCopier& copier);

    InputsList List;
    /// What the waiting request takes (see InputTypeCode); 0 while none is waiting.
    Watched<int> InputCode;
    /// Set after ShowInputsPanel by a re-edit, which OK then resumes.
    bool InputsForReEdit = false;

    int Process() const { return m_process; }
    FileType RequiredType() const;

    void ShowInputsPanel(int process, int mode, bool keepList, int code);
    void HideInputsPanel();

    /// Refuses a file of the wrong type, one too many, or a first one that is no cell's.
    void AddSecondaryInput(const QString& file);
    void ImportSpareFile();

    /// The OK button.
    void Accept();
    void ConfirmInputs();
    void CancelInputs();

    /// Puts the list into the command record and the list file. False when the user goes back to change it.
    bool WriteInputsList();

signals:
    void RunRequested(int process, int mode);
    void ReEditResumed();
    // These two take the list as it is and hide the panel themselves.
    void CsoundInputsChosen();
    void PatchSourcesChosen();

private:
    void ShowRequest(int code);
    bool HasRoomFor(const QString& file) const;
    void Append(const QString& file);
    QStringList NamesToUse() const;
    bool InputsAgree(const QStringList& names) const;
    void Tell(const QString& spoken, const QString& shown) const;

    WorkspaceState& m_state;
    Dialogs& m_dialogs;
    const GridModel& m_grid;
    int m_process = 0;
    int m_mode = 1;
};

} // namespace kv
