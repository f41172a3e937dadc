/*
 * Mixes each frame by adding input channel n to output n modulo the output count, at one gain for
 * all channels.
 */
#include "platform/audio/FoldDown.h"

#include <algorithm>
#include <cmath>

namespace kv {

void FoldDown(std::span<const float> in, int inChannels, std::span<float> out, int outChannels)
{
    const auto inWidth = static_cast<size_t>(inChannels);
    const auto outWidth = static_cast<size_t>(outChannels);
    // Rounded up to the fullest output: 5 channels on 2 outputs put 3 on the left, so the gain is
    // 1/3.
    const size_t mostPerOutput = (inWidth + outWidth - 1) / outWidth;
    const float gain = 1.0f / static_cast<float>(mostPerOutput);

    std::ranges::fill(out, 0.0f);
    for (size_t frame = 0; frame < in.size() / inWidth; ++frame) {
        const auto from = in.subspan(frame * inWidth, inWidth);
        const auto to = out.subspan(frame * outWidth, outWidth);
        for (size_t channel = 0; channel < inWidth; ++channel) {
            // NaN would pass through the clamp and spoil the sum, so it counts as silence.
            if (!std::isnan(from[channel]))
                to[channel % outWidth] += gain * std::clamp(from[channel], -1.0f, 1.0f);
        }
        if (inWidth == 1 && outWidth > 1)
            to[1] = to[0];
    }
}

} // namespace kv
