/*
 * Converts values on the graph's axes to places from 0 to 1 and back, and writes them as text that
 * stays on the axis. A split Y axis has two linear scales that meet at place 0.5. NewGraph builds
 * its level line with the same text methods.
 */
#include "editors/breakpoint/model/GraphData.h"

#include "platform/text/Text.h"

#include <algorithm>
#include <cmath>

namespace kv {
namespace {

double Share(double value, double low, double high)
{
    // An axis without extent puts every value in the middle, which avoids a division by zero.
    return high > low ? (value - low) / (high - low) : 0.5;
}

QString TextWithin(double value, double low, double high, int decimals)
{
    value = std::clamp(value, low, std::max(low, high));
    const QString text = Fixed(value, decimals);
    const double rounded = text.toDouble();
    // Rounding can leave the axis: where it starts at 0.001 with 2 decimals, 0.001 becomes 0.00,
    // so the limit itself is written instead.
    if (rounded < low || rounded > high)
        return PlainNumber(rounded < low ? low : high);
    return rounded == 0 ? Fixed(0, decimals) : text; // never "-0.00"
}

} // namespace

double GraphScale::PlaceOfX(double x) const
{
    return Share(x, XLow, XHigh);
}

double GraphScale::PlaceOfY(double y) const
{
    if (!IsSplit())
        return Share(y, YLow, YHigh);
    return y < YMid ? Share(y, YLow, YMid) / 2 : (1 + Share(y, YMid, YHigh)) / 2;
}

double GraphScale::XAt(double place) const
{
    return std::lerp(XLow, XHigh, place);
}

double GraphScale::YAt(double place) const
{
    if (!IsSplit())
        return std::lerp(YLow, YHigh, place);
    return place < 0.5 ? std::lerp(YLow, YMid, 2 * place) : std::lerp(YMid, YHigh, 2 * place - 1);
}

QString GraphScale::XText(double x) const
{
    return TextWithin(x, XLow, XHigh, XDecimals);
}

QString GraphScale::YText(double y) const
{
    return TextWithin(y, YLow, YHigh, YDecimals);
}

GraphData NewGraph(const GraphScale& scale)
{
    const QString level = scale.YText(scale.BaseY());
    return {scale, {{scale.XText(scale.XLow), level}, {scale.XText(scale.XHigh), level}}};
}

QString PlainNumber(double value)
{
    return General(value, 10);
}

} // namespace kv
