#pragma once

#include "workspace/grid/CellNames.h"
#include "workspace/grid/GridModel.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace kv {

/// The cell whose file `cell` reads first. A source reads none unless it is a copy, and gives itself.
CellPos MainInputOf(const GridModel& grid, CellPos cell);
/// The names of the temporary files that the cell's list of inputs and its mixfile hold.
QStringList FurtherInputsOf(const QString& tempDir, CellPos cell);
/// The cells whose change makes `cell` out of date.
QList<CellPos> CellsReadBy(const GridModel& grid, const QString& tempDir, CellPos cell);

/// The occupied cells among `names`, in that order, except that none comes before a cell that it reads. A link or
/// a re-edit can give a cell an input that was made after it.
QList<CellPos> InRunOrder(const GridModel& grid, const QString& tempDir, const QStringList& names);

} // namespace kv
