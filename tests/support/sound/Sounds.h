#pragma once

#include "platform/audio/SoundFile.h"

#include <QString>

#include <functional>
#include <vector>

namespace kv::test {

enum class Encoding { Bits16, Bits24, Bits32, Float };

struct SoundShape {
    Frames Length = 0;
    int SampleRate = 8000;
    int Channels = 1;
    Encoding Samples = Encoding::Float;
    /// An extensible header, which names the usual loudspeakers for the channel count as recorders write it.
    bool NamesSpeakers = false;
};

using Signal = std::function<double(Frames frame, int channel)>;

/// Writes a wave file, or an AIFF file where the name ends so, and returns its path.
QString WriteSound(const QString& path, const SoundShape& shape, const Signal& signal);

/// A signal that is never silent, and whose every sample tells which frame it is.
double Counting(Frames frame, int channel);
/// Plucked notes of `pitch`, four to the second, each dying away into a silence before the next: attacks to find,
/// gaps to close, and a level that is never steady.
Signal Plucks(int sampleRate, double pitch = 220);
/// A held chord that swells in and out, voiced a little differently in each channel.
Signal Pad(int sampleRate);
/// The frames of a counting sound that were heard in stereo.
std::vector<Frames> CountedFrames(const std::vector<float>& stereo);
/// The frame numbers of consecutive stretches, each from its first frame up to, but not including, its second.
std::vector<Frames> Stretches(std::initializer_list<std::pair<Frames, Frames>> stretches);

} // namespace kv::test
