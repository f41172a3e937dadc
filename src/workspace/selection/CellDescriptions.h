#pragma once

#include "workspace/grid/GridModel.h"

#include <QStringList>

namespace kv {

/// The text that a process leaves in its cell. Never empty, for a cell without a text would count as free. A mode
/// that does another thing than the process's name says has a name of its own.
QString ProcessLabel(const QString& batDir, int process, int mode = 0);

/// The text of a further output of a process that wrote several, `index` rows below the first: the process's name
/// and the number of the output.
QString FurtherOutputLabel(const QString& batDir, int process, int index, const QStringList& numbers = {});

/// The lines of "Show Cell Data".
QStringList DumpCellRecord(const TCellRec& record);

// What the speech channel says about the cell under the cursor and about the end of the current row.
QString SpokenCursorCell(const GridModel& grid, const QString& batDir);
QString SpokenCurrentCell(const GridModel& grid);

} // namespace kv
