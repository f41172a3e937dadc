/*
 * Finds the cell or file that a process reads and the cell that it writes to, depending on whether
 * the current cell is run again in place.
 */
#include "runengine/request/CellInputs.h"

#include "platform/files/Paths.h"

namespace kv {

CellPos InputCellOf(const GridModel& grid, CellPos cell)
{
    const TCellRec& record = grid.Cell(cell);
    return grid.CellOfFileName(cell.IsSource() ? record.OutFile : record.InFile);
}

QString CellInputFile(const GridModel& grid, CellPos cell, bool runInPlace)
{
    QString file = runInPlace ? grid.Cell(cell).InFile : grid.Cell(cell).OutFile;
    // The recorded input may be gone, and the output of the left neighbour then takes its place.
    if (runInPlace && !cell.IsSource() && !FileExists(file))
        file = grid.Cell(cell.Left()).OutFile;
    return FileExists(file) ? file : QString();
}

CellPos NextCell(const GridModel& grid, int process, OutputKind kind, bool runInPlace)
{
    // This comparison depends on the order of the OutputKind values.
    if (kind < OutputKind::NextCell || WritesRowSource(process))
        return grid.Current().Source();
    return runInPlace ? grid.Current() : grid.Current().Right();
}

} // namespace kv
