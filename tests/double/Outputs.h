#pragma once

#include "tests/double/Inputs.h"

namespace kv::starter {

/// Makes the files that the real program would, as long as the first input. A sound is the input at half its level.
void WriteOutputs(const Call& call, const std::vector<Input>& inputs);

} // namespace kv::starter
