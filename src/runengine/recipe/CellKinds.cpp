/*
 * Answers what kind of cell a grid position holds, judging by its process number and by which
 * cells its input and output files belong to. Column 0 holds a row's source, and a source is
 * judged by its files instead of its process.
 */
#include "runengine/recipe/CellKinds.h"

#include "platform/files/Paths.h"
#include "workspace/processes/ProcessNumbers.h"
#include "workspace/processes/ProcessSet.h"
#include "workspace/processes/ProcessTables.h"

namespace kv {

// A source is a copy only if its input has a cell's file name and lies in the folder of its
// output. A file of the user's that happens to be named like a cell's therefore still counts as an
// outside source.
bool IsCopyCell(const GridModel& grid, CellPos cell)
{
    const TCellRec& record = grid.Cell(cell);
    if (cell.IsSource())
        return grid.CellOfFileName(record.InFile).IsValid() &&
               IsSameFile(FolderOf(record.InFile), FolderOf(record.OutFile));
    return IsOneOf(record.ProcessNo().value_or(0), {process::CopiedCell, process::NullCell});
}

bool IsFurtherOutput(const GridModel& grid, CellPos cell)
{
    const int kind = grid.Cell(cell).ProcessNo().value_or(0);
    return !cell.IsSource() && IsFurtherOutputKind(kind);
}

// The owner must have its own output. If A_2 names the file of A_1 and A_1 names its own, A_2 is a
// virtual copy; if A_1 names another cell's file, it is not.
bool IsVirtualCopy(const GridModel& grid, CellPos cell)
{
    const CellPos owner = grid.CellOfFileName(grid.Cell(cell).OutFile);
    return owner != cell && grid.CellOfFileName(grid.Cell(owner).OutFile) == owner && grid.Contains(owner);
}

bool MarkIfVirtualCopy(GridModel& grid, CellPos cell)
{
    if (!IsVirtualCopy(grid, cell))
        return false;
    grid.SetText(cell, " * " + CellNameOfFile(grid.Cell(cell).OutFile));
    return true;
}

bool HasOwnResultOnly(const TCellRec& record)
{
    return IsOneOf(record.ProcessNo().value_or(0),
                   {process::EditEnvelope, process::BreakpointToRatio, process::TranspositionRatios});
}

bool RunsOutsideScript(int process)
{
    static constexpr ProcessSet outside{"3000, 3500, 3510, 3520, 3550"};
    return outside.Contains(process);
}

bool RowHasOwnSource(const GridModel& grid, int row)
{
    return grid.CellOccupied({row, 0}) && !IsCopyCell(grid, {row, 0});
}

QList<CellPos> CellsOfRow(const GridModel& grid, int row)
{
    QList<CellPos> cells;
    // An empty cell is skipped and does not end the walk, so cells after a gap are found too.
    for (CellPos cell{row, 0}; grid.Contains(cell); cell = cell.Right()) {
        if (grid.CellOccupied(cell))
            cells << cell;
    }
    return cells;
}

QList<CellPos> OccupiedCells(const GridModel& grid)
{
    QList<CellPos> cells;
    for (int row = 1; row <= grid.RowCount(); ++row)
        cells << CellsOfRow(grid, row);
    return cells;
}

} // namespace kv
