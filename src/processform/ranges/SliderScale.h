#pragma once

#include "processform/description/ProcessDescription.h"

#include <QString>

#include <optional>

// A scaled slider runs from 0 to the parameter's High. The left half of a two-sided one runs from 0 to its Reference,
// which gives ratios below 1 as much room as those above.
namespace kv {

/// Nothing when the description's limits are not numbers.
std::optional<QString> SliderToValue(const ParamEntry& param, int position);

/// Nothing when the text is not a number or the slider has no scale.
std::optional<int> ValueToSlider(const ParamEntry& param, const QString& text);

/// The nearest position that the slider has.
int WithinSlider(const ParamEntry& param, double position);

/// The text is a number from Low to High, to the single precision in which the CDP programs compare them.
bool InRange(const ParamEntry& param, const QString& text);

} // namespace kv
