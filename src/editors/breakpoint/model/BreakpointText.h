#pragma once

#include "editors/breakpoint/model/GraphData.h"

#include <QStringList>

#include <optional>

// A breakpoint file has a point on each line: X, blanks or tabs, and Y. A ";" begins a comment. Lists of times or of
// values have one number on each line.

namespace kv {

enum class Columns { Both, XOnly, YOnly };

struct BreakpointFile {
    GraphPoints Points;
    Columns Holds = Columns::Both;
};

/// A one-column file is read into `listColumn`, except that a list which cannot be times is always read as Y.
/// Nothing when a field is not a number, or when X is negative or decreases.
std::optional<BreakpointFile> ParseBrkLines(const QStringList& lines, Columns listColumn = Columns::XOnly);

QStringList BuildBrkLines(const GraphPoints& points, Columns columns);

/// How many decimals it takes to write the number.
int DecimalsOf(const QString& number);

} // namespace kv
