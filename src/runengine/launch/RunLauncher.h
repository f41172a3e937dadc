#pragma once

#include "runengine/launch/ProcessRun.h"
#include "runengine/request/InputFinder.h"
#include "runengine/runner/ScriptRunner.h"
#include "runengine/scripts/TScriptFm.h"

namespace kv {

/// The text file that an information process writes when the user names none; empty for other processes.
QString TextOutputFileName(int process, const Folders& folders, const GridModel& grid);

/// What the cells that run an outside script need beyond their command record. Whoever starts one sets this first.
struct ScriptCellOptions {
    QString SubPatchName;
    bool CsoundUsesCsd = true;
    QString CsoundInput;
    QList<CsoundInputFile> CsoundExtraInputs;
};

/// The stretch that every road shares: from the filled command record to the end of the script.
class RunLauncher {
public:
    struct Uses {
        WorkspaceState& State;
        Dialogs& User;
        GridModel& Grid;
        SelectionScope& Scope;
        TScriptFm& Writer;
        ScriptRunner& Runner;
    };
    explicit RunLauncher(const Uses& uses) : m_use(uses) {}

    ScriptCellOptions ScriptCell;

    /// Says in the status bar which process is under way.
    void AnnounceRun(int process) const;

    /// Writes the cell batch and the run script for the command record. Nothing when they could not be written.
    std::optional<ProcessRun> PrepareScript(const ProcessInput& input, int channelSetCount = 1);

    RunReport Run(const ProcessRun& run);

private:
    void ApplySelection(ScriptRequest& request, const ProcessInput& input);
    void ApplyScriptCell(ScriptRequest& request) const;
    QString SpareFileFor(int process) const;

    Uses m_use;
};

} // namespace kv
