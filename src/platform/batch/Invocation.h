#pragma once

#include "platform/process/Descriptor.h"

#include <string>
#include <string_view>

namespace kv::batch {

/// One use of a built-in command: its arguments and its streams.
///
/// Whoever runs a script takes the word ERROR in its output for a failed run. Scripts routinely delete or copy
/// what may not be there, so such everyday failures are only complained about; the rest are errors.
struct Invocation {
    std::string_view Arguments;
    Streams Io;

    void Print(const std::string& line) const { WriteAll(Io.Out, line + '\n'); }

    /// Returns the error level of a failed command.
    int Complain(const std::string& line) const
    {
        WriteAll(Io.Err, line + '\n');
        return 1;
    }
    int Error(const std::string& line) const { return Complain("ERROR: " + line); }
};

} // namespace kv::batch
