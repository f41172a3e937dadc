/*
 * Finds operations by group code and number, and translates between slider positions and parameter
 * text. ValueAtPosition and PositionOfValue are rough inverses that read the same ColParamDesc,
 * whose limits are stored as text and parsed at each call.
 */
#include "editors/column/operations/ColumnOperations.h"

#include "platform/text/Text.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace kv {
namespace {

double NumberOf(const char* text)
{
    return ToReal(QString(text)).value_or(0);
}

} // namespace

const ColumnOperation* ColumnGroup::Operation(int number) const
{
    // The bounds are tested before the subtraction, so 0, which stands for no operation, gives
    // null.
    return number >= 1 && number <= std::ssize(Operations) ? &Operations[std::size_t(number - 1)] : nullptr;
}

const ColumnGroup* FindColumnGroup(int code)
{
    const auto groups = ColumnGroups();
    const auto group = std::ranges::find(groups, code, &ColumnGroup::Code);
    return group == groups.end() ? nullptr : &*group;
}

// On a two-sided scale with ScrollMin -100, ScrollMax 100, middle 1 and highest 4, position -25
// gives 0.75 and position 50 gives 2. Position 10 would give 0.4, which std::max lifts to the
// middle, so the right half never falls below it.
std::optional<QString> ValueAtPosition(const ColParamDesc& param, int position)
{
    if (param.Scale == SliderScale::Whole)
        return QString::number(position);

    const double middle = NumberOf(param.Mid);
    double value = double(position) / param.ScrollMax * NumberOf(param.High);
    if (param.Scale == SliderScale::TwoSided)
        value = position < 0 ? double(param.ScrollMin - position) / param.ScrollMin * middle : std::max(value, middle);
    // The lowest value is itself excluded while the highest is allowed.
    if (value <= NumberOf(param.Low) || value > NumberOf(param.High))
        return std::nullopt;
    return General(value, 5);
}

QString StartingValue(const ColumnOperation& operation, const QStringList& lines)
{
    const QString fixed = operation.Param ? operation.Param->Default : "";
    constexpr std::string_view kCapsOrDropsLarger[] = {"-li", "-bg", "-eg"};
    if (std::ranges::find(kCapsOrDropsLarger, std::string_view(operation.Flag)) == std::end(kCapsOrDropsLarger))
        return fixed;
    // Both are set by the same number, so testing low is enough before reading high. The result
    // lies halfway between the extremes and is not a mean: 2, 3 and 10 give 6.
    std::optional<double> low, high;
    for (const QString& line : lines) {
        if (line.startsWith(';') || line.startsWith('#'))
            continue;
        for (const QString& word : Words(line)) {
            if (const std::optional<double> value = ToReal(word)) {
                low = std::min(low.value_or(*value), *value);
                high = std::max(high.value_or(*value), *value);
            }
        }
    }
    return low ? General((*low + *high) / 2, 5) : fixed;
}

std::optional<int> PositionOfValue(const ColParamDesc& param, const QString& text)
{
    const std::optional<double> value = ToReal(text);
    if (!value)
        return std::nullopt;
    const double middle = NumberOf(param.Mid);
    // Undoes the left half of ValueAtPosition: with middle 1 and ScrollMin -100, 0.75 gives -100 *
    // 0.25 = -25. Values beyond the range end at the nearer end of the slider.
    const double position = param.Scale == SliderScale::TwoSided && *value < middle
                                ? param.ScrollMin * (1 - *value / middle)
                                : *value / NumberOf(param.High) * param.ScrollMax;
    return int(std::lround(std::clamp<double>(position, param.ScrollMin, param.ScrollMax)));
}

} // namespace kv
