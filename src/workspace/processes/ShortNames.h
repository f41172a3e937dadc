#pragma once

#include <QString>

// The names under which processes appear in the grid, the history and the process list. They are read from
// Shortnames.txt in the BAT folder, where each line is a number in square brackets followed by the name.

namespace kv {

/// Empty when the process, or the file, is unknown.
QString ProcessShortName(const QString& batDir, int process);

/// Without regard to case; 0 when no process has the name.
int ProcessNumberByName(const QString& batDir, const QString& name);

} // namespace kv
