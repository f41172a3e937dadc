#pragma once

#include "editors/breakpoint/model/GraphData.h"

#include <span>

// Ready-made axes and point lists.

namespace kv {

struct YPreset {
    const char* Caption;
    YSign Sign;
    double Low, Mid, High;
    int Decimals;
    int SliderMin, SliderMax;
    /// Of the file that is proposed for the graph.
    const char* Name;
    bool EndsGroup = false;
};

std::span<const YPreset> YPresets();
GraphData ApplyPresetRange(GraphScale scale, const YPreset& preset);

enum class BandCentres { None, ThirdOctaves, Semitones };

/// Gains at the centres of filter bands. Every `Step`th centre is taken, beginning with the `First`, counted from 1.
struct FilterBank {
    const char* Caption;
    bool InMidi;
    BandCentres Centres = BandCentres::None;
    int First = 1;
    int Step = 1;
    bool StartIsAdded = false;
};

std::span<const FilterBank> FilterBanks();
GraphData MakeFilterBank(const FilterBank& bank);
QString FileNameOfBank(const FilterBank& bank);

enum class Spacing { Equal, LogEqual };

/// Fills the space between the two points of a graph; any other graph starts anew.
GraphData GeneratePoints(GraphData graph, int count, Spacing spacing);

/// Each Y divided by `reference`.
GraphPoints AsRatios(GraphPoints points, double reference);

} // namespace kv
