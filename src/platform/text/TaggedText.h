#pragma once

#include <QStringList>

// The installed tables key their entries by a process number in square brackets.
namespace kv {

/// "[195]"
QString TagOf(int number);

/// The trimmed text after the tag on the first line that holds it; empty when no line does.
QString TaggedLine(const QStringList& lines, int number);

/// The lines after the first one that holds the tag, up to the next line that holds a "[".
QStringList TaggedSection(const QStringList& lines, int number);

} // namespace kv
