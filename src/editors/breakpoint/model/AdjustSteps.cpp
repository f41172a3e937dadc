/*
 * Translates between the whole-number positions of a slider and the values of a graph axis. Both
 * are treated as axes, and a place from 0 to 1 along them links the two directions.
 */
#include "editors/breakpoint/model/AdjustSteps.h"

#include <algorithm>
#include <cmath>

namespace kv {

AdjustSteps::AdjustSteps(double low, double high, int decimals) : m_values{.YLow = low, .YHigh = high}
{
    constexpr double kMostSteps = 32767;
    constexpr double kLargestPosition = 1e9;
    // With a limit of 100 and 3 decimals, 100000 steps are too many, so 2 decimals and 10000
    // remain.
    while (decimals > 0 && std::max(std::abs(low), std::abs(high)) * std::pow(10, decimals) > kMostSteps)
        --decimals;
    const auto position = [&](double value) {
        return int(std::lround(std::clamp(value * std::pow(10, decimals), -kLargestPosition, kLargestPosition)));
    };
    m_min = position(low);
    m_max = position(high);
}

AdjustSteps AdjustSteps::ForX(const GraphScale& scale)
{
    return {scale.XLow, scale.XHigh, scale.XDecimals};
}

AdjustSteps AdjustSteps::ForY(const GraphScale& scale)
{
    AdjustSteps steps(scale.YLow, scale.YHigh, scale.YDecimals);
    const bool twoSided = scale.Sign == YSign::AroundMid && scale.IsSplit();
    // The scale's own slider limits win over computed ones.
    if (scale.SliderMin < scale.SliderMax) {
        steps.m_min = scale.SliderMin;
        steps.m_max = scale.SliderMax;
    } else if (twoSided) {
        steps.m_min = -steps.m_max;
    }
    // Positions() puts 0 at the middle value, so the split scale is used only when 0 lies strictly
    // inside the range.
    if (twoSided && steps.m_min < 0 && steps.m_max > 0)
        steps.m_values = scale;
    return steps;
}

GraphScale AdjustSteps::Positions() const
{
    return {.Sign = m_values.Sign, .YLow = double(m_min), .YMid = 0, .YHigh = double(m_max)};
}

double AdjustSteps::ValueAt(int position) const
{
    return m_values.YAt(Positions().PlaceOfY(position));
}

int AdjustSteps::PositionOf(double value) const
{
    return int(std::lround(Positions().YAt(std::clamp(m_values.PlaceOfY(value), 0.0, 1.0))));
}

} // namespace kv
