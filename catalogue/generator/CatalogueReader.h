#pragma once

#include "catalogue/generator/Catalogue.h"
#include "catalogue/generator/SourceLine.h"

namespace kv::catalogue {

/// The texts that a catalogue is made from, each by its file name.
struct Sources {
    QMap<QString, QString> Definitions;
    QMap<QString, QString> Examples;
    QString LayoutName;
    QString Layout;
};

Sources LoadSources(const QString& folder);

/// The result is only fit to be written when no fault was added.
Catalogue ReadCatalogue(const Sources& sources, Faults& faults);

} // namespace kv::catalogue
