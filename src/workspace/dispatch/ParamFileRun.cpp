/*
 * Lets the user choose a parameter file, reads it into the workspace state and the form, and
 * requests the process found there. LoadSingle joins the choice to the run, while
 * LoadParamFileAndRun also takes a path directly. Reading must come first, since the process
 * number, the mode and the form's values depend on it.
 */
#include "workspace/dispatch/ParamFileRun.h"

#include "platform/files/Paths.h"

namespace kv {

ParamFileRun::ParamFileRun(WorkspaceState& state, Dialogs& dialogs, CellParamFiles& paramFiles, Dispatcher& dispatcher)
    : m_state(state), m_dialogs(dialogs), m_paramFiles(paramFiles), m_dispatcher(dispatcher)
{
}

QString ParamFileRun::ChooseParamFile() const
{
    const QString heading = "---------- ADD PROCESS TO LIST -----------\n";
    const QString path = m_dialogs.OpenFile({.Title = "Load Parameter File (.prm)",
                                             .Folder = m_state.Folders.UserDir,
                                             .Filter = "Parameter files (*.prm)|*.prm|Any files (*.*)|*.*"});
    if (path.isEmpty()) {
        m_dialogs.Error(heading + "Failed to add Parameter File to Process List.", kMainPlace);
        return {};
    }
    // A .prm file passes without a question, because || skips the confirmation; any other
    // extension needs the user's consent.
    const bool accepted = LowerExtensionOf(path) == ".prm" ||
                          m_dialogs.Confirm(heading + "Selected file is not a recognized Parameter File (.prm)\n"
                                                      "Are you sure it is a Parameter File (single preset)?",
                                            Buttons::YesNoCancel);
    return accepted ? path : QString();
}

void ParamFileRun::LoadSingle()
{
    LoadParamFileAndRun(ChooseParamFile());
}

void ParamFileRun::LoadParamFileAndRun(const QString& path)
{
    if (!FileExists(path) || !m_paramFiles.ReadParamFile(path))
        return;

    const int process = m_state.Process.ProcessNo;
    int mode = m_state.Process.ProcessMode;
    if (process <= 0) {
        m_dialogs.Note("Cannot run CDP process: ID no. is invalid");
        return;
    }
    // A bad mode is mended, unlike a bad process number, which ends the run above.
    if (mode <= 0) {
        m_dialogs.Note("Mode no. is invalid. Assuming Mode 1.");
        mode = 1;
    }
    m_paramFiles.ParamFileToForm(EditorKindOfProcess(process));
    // The form is filled before this call, and the negative number keeps the secondary inputs
    // already listed.
    m_dispatcher.RunProcess(-process, mode);
}

} // namespace kv
