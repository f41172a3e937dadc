#pragma once

#include <stdexcept>
#include <string>

namespace kv::starter {

/// Ends a program with an ERROR line. These programs do one thing and exit, so there is nothing to recover.
struct Refusal : std::runtime_error {
    using runtime_error::runtime_error;
};

inline void Require(bool condition, const std::string& otherwise)
{
    if (!condition)
        throw Refusal(otherwise);
}

} // namespace kv::starter
