#pragma once

#include "starter/signal/Signal.h"

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

// Sounds are ordinary WAVE or AIFF files. Derived data is kept in a WAVE file of floats whose comment describes it,
// which only these programs understand. Every function throws a Refusal when it cannot do its work.
namespace kv::starter {

namespace fs = std::filesystem;

struct FileFacts : Header {
    Frame Frames = 0;
    bool IsAiff = false;
    std::time_t Written = 0;
    /// Empty when the file has no record of them.
    std::vector<Peak> Peaks;
    std::time_t PeakTime = 0;
};

/// Reads no samples.
FileFacts ReadFacts(const fs::path& path);
Signal ReadSignal(const fs::path& path, Kind wanted = Kind::Sound);

enum class Existing { Refuse, Replace };
void RequireAbsent(const fs::path& path);
/// The extension picks the format.
void WriteSignal(const fs::path& path, const Signal& signal, Existing existing = Existing::Refuse);

/// A name without an extension means a ".wav" file.
fs::path SoundPath(const fs::path& name);
/// The blank-separated fields of each line that is neither empty nor a ";" comment.
std::vector<std::vector<std::string>> ReadTable(const fs::path& path);

} // namespace kv::starter
