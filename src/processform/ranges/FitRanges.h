#pragma once

#include "processform/description/ProcessDescription.h"
#include "processform/exchange/FormSetup.h"

namespace kv {

/// Rewrites the limits and defaults that depend on the input: times end at its length (or the Selection's), window
/// numbers at its window count, and so on. A rule is taken as it comes, also where it leaves an empty range.
void FitTimeRanges(ProcessDescription& description, const FormSetup& input);

} // namespace kv
