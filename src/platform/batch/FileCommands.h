#pragma once

#include "platform/batch/Invocation.h"

#include <string_view>

namespace kv::batch {

/// A built-in command that needs nothing but the file system. It returns the new error level.
using FileCommand = int (*)(const Invocation&);

/// cd, copy, move, del, ren, mkdir, rmdir, type or robocopy, by any of their lower-case names; null for others.
FileCommand FindFileCommand(std::string_view name);

} // namespace kv::batch
