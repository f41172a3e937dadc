#pragma once

#include "catalogue/generator/Catalogue.h"
#include "catalogue/generator/SourceLine.h"

namespace kv::catalogue {

/// The default that stands for the length of the input.
inline const QString kLengthWord = QStringLiteral("length");

Param ReadParam(const SourceLine& line, Faults& faults);
Item ReadOption(const SourceLine& line, Faults& faults);

} // namespace kv::catalogue
