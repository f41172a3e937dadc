/*
 * Converts slider positions to value texts and back, and tests a text against its parameter's
 * limits. Both directions measure from 0 to the same top value, which keeps them inverse to each
 * other apart from rounding and clamping. Limits are kept as texts, so they are parsed anew on
 * each call.
 */
#include "processform/ranges/SliderScale.h"

#include "platform/text/Text.h"
#include "processform/ranges/TimeTexts.h"

#include <algorithm>
#include <cmath>

namespace kv {

namespace {

double TopValue(const ParamEntry& param)
{
    // SliderHigh shortens the scale only when it lies above Low and below High. With Low 0, High
    // 100 and SliderHigh 10 the top is 10; with SliderHigh 200 it is 100.
    const double high = TextToFloat(param.High);
    const auto top = ToReal(param.SliderHigh);
    return top && *top > TextToFloat(param.Low) && *top < high ? *top : high;
}

} // namespace

std::optional<QString> SliderToValue(const ParamEntry& param, int position)
{
    const auto low = ToReal(param.Low);
    const auto reference = ToReal(param.Reference);
    const auto high = ToReal(param.High);
    if (!low || !reference || !high)
        return {};
    // Without scaling the position itself is the value.
    if (!param.Scaled)
        return QString::number(position);
    if (param.SliderMax == 0)
        return {};

    double value = double(position) / param.SliderMax * (*high > 0 ? TopValue(param) : 1);
    // On the left half, SliderMin -100, Reference 1 and position -50 give (1 - 0.5) * 1 = 0.5.
    if (param.TwoSided() && position < 0 && param.SliderMin < 0)
        value = (1 - double(position) / param.SliderMin) * *reference;
    else if (param.TwoSided())
        value = std::max(value, *reference);

    // Rounding can step over a limit, which is then given as the description spells it.
    const QString text = General(std::min(std::max(value, *low), *high), 6, param.Decimals);
    return TextToFloat(text) < *low ? param.Low : TextToFloat(text) > *high ? param.High : text;
}

std::optional<int> ValueToSlider(const ParamEntry& param, const QString& text)
{
    const auto value = ToReal(text);
    const auto reference = ToReal(param.Reference);
    if (!value || !reference)
        return {};
    if (!param.Scaled)
        return WithinSlider(param, *value);
    const double top = TopValue(param);
    if (top < 0.0001)
        return {};
    // At or above the Reference the right half's scale applies, so the Reference itself does not
    // map to 0 unless it is 0.
    if (!param.TwoSided() || *value >= *reference)
        return WithinSlider(param, *value / top * param.SliderMax);
    if (*reference <= 0)
        return {};
    return WithinSlider(param, param.SliderMin * (1 - *value / *reference));
}

int WithinSlider(const ParamEntry& param, double position)
{
    return int(std::max<double>(param.SliderMin, std::min<double>(std::nearbyint(position), param.SliderMax)));
}

bool InRange(const ParamEntry& param, const QString& text)
{
    // A limit that is not a number is replaced by the value itself, so that side passes.
    const auto value = ToReal(text);
    return value && float(*value) >= float(ToReal(param.Low).value_or(*value)) &&
           float(*value) <= float(ToReal(param.High).value_or(*value));
}

} // namespace kv
