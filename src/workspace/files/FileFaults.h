#pragma once

#include <QString>

namespace kv {

/// Whether a WAVE or AIFF file ends before its header says it does. CDP believes the header.
bool IsCutShort(const QString& file);

/// What keeps a file from being a row's source, as far as can be seen without CDP; empty when nothing does.
QString FaultOfSource(const QString& file);

QString MissingFileText(const QString& file);
QString UnknownTypeText(const QString& file);

} // namespace kv
