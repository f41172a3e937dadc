#pragma once

#include "tests/support/engine/EngineTest.h"

namespace kv::test {

/// Writes a sound whose channel n stays at the level n / 32. The extension picks the format.
QString WriteLevels(const QString& path, int channels = 1, double seconds = 0.25);

/// Appends a cell to the current row as a finished run would, with a batch and a parameter file that name it.
void AddProcessCell(Engine& engine, int process = 195);

/// The names of the files in the temporary folder that belong to cells.
QStringList CellFiles(const Engine& engine);

} // namespace kv::test
