#pragma once

#include "platform/files/Outcome.h"
#include "workspace/grid/CellNames.h"
#include "workspace/grid/GridModel.h"

#include <QString>
#include <QStringList>

#include <utility>

namespace kv {

QString CellBatchPath(const QString& tempDir, CellPos cell);

/// Start and end, in seconds, of the Selection that the cell works on. Its input holds them; a newly opened source
/// has none, and then those of the cell's last run count.
std::pair<double, double> SelectionOfCell(const GridModel& grid, CellPos cell);
/// Puts those times into the input, where the batch writer and the parameter page look for them.
void KeepSelectionWithInput(GridModel& grid, CellPos cell);

/// The lines that run a cell. `channels` is the script text for its input's channel count.
QStringList CellCallLines(const GridModel& grid, CellPos cell, const QString& channels);
/// The lines that give `to` the results of `from`, whatever their types and channel count are by then.
QStringList CopyCellLines(CellPos from, CellPos to);

/// Makes the cell's batch write into the cell wherever its input is.
Outcome RetargetCopiedScript(const QString& tempDir, CellPos cell);
/// A mixfile names its main input, which was `oldInput` before the cell was copied or linked.
Outcome RetargetMixfile(const GridModel& grid, const QString& tempDir, CellPos cell, CellPos oldInput);

} // namespace kv
