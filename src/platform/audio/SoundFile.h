#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

struct sf_private_tag;

namespace kv {

/// A position or a length in sample frames (one sample of every channel).
using Frames = std::int64_t;

struct SoundFormat {
    Frames Length = 0;
    int SampleRate = 0;
    int Channels = 0;
    bool IsFloat = false;
    int Bits = 0; ///< of one sample as stored: 8, 16, 24, 32 or 64

    double Seconds() const { return ToSeconds(Length); }
    double ToSeconds(Frames frames) const;
    /// The nearest frame within the sound.
    Frames ToFrames(double seconds) const;

    bool operator==(const SoundFormat&) const = default;
};

/// A sound file open for reading. One thread at a time may use it.
class SoundFile {
public:
    /// Nothing when the file is missing, is not a sound or holds no samples.
    static std::optional<SoundFile> Open(const QString& path);

    const SoundFormat& Format() const { return m_format; }
    bool Seek(Frames position);

    /// Fills `samples` with interleaved frames; false when the file could not supply them all.
    bool Read(std::span<float> samples);
    /// The same in 16 bits, which is much faster for integer files but does not scale float ones.
    bool Read(std::span<std::int16_t> samples);

private:
    struct Closer {
        void operator()(sf_private_tag* file) const;
    };

    SoundFile() = default;

    std::unique_ptr<sf_private_tag, Closer> m_file;
    SoundFormat m_format;
};

} // namespace kv
