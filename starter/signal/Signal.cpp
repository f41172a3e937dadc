/*
 * Sizes, cuts, mixes and measures interleaved float samples that carry their Header with them. The
 * constructor and Add both size the samples through SampleCount, and Slice and WithChannels build
 * new signals through that constructor.
 */
#include "starter/signal/Signal.h"

#include "starter/signal/Refusal.h"

#include <algorithm>
#include <cmath>

namespace kv::starter {
namespace {

size_t SampleCount(Frame frames, int channels)
{
    constexpr Frame kMostSamples = 1'000'000'000;
    // Dividing the limit avoids an overflow in the product; two channels allow 500 million frames.
    // Channels must be above zero.
    Require(frames <= kMostSamples / channels, "This is too long for the starter programs; it needs CDP.");
    return static_cast<size_t>(std::max<Frame>(frames, 0) * channels);
}

} // namespace

Frame Header::FrameAt(double seconds) const
{
    return std::llround(seconds * FrameRate());
}

Signal::Signal(const Header& header, Frame frames) : Header(header), Samples(SampleCount(frames, header.Channels)) {}

Signal Signal::Slice(Frame begin, Frame end) const
{
    // The slice keeps the full length asked for, and parts outside the source stay silent: -100 to
    // 200 gives 300 frames with the source starting at frame 100.
    Signal slice(*this, end - begin);
    const Frame first = std::clamp<Frame>(begin, 0, Frames());
    const Frame last = std::clamp(end, first, Frames());
    if (last > first)
        std::copy_n(Samples.begin() + first * Channels, (last - first) * Channels, &slice.At(first - begin, 0));
    return slice;
}

// Returns silence of the same length, not a copy of the samples.
Signal Signal::WithChannels(int channels) const
{
    Header header = *this;
    header.Channels = channels;
    header.Extensible = Extensible && channels > 2;
    header.SpeakerMask = 0;
    return {header, Frames()};
}

void Signal::Scale(double gain)
{
    for (float& sample : Samples)
        sample = static_cast<float>(sample * gain);
}

void Signal::Add(int channel, Frame at, const Signal& source, int sourceChannel, double gain)
{
    const Frame frames = source.Frames();
    // Grows the signal with silence when the source runs past its end and does not shorten it. The
    // start must not be negative.
    Samples.resize(SampleCount(std::max(Frames(), at + frames), Channels));
    for (Frame frame = 0; frame < frames; ++frame)
        At(at + frame, channel) += static_cast<float>(source.Value(frame, sourceChannel) * gain);
}

std::vector<Peak> Signal::Peaks() const
{
    std::vector<Peak> peaks(static_cast<size_t>(Channels));
    uint32_t frame = 0;
    for (auto sample = Samples.begin(); sample != Samples.end(); ++frame) {
        for (Peak& peak : peaks) {
            // A strict comparison keeps the first frame that reached the peak.
            if (const float level = std::abs(*sample++); level > peak.Level)
                peak = {level, frame};
        }
    }
    return peaks;
}

float Signal::Loudest() const
{
    return std::ranges::max(Peaks(), {}, &Peak::Level).Level;
}

} // namespace kv::starter
