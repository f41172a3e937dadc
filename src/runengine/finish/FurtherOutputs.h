#pragma once

#include "runengine/info/TInfoFm.h"
#include "workspace/clearing/GridClearer.h"
#include "workspace/processes/ProcessTables.h"

namespace kv {

/// The second and later outputs of a process, which stand in the cells below its first.
class FurtherOutputs {
public:
    struct Uses {
        WorkspaceState& State;
        Dialogs& User;
        GridModel& Grid;
        TInfoFm& Query;
        CellEraser& Eraser;
        GridClearer& Clearer;
    };
    explicit FurtherOutputs(const Uses& uses) : m_use(uses) {}

    /// `numbers` label the outputs, the first included, where they are not simply counted.
    void PlaceMultipleOutputs(int process, CellPos first, const QStringList& numbers = {});

    /// Erases their files; with `reset` the cells are taken off the grid too.
    void ClearFollowingOutputCells(CellPos first, bool reset);

    /// Clears away what the current cell made, ahead of running it again.
    void EraseOldResults(OutputKind kind);

private:
    bool BelongsTo(CellPos first, CellPos cell) const;
    bool BringIntoCell(CellPos first, CellPos cell);
    /// Takes off the grid the earlier outputs from `from` down that the run has not made again.
    void ClearLeftoverOutputCells(CellPos first, CellPos from);
    void TakeOffGrid(CellPos cell);
    void Record(CellPos first, CellPos cell, int progId);

    Uses m_use;
};

} // namespace kv
