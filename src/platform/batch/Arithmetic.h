#pragma once

#include "platform/batch/Variables.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kv::batch {

/// A whole decimal, octal (017) or hexadecimal (0x1F) number with an optional sign; nothing for any other text.
std::optional<int32_t> ParseInteger(std::string_view text);

/// Carries out the assignments of a "set /a" expression in 32-bit arithmetic. Returns what is wrong with it, if
/// anything.
std::optional<std::string> Calculate(std::string_view expression, Variables& variables);

} // namespace kv::batch
