#pragma once

#include "workspace/grid/GridModel.h"
#include "workspace/processes/ProcessTables.h"

namespace kv {

/// The cell whose file `cell` was made from; not valid when its input is no cell's file.
CellPos InputCellOf(const GridModel& grid, CellPos cell);

/// The file that a process chosen at `cell` reads: the cell's output, or its input when the cell itself is run again.
/// Empty when that file does not exist.
QString CellInputFile(const GridModel& grid, CellPos cell, bool runInPlace);

/// Where the output of a process goes. One that stays off the grid borrows the name of the row's source.
CellPos NextCell(const GridModel& grid, int process, OutputKind kind, bool runInPlace);

} // namespace kv
