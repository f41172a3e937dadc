#pragma once

#include "platform/files/Outcome.h"
#include "workspace/grid/CellNames.h"
#include "workspace/grid/CellRec.h"

#include <QString>

namespace kv {

/// A cell as a ".cel" file holds it.
struct StoredCell {
    CellPos Place;
    TCellRec Record;
};

/// One field to a line. Temporary files are named without their folder.
Outcome WriteCellFile(const QString& path, CellPos cell, const TCellRec& record);

/// Fills `cell`, whose Place is given, with its files in `tempDir`. An input that the file does not give stays
/// empty. Fails for names that would lead out of that folder.
Outcome ReadCellFile(const QString& path, const QString& tempDir, StoredCell& cell);

} // namespace kv
