/*
 * Each output frame is a weighted sum of the input frames around its place in time, with the
 * weights read from a table of one half of a symmetrical filter. Process gathers input in
 * m_pending, emits frames while a full filter width is there, then drops what later frames no
 * longer reach, so a stream may arrive in pieces. The pieces must come in order, with Finish last.
 */
#include "platform/audio/Resampler.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kv {
namespace {

constexpr int kZeroCrossings = 32;
constexpr int kStepsPerCrossing = 512;
constexpr double kPassBand = 0.92;

/// One side of a sinc under a Blackman window.
std::vector<float> MakeKernel()
{
    // The centre keeps this 1.0, since sin(x) / x cannot be worked out at zero.
    std::vector<float> kernel(kZeroCrossings * kStepsPerCrossing + 1, 1.0f);
    for (size_t step = 1; step < kernel.size(); ++step) {
        const double x = std::numbers::pi * static_cast<double>(step) / kStepsPerCrossing;
        const double window = 0.42 + 0.5 * std::cos(x / kZeroCrossings) + 0.08 * std::cos(2 * x / kZeroCrossings);
        kernel[step] = static_cast<float>(window * std::sin(x) / x);
    }
    return kernel;
}

} // namespace

// A lower output rate lowers the cutoff and so widens the filter: 48000 to 44100 gives a cutoff of
// 0.845 and a reach of 38 frames. That many silent frames are pending at first, which centres the
// first output frame on the first input frame.
Resampler::Resampler(int inRate, int outRate, int channels)
    : m_inRate(inRate), m_outRate(outRate), m_channels(static_cast<size_t>(channels)),
      m_cutoff(kPassBand * std::min(1.0, static_cast<double>(outRate) / inRate)),
      m_reach(static_cast<size_t>(std::ceil(kZeroCrossings / m_cutoff))), m_kernel(MakeKernel()),
      m_pending(m_reach * m_channels)
{
}

void Resampler::Process(std::span<const float> in, std::vector<float>& out)
{
    m_pending.insert(m_pending.end(), in.begin(), in.end());
    const size_t available = m_pending.size() / m_channels;
    const size_t taps = 2 * m_reach + 1;

    auto first = static_cast<size_t>(m_phase / m_outRate);
    while (first + taps <= available) {
        const double fraction = static_cast<double>(m_phase % m_outRate) / static_cast<double>(m_outRate);
        const double centre = static_cast<double>(m_reach) + fraction;
        out.resize(out.size() + m_channels);
        const auto frame = std::span(out).last(m_channels);
        for (size_t tap = 0; tap < taps; ++tap) {
            const float weight = Weight(static_cast<double>(tap) - centre);
            for (size_t channel = 0; channel < m_channels; ++channel)
                frame[channel] += weight * m_pending[(first + tap) * m_channels + channel];
        }
        // From 44100 to 48000 the second frame has phase 44100: it still starts at pending frame
        // 0, with a fraction of 0.91875.
        m_phase += m_inRate;
        first = static_cast<size_t>(m_phase / m_outRate);
    }
    m_pending.erase(m_pending.begin(), m_pending.begin() + static_cast<std::ptrdiff_t>(first * m_channels));
    m_phase %= m_outRate;
}

void Resampler::Finish(std::vector<float>& out)
{
    // This much silence lets the filter's centre reach the last real frame, and no further.
    Process(std::vector<float>(m_reach * m_channels), out);
}

float Resampler::Weight(double distance) const
{
    const double place = std::abs(distance) * m_cutoff * kStepsPerCrossing;
    const auto step = static_cast<size_t>(place);
    if (step + 1 >= m_kernel.size())
        return 0.0f;
    const double between = place - static_cast<double>(step);
    // The factor m_cutoff keeps the loudness unchanged, as a wider filter adds up more frames.
    return static_cast<float>(m_cutoff * (m_kernel[step] + between * (m_kernel[step + 1] - m_kernel[step])));
}

} // namespace kv
