#pragma once

#include <QStringList>

#include <optional>

// A table's columns are the numbers of its data lines. Comment lines, blank lines and words belong to no column and
// are never changed.
namespace kv {

bool IsDataLine(const QString& line);
/// The numbers of a line, as they are written.
QStringList NumericFields(const QString& line);
/// The count of fields on which two successive data lines first agree, else that of the last data line.
int CountColumns(const QStringList& lines);

/// Counted from 1. Nothing when a data line is too short.
std::optional<QStringList> ExtractColumn(const QStringList& table, int column);
/// The table with a new value in each data line. Nothing when a line is too short or the counts differ.
std::optional<QStringList> PutColumn(const QStringList& table, int column, const QStringList& values);

/// The trimmed lines that are not blank.
QStringList FilledLines(const QStringList& lines);
/// Without the blank lines after the first line.
QStringList CloseGaps(const QStringList& lines);

} // namespace kv
