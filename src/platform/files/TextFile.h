#pragma once

#include "platform/files/Outcome.h"

#include <QStringList>

#include <optional>

namespace kv {

/// Nothing when the file cannot be read.
std::optional<QByteArray> ReadBytes(const QString& path);

/// The lines of a text file with any line end and encoding; nothing when it cannot be read.
std::optional<QStringList> ReadLines(const QString& path);

/// As ReadLines, where a missing file means the same as an empty one.
QStringList LinesOf(const QString& path);

/// For the user's own files: written beside the target and moved over it, so a failure leaves the old file whole.
Outcome WriteBytes(const QString& path, const QByteArray& bytes);
Outcome WriteLines(const QString& path, const QStringList& lines);

/// For scripts and reports, which are written anew for each run and are not worth a wait for the disk.
Outcome WriteScratchLines(const QString& path, const QStringList& lines);

} // namespace kv
