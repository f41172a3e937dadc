#pragma once

#include "workspace/markers/MarkerList.h"

#include <QStringList>

namespace kv {

/// The times in a marker or label file, to follow marker 1. A line holds a time, or a start and an end; a label after
/// them, a comment after ";" and a line that begins with anything else are ignored.
QStringList MarkerTimesIn(const QStringList& lines);

/// The data files that CDP programs take times from.
enum class TimesKind {
    /// One time to a line.
    Times,
    /// Each time with the duration of a silence to insert there.
    Silences,
    /// Each time with the one after it.
    Pairs,
};

QString TimesFileName(TimesKind kind);
QStringList TimesFileLines(const MarkerList& markers, TimesKind kind);

} // namespace kv
