/*
 * Holds the tables of ready-made Y ranges and filter banks, and turns an entry into a complete
 * graph. A preset replaces the whole Y axis and starts a level line on it; a filter bank does the
 * same with its own gain range and then puts a point at each chosen centre. New points also come
 * from GeneratePoints, which fills a two-point graph, while AsRatios only rewrites the Y values of
 * existing ones.
 */
#include "editors/breakpoint/model/GraphPresets.h"

#include "platform/text/Text.h"

#include <QStringList>

#include <cmath>

namespace kv {
namespace {

using enum YSign;
using enum BandCentres;

// The middle value takes the middle row only in signed entries. With 0, 5000, 20000 the lower half
// of the graph covers 5000 and the upper half 15000.
constexpr YPreset kPresets[] = {
    {"Amplitude (0-1)", Plain, 0, 0.5, 1, 6, 0, 100, "Amp"},
    {"&Boost/Cut (0.01-100)", AroundMid, 0.01, 1, 100, 2, -1000, 1000, "Boostcut"},
    {"F&ade    (0.001-1)", AroundMid, 0.001, 0.1, 1, 3, -1000, 1000, "Fade"},
    {"&dB (-96.0 to +36.0)", AroundZero, -96, 0, 36, 2, -9600, 3600, "Decibels"},
    {"16-bit values   (0-32767)", Plain, 0, 16383, 32767, 0, 0, 32767, "16bit", true},
    {"&Full Frequency", AroundMid, 0, 5000, 20000, 0, -5000, 20000, "Freq"},
    {"Low-Mid Fre&q  (to 5kHz)", AroundMid, 0, 1000, 5000, 1, -10000, 10000, "LoFreq"},
    {"Frequency &Difference +/-", AroundZero, -3000, 0, 3000, 1, -30000, 30000, "Freqdiff"},
    {"&MIDI", Plain, 0, 64, 127, 2, 0, 12700, "Midi"},
    {"&Semitones +/-", AroundZero, -96, 0, 96, 2, -9600, 9600, "Semis", true},
    {"&Ratio   (0 - 1)", Plain, 0, 0.5, 1, 2, 0, 100, "Ratio"},
    {"&Value  (0.00 - 100.00)", Plain, 0, 50, 100, 2, 0, 10000, "Number"},
    {"&Number (Int.0-100)", Plain, 0, 50, 100, 0, 0, 100, "Number", true},
    {"M&ultiply (1 - 100)", Plain, 1, 50, 100, 2, 100, 10000, "Multi"},
    {"Multi&ply (1 - 1000)", Plain, 1, 500, 1000, 1, 10, 10000, "Multiply", true},
    {"  0.01 - 1 - 10.0", AroundMid, 0.01, 1, 10, 2, -100, 100, "Scale1", true},
    {"  0.01 - 1 - 100.0", AroundMid, 0.01, 1, 100, 2, -1000, 1000, "Scale3"},
    {"0.001 - 1 - 100.00", AroundMid, 0.001, 1, 100, 3, -10000, 10000, "Scale4", true},
    {"  0.01 - 1 - 1000.0", AroundMid, 0.01, 1, 1000, 2, -10000, 10000, "Scale5"},
    {"0.001 - 1 - 1000.0", AroundMid, 0.001, 1, 1000, 3, -10000, 10000, "Scale6", true},
    {"  0.01 - 1 - 10000", AroundMid, 0.01, 1, 10000, 2, -10000, 10000, "Scale7"},
};

// The range is split at 1, so BaseY puts every new band on a gain of 1.
constexpr YPreset kBandGains{"", AroundMid, 0.01, 1, 10, 2, -100, 100, ""};

// Semitone centres begin at pitch 1, so First 2 with Step 2 takes 2, 4, 6 up to 126, and First 1
// with Step 2 takes 1, 3, 5 up to 127.
constexpr FilterBank kBanks[] = {
    {"&Freq. Scale (unpopulated)", false},
    {"&MIDI Scale (unpopulated)", true},
    {"1/3 8ve Freq (around 1kHz)", false, ThirdOctaves, 1, 1, true},
    {"2/3 &8ve Freq (around 1kHz)", false, ThirdOctaves, 2, 2, true},
    {"1/3 8ve MIDI (around 1kHz)", true, ThirdOctaves, 1, 1, true},
    {"2/3 8ve MIDI (around 1kHz)", true, ThirdOctaves, 2, 2, true},
    {"&Semitones (MIDI)", true, Semitones, 1, 1},
    {"&Wholetones on C   (MIDI) ", true, Semitones, 2, 2},
    {"Whole&tones on C# (MIDI) ", true, Semitones, 1, 2, true},
};

constexpr int kThirdOctaves[] = {20,  25,  31,   40,   50,   63,   79,   100,  125,  158,  198,  250,  315,   397,  500,
                                 630, 794, 1000, 1260, 1587, 2000, 2520, 3174, 4000, 5040, 6348, 8000, 10080, 12696};
constexpr double kLowestThirdOctaveInMidi = 15.21;
constexpr int kTopMidi = 127;
constexpr int kTopFilterFrequency = 14700;

QList<double> CentresOf(const FilterBank& bank)
{
    QList<double> centres;
    // At most one of the two loops runs, as the kind of centre is part of their conditions. A bank
    // without centres gets an empty list.
    for (int pitch = 1; bank.Centres == Semitones && pitch <= kTopMidi; ++pitch)
        centres << pitch;
    // A third of an octave is 4 semitones. The last of the 29 steps would be 15.21 + 4 * 28 =
    // 127.21, so it is held at 127.
    for (int i = 0; bank.Centres == ThirdOctaves && i < std::ssize(kThirdOctaves); ++i)
        centres << (bank.InMidi ? std::min<double>(kLowestThirdOctaveInMidi + 4 * i, kTopMidi) : kThirdOctaves[i]);
    return centres;
}

} // namespace

std::span<const YPreset> YPresets()
{
    return kPresets;
}

GraphData ApplyPresetRange(GraphScale scale, const YPreset& preset)
{
    scale.Sign = preset.Sign;
    scale.YLow = preset.Low;
    scale.YMid = preset.Mid;
    scale.YHigh = preset.High;
    scale.YDecimals = preset.Decimals;
    scale.SliderMin = preset.SliderMin;
    scale.SliderMax = preset.SliderMax;
    // Only the X axis of the given scale survives; a drawn curve is replaced by a level line.
    return NewGraph(scale);
}

std::span<const FilterBank> FilterBanks()
{
    return kBanks;
}

GraphData MakeFilterBank(const FilterBank& bank)
{
    const QList<double> centres = CentresOf(bank);
    // The X axis ends at the last centre of the full list, even when Step passes over that centre.
    const double top = !centres.isEmpty() ? centres.last() : bank.InMidi ? kTopMidi : kTopFilterFrequency;
    GraphData graph = ApplyPresetRange({.XHigh = top, .XDecimals = bank.InMidi ? 2 : 0}, kBandGains);
    if (centres.isEmpty())
        return graph;

    // The end point is set aside while the bands are added, so that X keeps rising. The start
    // point at 0 stays in the graph.
    const GraphPoint end = graph.Points.takeLast();
    for (int i = bank.First - 1; i < centres.size(); i += bank.Step)
        graph.Points << GraphPoint{graph.Scale.XText(centres[i]), end.YText};
    graph.PointAddedAtStart = bank.StartIsAdded;
    // With every second third-octave in MIDI the last band is 15.21 + 4 * 27 = 123.21, below 127,
    // so the end point is put back. With every one of them the last band is already at 127.
    graph.PointAddedAtEnd = bank.InMidi && graph.Points.last().X() < top;
    if (graph.PointAddedAtEnd)
        graph.Points << end;
    return graph;
}

QString FileNameOfBank(const FilterBank& bank)
{
    return QString(bank.InMidi ? "FiltMidi" : "Filtfreq") + (bank.Centres == None ? ".txt" : ".brk");
}

GraphData GeneratePoints(GraphData graph, int count, Spacing spacing)
{
    constexpr double kLogStart = 0.001;
    if (graph.Points.size() != 2)
        graph = NewGraph(graph.Scale);
    const GraphPoint first = graph.Points.first();
    const GraphPoint last = graph.Points.takeLast();
    // A logarithmic series cannot start at 0, so 0.001 stands in for it. Five points between 0 and
    // 1000 then fall on 0.01, 0.1, 1, 10 and 100, while the first point itself stays at 0.
    const double logStart = first.X() == 0 ? kLogStart : first.X();
    for (int i = 1; i <= count; ++i) {
        // Dividing by count + 1 keeps the new points strictly between the two ends: three points
        // get the shares 0.25, 0.5 and 0.75.
        const double share = double(i) / (count + 1);
        const bool equal = spacing == Spacing::Equal;
        const double x =
            equal ? std::lerp(first.X(), last.X(), share) : logStart * std::pow(last.X() / logStart, share);
        // Equal spacing follows the line between the ends; logarithmic spacing keeps all new
        // points on the first point's level.
        graph.Points << GraphPoint{graph.Scale.XText(x),
                                   graph.Scale.YText(std::lerp(first.Y(), last.Y(), equal ? share : 0))};
    }
    graph.Points << last;
    return graph;
}

GraphPoints AsRatios(GraphPoints points, double reference)
{
    constexpr double kInPlaceOfZero = 0.00001;
    // A reference of 0 is replaced by a tiny value to avoid dividing by zero, so a Y of 2 becomes
    // 200000.
    for (GraphPoint& point : points)
        point.YText = General(point.Y() / (reference == 0 ? kInPlaceOfZero : reference), 5);
    return points;
}

} // namespace kv
