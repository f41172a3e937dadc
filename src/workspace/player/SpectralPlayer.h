#pragma once

#include "platform/dialogs/Dialogs.h"
#include "workspace/state/WorkspaceState.h"

namespace kv {

class ScriptRunner;
class TScriptFm;

/// Plays an analysis that has no sound of its own, through CDP's pvplay in a console.
class SpectralPlayer {
public:
    SpectralPlayer(WorkspaceState& state, Dialogs& dialogs, TScriptFm& writer, ScriptRunner& runner);

    void PlaySpectralFile(const QString& path);

private:
    void Refuse(const QString& spoken, const QString& message);
    void RunPvplay(const QString& path);

    WorkspaceState& m_state;
    Dialogs& m_dialogs;
    TScriptFm& m_writer;
    ScriptRunner& m_runner;
};

} // namespace kv
