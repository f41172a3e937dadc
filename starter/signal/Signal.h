#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kv::starter {

using Frame = int64_t;

enum class Kind { Sound, Analysis, Pitch, Transposition, Formant, Envelope };
enum class SampleType { Int16, Int24, Int32, Float };

struct Peak {
    float Level = 0;
    uint32_t Position = 0;
};

/// What a file says about itself. For data derived from a sound, a frame is one window and the rate is the sound's.
struct Header {
    Kind What = Kind::Sound;
    int Rate = 44100;
    /// The values in a frame: for an analysis, an amplitude and a frequency for each bin.
    int Channels = 1;
    SampleType Type = SampleType::Int16;
    bool Extensible = false;
    /// The speaker positions that an extensible WAVE file names, one bit each; 0 when it names none.
    uint32_t SpeakerMask = 0;
    /// The size of the analysis window, and the samples from one frame to the next.
    int Points = 0;
    int Step = 1;

    double FrameRate() const { return static_cast<double>(Rate) / Step; }
    Frame FrameAt(double seconds) const;
    double TimeOf(Frame frame) const { return static_cast<double>(frame) / FrameRate(); }
};

struct Signal : Header {
    /// Frame after frame.
    std::vector<float> Samples;

    /// Silence.
    Signal(const Header& header, Frame frames);

    Frame Frames() const { return static_cast<Frame>(Samples.size()) / Channels; }
    double Seconds() const { return TimeOf(Frames()); }
    float& At(Frame frame, int channel) { return Samples[static_cast<size_t>(frame * Channels + channel)]; }
    /// Zero outside the signal.
    float Value(Frame frame, int channel) const
    {
        return frame < 0 || frame >= Frames() ? 0 : Samples[static_cast<size_t>(frame * Channels + channel)];
    }

    /// Padded with silence where it reaches beyond the signal.
    Signal Slice(Frame begin, Frame end) const;
    /// As long as this one, and silent.
    Signal WithChannels(int channels) const;
    void Scale(double gain);
    /// Adds one channel of another signal from a frame on, growing as needed.
    void Add(int channel, Frame at, const Signal& source, int sourceChannel, double gain = 1);
    /// One for each channel.
    std::vector<Peak> Peaks() const;
    float Loudest() const;
};

} // namespace kv::starter
