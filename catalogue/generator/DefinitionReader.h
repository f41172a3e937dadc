#pragma once

#include "catalogue/generator/Catalogue.h"
#include "catalogue/generator/SourceLine.h"

namespace kv::catalogue {

/// Reads the processes of all the definition files (texts by file name), which may draw on each other in any order.
QMap<int, Process> ReadDefinitions(const QMap<QString, QString>& files, const QStringList& examples, Faults& faults);

} // namespace kv::catalogue
