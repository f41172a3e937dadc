/*
 * Turns time texts into numbers, milliseconds and differences, with all cutting to whole numbers
 * done by one tolerant helper.
 */
#include "processform/ranges/TimeTexts.h"

#include "platform/text/Text.h"

#include <algorithm>
#include <cmath>

namespace kv {

double TextToFloat(const QString& text)
{
    return ToReal(text).value_or(0);
}

int TextToMs(const QString& text)
{
    return Truncated(TextToFloat(text) * 1000);
}

double TextToMsValue(const QString& text)
{
    return TextToMs(text) / 1000.0;
}

QString TimeDifference(const QString& start, const QString& end)
{
    const auto from = ToReal(start);
    const auto to = ToReal(end);
    return from && to && *to >= *from ? SecondsText(*to - *from) : "0";
}

int Truncated(double value)
{
    constexpr double kLimit = 1e9; // leaves room to double the result
    // The nudge points away from zero, so -2.9999999 becomes -3. Clamping comes before the cast,
    // since converting a double beyond int's range is undefined.
    return int(std::clamp(value + std::copysign(1e-6, value), -kLimit, kLimit));
}

} // namespace kv
