#pragma once

#include <QString>

#include <cstdint>
#include <span>
#include <vector>

namespace kv::fuzz {

/// Hands the bytes to one reader, as the content of the file or the text that it reads. A reader may refuse them;
/// it must not crash, hang or touch memory that is not its own.
struct FuzzTarget {
    const char* Name;
    void (*Read)(std::span<const std::uint8_t> bytes);
};

const std::vector<FuzzTarget>& FuzzTargets();

} // namespace kv::fuzz
