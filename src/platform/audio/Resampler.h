#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace kv {

/// Converts a continuous stream to another sample rate with a windowed-sinc filter, for devices that
/// refuse a file's own rate. The position is kept in whole numbers, so the pitch never drifts.
class Resampler {
public:
    Resampler(int inRate, int outRate, int channels);

    /// Takes the next interleaved frames and appends to `out` all the frames that they complete.
    void Process(std::span<const float> in, std::vector<float>& out);
    /// Appends what the filter still holds when the stream has ended.
    void Finish(std::vector<float>& out);

private:
    float Weight(double distance) const;

    std::int64_t m_inRate;
    std::int64_t m_outRate;
    size_t m_channels;
    double m_cutoff; ///< As a fraction of the input's Nyquist frequency.
    size_t m_reach;  ///< Input frames on either side of an output frame that contribute to it.
    std::vector<float> m_kernel;
    std::vector<float> m_pending; ///< Input that later output still needs.
    std::int64_t m_phase = 0;     ///< Where the next output frame's filter starts in m_pending, times m_outRate.
};

} // namespace kv
