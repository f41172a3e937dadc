/*
 * Keeps two small records for running a patch again: an ordered list of distinct cell names, and
 * for each marked row the leftmost column that has to run again. Neither touches the grid itself.
 */
#include "workspace/grid/RunOrder.h"

namespace kv {

int RunOrder::FindInRunList(const QString& cellName) const
{
    // Qt's index of -1 for a missing name becomes 0 here, and the first name becomes 1.
    return static_cast<int>(m_names.indexOf(cellName)) + 1;
}

void RunOrder::AddToRunList(const QString& cellName)
{
    if (!cellName.trimmed().isEmpty() && !m_names.contains(cellName) && m_names.size() < kMaxEntries)
        m_names.append(cellName);
}

void RunOrder::RemoveFromRunList(const QString& cellName)
{
    m_names.removeOne(cellName);
}

void RunOrder::ClearRunList()
{
    m_names.clear();
}

void RunOrder::SetNames(const QStringList& cellNames)
{
    ClearRunList();
    for (const QString& name : cellNames)
        AddToRunList(name);
}

void TPatchcheck::MarkRowForRerun(CellPos cell)
{
    // A mark only moves left, since a marked column covers those to its right: with row 3 marked
    // at column 5, column 7 changes nothing and column 2 lowers the mark to 2.
    if (cell.IsValid() && !CellNeedsRerun(cell))
        m_firstColumnOfRow[cell.Row] = cell.Col;
}

bool TPatchcheck::CellNeedsRerun(CellPos cell) const
{
    // Without the contains test, an unmarked row would pass, because its -1 lies below every real
    // column.
    return m_firstColumnOfRow.contains(cell.Row) && cell.Col >= PatchCheckColumn(cell.Row);
}

int TPatchcheck::PatchCheckColumn(int row) const
{
    return m_firstColumnOfRow.value(row, -1);
}

void TPatchcheck::ClearPatchChecks()
{
    m_firstColumnOfRow.clear();
}

} // namespace kv
