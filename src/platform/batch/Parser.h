#pragma once

#include "platform/batch/Syntax.h"

#include <functional>
#include <optional>
#include <string>

namespace kv::batch {

/// Gives the next line with its percent signs already expanded, or nothing at the end.
using LineSource = std::function<std::optional<std::string>()>;

struct Statement {
    Command Root;
    /// The lines that were read, for echoing.
    std::string Source;
    /// Why the lines cannot be run; empty when they can.
    std::string Error;
};

/// Reads one line, and as many more as its open parentheses need. Touches nothing but the source.
std::optional<Statement> ParseStatement(const LineSource& source);

} // namespace kv::batch
