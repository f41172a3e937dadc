#pragma once

#include "platform/dialogs/Dialogs.h"

#include <QStringList>

namespace kv {

/// Breakpoint lines with each value divided by the first one. Comments and other lines stay as they are.
QStringList RatioLines(const QStringList& lines);

/// True when at least one line holds a time and a value.
bool HasBreakpointData(const QStringList& lines);

/// "pitchR.brk" for "pitch.brk".
QString RatioFileName(const QString& file);

/// Writes the ratios of `file` beside it, asking before it replaces a file. The new file, or empty.
QString BreakpointToRatio(const QString& file, Dialogs& dialogs);

/// Each value of `line` followed by the amplitude.
QString BuildVaribankLine(const QString& amplitude, const QString& line);

/// One line of filter data for each time, from the line of `pitches` at its position or else the last one.
QStringList VaribankLines(const QStringList& times, const QStringList& pitches, const QString& amplitude);

} // namespace kv
