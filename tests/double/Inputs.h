#pragma once

#include "tests/double/Signature.h"

#include <optional>

namespace kv::starter {

/// Nothing for the types of text.
std::optional<Kind> KindOfType(const std::string& type);

struct Input {
    fs::path Path;
    FileFacts Facts;
};

/// The call's sounds and binary data, with those that a list or mixfile names. Throws a Refusal as the real program
/// would for a file that is missing, of another type or channel count, or for a quirk of that program.
std::vector<Input> CheckInputs(const Call& call);

} // namespace kv::starter
