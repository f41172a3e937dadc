/*
 * Fits axes to loaded points or points to axes, thins long curves, and checks ranges that the user
 * proposes. A loaded file has its Y axis settled first and its times second, because a point added
 * at the start lies on the base level of the finished Y axis. Changes of the Y range go through
 * TakeYAxis, which keeps sign, middle value and slider steps in agreement. Apart from the empty
 * file that FitLoadedFile turns into a new graph, the functions expect at least one point.
 */
#include "editors/breakpoint/model/GraphFitting.h"

#include "platform/text/Text.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <queue>
#include <set>

namespace kv {
namespace {

struct Extent {
    double Low = 0;
    double High = 0;
};

// The points must not be empty, since minmax has no result for an empty range.
Extent YExtent(const GraphPoints& points)
{
    const auto [lowest, highest] = std::ranges::minmax(points, {}, &GraphPoint::Y);
    return {lowest.Y(), highest.Y()};
}

int MostDecimals(const GraphPoints& points, QString GraphPoint::*column)
{
    int most = 0;
    for (const GraphPoint& point : points)
        most = std::max(most, DecimalsOf(point.*column));
    return most;
}

void TakeYAxis(GraphScale& scale, YSign sign, double low, double mid, double high)
{
    scale.Sign = sign;
    scale.YLow = low;
    // A plain axis has no use for a given middle value, so it gets the halfway point.
    scale.YMid = sign == YSign::Plain ? std::midpoint(low, high) : mid;
    scale.YHigh = high;
    // Slider steps belong to the range they came with; an empty range hands them back to the new Y
    // axis.
    scale.SliderMin = scale.SliderMax = 0;
}

void FitYAxis(GraphScale& scale, const GraphPoints& points, const LoadOptions& options)
{
    const Extent data = YExtent(points);
    double low = data.Low;
    // The top is rounded up to a whole number and is at least 0. Data from -2 to 4.3 gives 5 here,
    // and the block below then makes the axis symmetrical, from -5 to 5.
    double high = std::max(std::ceil(data.High), 0.0);
    const bool bothSigns = low < 0 && high > 0;
    if (bothSigns) {
        high = std::max(-low, high);
        low = -high;
    }

    if (options.Signed) {
        // Data that decides the sign is centred on 1, or on 0 when it has negative values. An end
        // that does not lie beyond the middle falls back on the old axis: data from 2 to 5 has no
        // low side around 1, so an old YLow of 0 is kept.
        const double mid = !options.DataDecidesSign ? scale.YMid : low >= 0 ? 1 : 0;
        const YSign derived = bothSigns ? YSign::AroundZero : YSign::AroundMid;
        TakeYAxis(scale, options.DataDecidesSign ? derived : scale.Sign, low < mid ? low : std::min(scale.YLow, low),
                  mid, high > mid ? high : std::max(scale.YHigh, high));
    } else if (data.Low == high) {
        // A level line gives no range, and would leave no room to draw in.
        TakeYAxis(scale, YSign::Plain, std::min(scale.YLow, low), 0, std::max(scale.YHigh, high + 1));
        // Leaves before the decimals are fitted, so the axis keeps those it had.
        return;
    } else {
        const YSign sign = bothSigns && options.DataDecidesSign ? YSign::AroundZero : YSign::Plain;
        // A low end between 0 and 1 drops to 0: data from 0.2 to 0.9 gets an axis from 0 to 1.
        TakeYAxis(scale, sign, low > 0 && low < 1 ? 0 : low, 0, high);
    }
    scale.YDecimals = std::max(MostDecimals(points, &GraphPoint::YText), options.LeastYDecimals);
}

void ClampToYAxis(GraphData& graph)
{
    for (GraphPoint& point : graph.Points) {
        // The text is replaced only where the value really moves; the other points keep the text
        // that was read.
        if (const double y = std::clamp(point.Y(), graph.Scale.YLow, graph.Scale.YHigh); y != point.Y())
            point.YText = PlainNumber(y);
    }
}

void SpreadValues(GraphData& graph, bool keepXScale)
{
    auto& [scale, points, atStart, atEnd] = graph;
    scale.XLow = 0;
    // Without the old scale the X axis loses its extent, HasX turns false and the loop below
    // leaves the points alone.
    if (!keepXScale)
        scale.XHigh = 0;
    // Five values on an axis up to 1000 land on 0, 250, 500, 750 and 1000. The first point is not
    // written, and a single point never reaches the division by size - 1.
    for (int i = 1; scale.HasX() && i < points.size(); ++i)
        points[i].XText = General(scale.XHigh * i / double(points.size() - 1), 5);
}

void StretchToXAxis(GraphData& graph)
{
    // The caller makes sure that the last time is above 0. A file that ends at 4 on an axis up to
    // 10 gets the factor 2.5, so the time 2 becomes 5.
    const double factor = graph.Scale.XHigh / graph.Points.last().X();
    for (GraphPoint& point : graph.Points) {
        const QString text = General(point.X() * factor, 5);
        // The shortened text can round to slightly more than XHigh, so such points are set to the
        // end exactly, as the last one always is.
        const bool atEnd = &point == &graph.Points.last() || text.toDouble() > graph.Scale.XHigh;
        point.XText = atEnd ? PlainNumber(graph.Scale.XHigh) : text;
    }
}

void FitTimes(GraphData& graph, const LoadOptions& options)
{
    const LoadMode mode = options.Mode;
    auto& [scale, points, atStart, atEnd] = graph;
    const double lastX = points.last().X();
    const bool outgrown = !scale.HasX() || (mode == LoadMode::Import && lastX > scale.XHigh);
    scale.XLow = 0;
    if (lastX > 0 && (mode == LoadMode::Open || mode == LoadMode::OpenX || outgrown)) {
        scale.XHigh = lastX;
        scale.XDecimals = std::max(MostDecimals(points, &GraphPoint::XText), options.LeastXDecimals);
    } else if (mode == LoadMode::Rescale && lastX > 0 && lastX != scale.XHigh) {
        StretchToXAxis(graph);
    }

    // Each addition checks the limit anew: a file of 999 points can gain a start, but then has no
    // room for an end.
    atStart = points.first().X() > 0 && points.size() < kMaxGraphPoints;
    if (atStart)
        points.prepend({"0", scale.YText(scale.BaseY())});
    atEnd = points.last().X() < scale.XHigh && points.size() < kMaxGraphPoints;
    if (atEnd)
        points.append({PlainNumber(scale.XHigh), points.last().YText});
}

/// Settles the sign and the middle value. False when they make no axis.
bool SettleYAxis(GraphScale& scale)
{
    // A negative low end forces the middle to 0, whatever was proposed, so the high end must be
    // above 0 to leave an upper half.
    if (scale.YLow < 0) {
        TakeYAxis(scale, YSign::AroundZero, scale.YLow, 0, scale.YHigh);
        return scale.YHigh > 0;
    }
    TakeYAxis(scale, scale.IsSplit() ? YSign::AroundMid : YSign::Plain, scale.YLow, scale.YMid, scale.YHigh);
    return scale.HasY();
}

void ExtendToEdges(GraphData& graph)
{
    auto& [scale, points, atStart, atEnd] = graph;
    if (scale.XLow < points.first().X() && points.size() < kMaxGraphPoints)
        points.prepend({PlainNumber(scale.XLow), points.first().YText});
    if (scale.XHigh > points.last().X() && points.size() < kMaxGraphPoints)
        points.append({PlainNumber(scale.XHigh), points.last().YText});
}

} // namespace

GraphData FitLoadedFile(BreakpointFile file, const GraphScale& scale, const LoadOptions& options)
{
    if (file.Points.isEmpty())
        return NewGraph(scale);
    // Only the points are moved out; file.Holds is still read below.
    GraphData graph{scale, std::move(file.Points)};
    if (file.Holds == Columns::XOnly) {
        // A Y axis without extent marks the missing column, and makes HasY false.
        TakeYAxis(graph.Scale, YSign::Plain, 0, 0, 0);
        graph.Scale.YDecimals = 0;
    } else if (options.Mode == LoadMode::Open || !scale.HasY()) {
        FitYAxis(graph.Scale, graph.Points, options);
    } else {
        ClampToYAxis(graph);
    }

    if (file.Holds == Columns::YOnly)
        SpreadValues(graph, options.KeepXScale);
    else
        FitTimes(graph, options);
    return graph;
}

// The stretch that strays farthest from a straight line is split at its worst point, again and again.
GraphPoints Thinned(const GraphPoints& points, int count)
{
    if (points.size() <= count)
        return points;
    std::vector<double> x;
    std::vector<double> y;
    for (const GraphPoint& point : points) {
        x.push_back(point.X());
        y.push_back(point.Y());
    }

    // The member order is the priority: the largest error comes first, and equal errors go to the
    // longest stretch. On a straight line every error is 0, so the longest stretches are halved.
    struct Stretch {
        double Error;
        std::size_t Size, First, Worst;
        auto operator<=>(const Stretch&) const = default; // NOLINT(modernize-use-nullptr)
    };
    std::priority_queue<Stretch> stretches;
    const auto examine = [&](std::size_t first, std::size_t last) {
        Stretch stretch{0, last - first, first, std::midpoint(first, last)};
        for (std::size_t i = first + 1; i < last; ++i) {
            // Points that share one X have no width to measure, so their position in the list
            // serves as the share.
            const double share = x[last] > x[first] ? (x[i] - x[first]) / (x[last] - x[first])
                                                    : double(i - first) / double(last - first);
            if (const double error = std::abs(y[i] - std::lerp(y[first], y[last], share)); error > stretch.Error) {
                stretch.Error = error;
                stretch.Worst = i;
            }
        }
        // Two neighbouring points have nothing between them to keep.
        if (stretch.Size > 1)
            stretches.push(stretch);
    };

    std::set<std::size_t> kept{0, x.size() - 1};
    examine(0, x.size() - 1);
    // The queue cannot run empty here: there are more points than `count`, and a point not yet
    // kept lies inside some queued stretch.
    while (std::ssize(kept) < count) {
        const Stretch worst = stretches.top();
        stretches.pop();
        kept.insert(worst.Worst);
        examine(worst.First, worst.Worst);
        examine(worst.Worst, worst.First + worst.Size);
    }

    GraphPoints thinned;
    // The set is sorted, so the points come out in their old order and X still never decreases.
    for (const std::size_t index : kept)
        thinned << points[qsizetype(index)];
    return thinned;
}

// The two axes are judged separately, so one can change while the other is refused. A graph of
// just two points counts as not drawn: its points are not held against the new ranges, and it is
// returned as a fresh level line.
RangeChange CheckNewRanges(GraphData graph, GraphScale proposed)
{
    GraphScale& scale = graph.Scale;
    const GraphPoints& points = graph.Points;
    QStringList refusals;
    proposed.XLow = std::max(proposed.XLow, 0.0);
    bool takeX = proposed.XHigh >= proposed.XLow;
    // Only plain against signed is compared, because the proposed Sign does not tell AroundZero
    // from AroundMid. An unchanged Y range skips TakeYAxis below, which would clear the slider
    // steps of a preset.
    const bool sameY = proposed.YLow == scale.YLow && proposed.YMid == scale.YMid && proposed.YHigh == scale.YHigh &&
                       (proposed.Sign == YSign::Plain) == (scale.Sign == YSign::Plain);
    bool takeY = sameY || SettleYAxis(proposed);

    const bool drawn = points.size() != 2;
    if (drawn && (points.first().X() < proposed.XLow || points.last().X() > proposed.XHigh)) {
        refusals << "Proposed X value incompatible with existing data";
        takeX = false;
    }
    if (const Extent data = YExtent(points); drawn && (data.Low < proposed.YLow || data.High > proposed.YHigh)) {
        refusals << "Proposed Y value incompatible with existing data";
        takeY = false;
    }

    if (takeX) {
        scale.XLow = proposed.XLow;
        scale.XHigh = proposed.XHigh;
        // An axis widened from 1000 to 2000 gets a point at 2000 with the last Y, so the curve
        // still reaches the edge.
        ExtendToEdges(graph);
    } else {
        refusals << "Change refused: proposed X values are unsuitable";
    }
    if (!takeY)
        refusals << "Change refused: proposed Y values are unsuitable";
    else if (!sameY)
        TakeYAxis(scale, proposed.Sign, proposed.YLow, proposed.YMid, proposed.YHigh);
    return {drawn ? graph : NewGraph(scale), refusals};
}

} // namespace kv
