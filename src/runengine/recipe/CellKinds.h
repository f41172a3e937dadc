#pragma once

#include "workspace/grid/CellNames.h"
#include "workspace/grid/CellRec.h"
#include "workspace/grid/GridModel.h"

#include <QList>

namespace kv {

/// A null cell, a copied cell or a source copied from the grid: it holds what its input cell holds.
bool IsCopyCell(const GridModel& grid, CellPos cell);
/// A second or later output of the process in a cell above.
bool IsFurtherOutput(const GridModel& grid, CellPos cell);
/// The cell has no files, and stands for those of another.
bool IsVirtualCopy(const GridModel& grid, CellPos cell);
/// Labels a virtual copy with the cell that it stands for; false for any other cell.
bool MarkIfVirtualCopy(GridModel& grid, CellPos cell);
/// The result was made in an editor, so no batch can make it again.
bool HasOwnResultOnly(const TCellRec& record);
/// Its batch holds more than the cell's record does: the user's batch, a Csound script.
bool RunsOutsideScript(int process);
/// The row starts from an outside file or a synthesis, not from a copy of another cell.
bool RowHasOwnSource(const GridModel& grid, int row);

/// The occupied cells, from left to right and then from top to bottom.
QList<CellPos> CellsOfRow(const GridModel& grid, int row);
QList<CellPos> OccupiedCells(const GridModel& grid);

} // namespace kv
