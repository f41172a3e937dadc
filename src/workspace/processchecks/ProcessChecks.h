#pragma once

#include "platform/dialogs/Dialogs.h"
#include "workspace/filetypes/FileType.h"
#include "workspace/state/WorkspaceState.h"

namespace kv {

/// Each check shows its own refusal, so a caller only has to stop on false.
/// The CDP program that the process needs and that is not in `cdpFolder`; empty when it is there or none is needed.
QString MissingProgramOf(int process, const QString& cdpFolder);

class ProcessChecks {
public:
    ProcessChecks(WorkspaceState& state, Dialogs& dialogs) : m_state(state), m_dialogs(dialogs) {}

    /// Only warns: the user may want to see the page of a process that is not installed.
    void CheckProcessProgram(int process) const;

    bool CheckChannelCount(int process, int channels) const;
    bool CheckSelectionChannels(int process, int channels) const;
    bool InputTypeCompatible(FileType input, FileType required) const;

    /// A Selection is cut from a sound, so data needs the sound that it came from.
    bool SelectionSuitable(int process, const QString& input) const;

private:
    WorkspaceState& m_state;
    Dialogs& m_dialogs;
};

} // namespace kv
