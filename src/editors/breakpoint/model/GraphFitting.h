#pragma once

#include "editors/breakpoint/model/BreakpointText.h"

// Bringing axes and points into agreement.

namespace kv {

enum class LoadMode {
    NewGraph,
    /// Both axes are fitted to the file.
    Open,
    /// The file's times are stretched to the X axis.
    Rescale,
    /// Both axes stay, unless the file is longer.
    Import,
    /// The X axis is fitted to the file.
    OpenX,
};

struct LoadOptions {
    LoadMode Mode = LoadMode::Open;
    /// The user wants a graph around a middle value.
    bool Signed = false;
    /// The data may turn a plain graph into a signed one, and gives the middle value.
    bool DataDecidesSign = true;
    /// A list of values is spread over the X axis, which makes breakpoints of it.
    bool KeepXScale = false;
    /// The fewest places that fitting leaves the axes: a file of round numbers, such as a new level line, must
    /// still let the user draw as finely as the caller's axes do.
    int LeastXDecimals = 0;
    int LeastYDecimals = 0;
};

/// The graph that a file makes on the axes in use.
GraphData FitLoadedFile(BreakpointFile file, const GraphScale& scale, const LoadOptions& options);

/// The `count` points that keep most of the curve's shape, with its two ends among them.
GraphPoints Thinned(const GraphPoints& points, int count);

struct RangeChange {
    GraphData Graph;
    /// What the user is to be told about the parts of the change that were not made.
    QStringList Refusals;
};

/// Takes the ranges of `proposed` where they are sound and hold the points. Its Sign only says whether the user
/// wants a signed graph.
RangeChange CheckNewRanges(GraphData graph, GraphScale proposed);

} // namespace kv
