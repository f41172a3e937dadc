#pragma once

#include "workspace/grid/GridModel.h"

#include <QStringList>

namespace kv {

/// The text that a process leaves in its cell. Never empty, for a cell without a text would count as free.
QString ProcessLabel(const QString& batDir, int process);

/// The lines of "Show Cell Data".
QStringList DumpCellRecord(const TCellRec& record);

// What the speech channel says about the cell under the cursor and about the end of the current row.
QString SpokenCursorCell(const GridModel& grid, const QString& batDir);
QString SpokenCurrentCell(const GridModel& grid);

} // namespace kv
