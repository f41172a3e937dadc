#pragma once

#include "workspace/player/CellPlayer.h"

namespace kv {

/// Seconds, as text.
struct TimeSpan {
    QString Start = "0";
    QString End = "0";
};

/// Decides whether a run applies to the whole file or to the Selection, and which times that has.
class SelectionScope {
public:
    SelectionScope(WorkspaceState& state, GridModel& grid, CellPlayer& player);

    bool ProcessTakesSelection(int process) const;

    /// The span between the player's loop points; an open end is that of the cell's file.
    TimeSpan Span(CellPos cell) const;
    /// The span that the cell has kept for the process after it.
    TimeSpan StoredSpan(CellPos cell) const;
    void StoreSpan(CellPos cell, const TimeSpan& span);

    /// After a run, leaves the Selection behind where it has no meaning for the output.
    void ForceWholeFile(int process);

private:
    WorkspaceState& m_state;
    GridModel& m_grid;
    CellPlayer& m_player;
};

} // namespace kv
