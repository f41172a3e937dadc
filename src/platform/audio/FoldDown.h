#pragma once

#include <span>

namespace kv {

/// Lays interleaved frames of `inChannels` out on `outChannels`. Mono goes to the first two outputs.
/// Surplus channels are dealt round the outputs in turn and scaled so that their sum cannot clip.
/// Whatever a float file holds, the result stays within full scale.
void FoldDown(std::span<const float> in, int inChannels, std::span<float> out, int outChannels);

} // namespace kv
