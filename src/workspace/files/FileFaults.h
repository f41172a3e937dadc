#pragma once

#include <QString>

namespace kv {

/// Whether a WAVE or AIFF file ends before its header says it does. CDP believes the header.
bool IsCutShort(const QString& file);

/// Whether an AIFF file lacks the pad byte that it owes after an odd-sized last chunk. Some writers leave it out, and
/// CDP's multichannel tools then refuse the whole file.
bool LacksAiffPadding(const QString& file);
/// Adds that byte; any other file is left as it is.
void CompleteAiffPadding(const QString& file);

/// What keeps a file from being a row's source, as far as can be seen without CDP; empty when nothing does.
QString FaultOfSource(const QString& file);

QString MissingFileText(const QString& file);
QString UnknownTypeText(const QString& file);

} // namespace kv
