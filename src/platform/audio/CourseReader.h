#pragma once

#include "platform/audio/AudioOutput.h"
#include "platform/audio/Resampler.h"
#include "platform/audio/SoundFile.h"

#include <optional>
#include <vector>

namespace kv {

/// The way that playback takes through a sound. It turns at `End`, or at the end of the sound when it
/// is already past `End`: back to `LoopStart` if there is one, otherwise it stops there.
struct Course {
    Frames End = 0;
    std::optional<Frames> LoopStart;

    bool operator==(const Course&) const = default;
};

/// Reads a sound along a course, as one unbroken signal in the format of an output device.
class CourseReader {
public:
    enum class Outcome { More, Ended, Unreadable };

    CourseReader(SoundFile file, OutputFormat output);

    void Seek(Frames position);
    /// Replaces `samples` with the next `count` frames of the sound, or with what is left of the course.
    Outcome Read(const Course& course, Frames count, std::vector<float>& samples);
    Frames Position() const { return m_position; }

private:
    Outcome ReadFile(const Course& course, Frames count);

    SoundFile m_file;
    OutputFormat m_output;
    std::optional<Resampler> m_resampler;
    Frames m_position = 0;
    std::vector<float> m_fileSamples;
    std::vector<float> m_folded;
};

} // namespace kv
