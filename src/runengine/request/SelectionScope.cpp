/*
 * Works out the stretch of sound that a run applies to: from the player's loop fields, from the
 * times kept in a cell's record, or from the cell's length when no end is set.
 */
#include "runengine/request/SelectionScope.h"

#include "platform/text/Text.h"
#include "workspace/processes/SelectionTables.h"

#include <algorithm>

namespace kv {

SelectionScope::SelectionScope(WorkspaceState& state, GridModel& grid, CellPlayer& player)
    : m_state(state), m_grid(grid), m_player(player)
{
}

bool SelectionScope::ProcessTakesSelection(int process) const
{
    // Outside a run in place, a Selection that loops over the whole file counts as none.
    return CanRunOnSelection(process) && !m_state.Panels.UseSpareFile() &&
           (m_state.Process.RunInPlace || !(m_state.Patch.UseSelection() && m_player.LoopCoversWholeFile()));
}

TimeSpan SelectionScope::Span(CellPos cell) const
{
    const QString start = m_player.SelectionStartText().trimmed();
    const QString end = m_player.SelectionEndText().trimmed();
    // An end of "" or "0" gives the cell's Length, while "2.5" is passed on as typed.
    return {start.isEmpty() ? "0" : start, ToReal(end).value_or(0) > 0 ? end : m_grid.Cell(cell).Length};
}

TimeSpan SelectionScope::StoredSpan(CellPos cell) const
{
    const TCellRec& record = m_grid.Cell(cell);
    return {SecondsText(std::max(record.LoopStart, 0.0)),
            record.LoopEnd > 0 ? SecondsText(record.LoopEnd) : record.Length};
}

void SelectionScope::StoreSpan(CellPos cell, const TimeSpan& span)
{
    TCellRec& record = m_grid.Edit(cell);
    record.LoopStart = ToReal(span.Start).value_or(0);
    // An end that is no number is kept as -1, which StoredSpan reads back as the cell's Length.
    record.LoopEnd = ToReal(span.End).value_or(-1);
}

void SelectionScope::ForceWholeFile(int process)
{
    if (ReturnsToWholeFile(process))
        m_state.Patch.UseSelection = false;
    if (ResetsLoopAfterRun(process)) {
        m_player.Transport.SetLoopStart(0);
        m_player.Transport.SetLoopEnd(m_player.Transport.Length());
    }
}

} // namespace kv
