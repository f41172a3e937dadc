#pragma once

#include "runengine/launch/ProcessRun.h"
#include "runengine/params/CellParamFiles.h"
#include "workspace/history/History.h"

namespace kv {

/// Notes how the current cell was made, so that it can be edited, run again, saved in a patch and looked up.
class CellRecorder {
public:
    CellRecorder(WorkspaceState& state, GridModel& grid, CellParamFiles& paramFiles, History& history);

    /// Its parameter files, its place in the run order, its command, its inputs and its history entry.
    void RecordRun(const ProcessRun& run);

    /// Also makes the history entry.
    void StoreCommandInCell(const ProcessRun& run);

private:
    void SaveInputListToCell(CellPos cell) const;

    WorkspaceState& m_state;
    GridModel& m_grid;
    CellParamFiles& m_paramFiles;
    History& m_history;
};

} // namespace kv
