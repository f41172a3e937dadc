#pragma once

#include "platform/batch/Syntax.h"
#include "platform/batch/Variables.h"

namespace kv::batch {

/// Whether the test of an "if" holds. Its operands are already expanded.
bool Holds(const Condition& condition, const Variables& variables, int errorLevel);

} // namespace kv::batch
