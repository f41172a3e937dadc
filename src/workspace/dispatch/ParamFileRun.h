#pragma once

#include "workspace/dispatch/Dispatcher.h"

namespace kv {

/// Runs the process that a saved parameter file names, with that file's values on its page.
class ParamFileRun {
public:
    ParamFileRun(WorkspaceState& state, Dialogs& dialogs, CellParamFiles& paramFiles, Dispatcher& dispatcher);

    /// Empty when the user cancels.
    QString ChooseParamFile() const;

    void LoadSingle();
    void LoadParamFileAndRun(const QString& path);

private:
    WorkspaceState& m_state;
    Dialogs& m_dialogs;
    CellParamFiles& m_paramFiles;
    Dispatcher& m_dispatcher;
};

} // namespace kv
