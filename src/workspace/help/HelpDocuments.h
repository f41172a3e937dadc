#pragma once

#include "platform/dialogs/Dialogs.h"
#include "runengine/runner/ScriptRunner.h"
#include "workspace/state/WorkspaceState.h"

namespace kv {

/// Help opens in the user's browser. Where CDP's own page of a process is not to be had, the program's reference
/// page stands in for it, and the other way round.
class HelpDocuments {
public:
    HelpDocuments(WorkspaceState& state, ScriptRunner& runner, Dialogs& dialogs);

    void ShowCdpIndex();
    void ShowManual();
    /// `online` is the asking window's option; without it, the main window's.
    void ShowCdpHelpForProcess(int process, std::optional<bool> online = {});
    void ShowOwnReferencePage(int process);

private:
    QString CdpPagePath(const QString& page) const;
    /// The path of `file` in the first folder of the manual that holds it, or empty.
    QString ManualFile(const QString& file) const;
    bool OpenOnlinePage(int process);
    bool OpenReferencePage(int process);
    /// False when there is no such file. A page may end in an anchor.
    bool OpenPage(const QString& path, const QString& anchor = {});

    WorkspaceState& m_state;
    ScriptRunner& m_runner;
    Dialogs& m_dialogs;
};

} // namespace kv
