/*
 * Fits the ranges and defaults of a process's parameters to the length and analysis figures of its
 * input. For each parameter, a first step chosen by the slider type sets a general range and lets
 * the table for that kind refine it; a last table then applies whatever the type. The steps share
 * nothing but the parameter entry they write to, so each one sees, and may replace, what the
 * earlier ones left. Limits and defaults are kept as text and slider ends as whole numbers, and a
 * rule may set one without the other.
 */
#include "processform/ranges/FitRanges.h"

#include "platform/text/Text.h"
#include "processform/description/NumberSets.h"
#include "processform/ranges/TimeTexts.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace kv {

namespace {

/// One parameter, and the figures of the input under the short names that keep the tables below readable.
struct Fit {
    // Being a reference, it lets the const methods below write straight into the process
    // description.
    ParamEntry& Param;
    const FormSetup& Input;
    const int Ms;      ///< The length in whole milliseconds.
    const double Secs; ///< The same in seconds.
    const double Secs2 =
        Input.Infile2Length.isEmpty() ? TextToFloat(Input.InfileLength) : TextToMsValue(Input.Infile2Length);
    const double Window = Input.Analysis.WindowSpacing() / 1000; ///< Seconds between analysis windows.
    const double Bandwidth = Input.Analysis.ChannelBandwidth();
    const double Rate = Input.Analysis.AnalysisRate();
    const int Channels = Input.Analysis.AnalysisChannels();

    QString LengthText() const { return Fixed(Secs, 3, 5); }

    // Sets the text only. For times in seconds FitTime works out the slider's end from it
    // afterwards; elsewhere SliderMax stays as it was.
    void High(double value, int digits = 5) const { Param.High = General(value, digits); }
    void Low(double value, int digits = 5) const { Param.Low = General(value, digits); }
    /// A lower limit just above the input's length must keep its milliseconds, or it would round to below it.
    void LowTime(double seconds) const
    {
        // For 123.451 the whole part has three digits, so six are kept. Five would give 123.45,
        // which is below the length.
        Low(seconds, std::max(5, int(QString::number(Truncated(seconds)).size()) + 3));
    }
    void DefaultLow() const { Param.Default = Param.Low; }
    void StartAtTime(double seconds) const
    {
        LowTime(seconds);
        DefaultLow();
    }
    void Span(double low, double high) const
    {
        LowTime(low);
        High(high);
    }
    /// For whole numbers, where the slider's ends are the limits.
    void Top(int value) const
    {
        Param.SliderMax = value;
        Param.High = QString::number(value);
    }
    void Bottom(int value) const
    {
        Param.SliderMin = value;
        Param.Low = QString::number(value);
    }
};

// Apply is a plain function pointer, so a row's lambda can capture nothing and takes all it knows
// from the Fit. This also lets the tables be constexpr.
struct Rule {
    ProcessSet Processes;
    ParamSet Params;
    void (*Apply)(const Fit&);
};

void WholeLengthIfShort(const Fit& f)
{
    // Under one second, limits and default all become the input's length, which leaves that as the
    // one possible value.
    if (f.Ms < 1000)
        f.Param.Low = f.Param.High = f.Param.Default = f.LengthText();
}

void EndBefore(const Fit& f, double margin)
{
    // With a margin of 0.03, a sound of 2 seconds gives 1.97. A sound no longer than the margin
    // keeps the limit that FitTime set, its full length, since subtracting would give zero or
    // less.
    if (f.Secs > margin)
        f.High(f.Secs - margin);
}

/// A length that must exceed the input's keeps its default where that is long enough, and otherwise starts at the
/// second after the next whole one past the input's end.
void LongerThanInput(const Fit& f, double margin)
{
    // For an input of 3.4 seconds and a margin of 0.001 the lower limit is 3.401. A default of 10
    // stays, while a default of 3, or one that is not a number, becomes 5: 3.4 rounded up to 4,
    // plus 1.
    f.LowTime(f.Secs + margin);
    const std::optional<double> value = ToReal(f.Param.Default);
    if (!value || *value < f.Secs + margin)
        f.Param.Default = QString::number(std::ceil(f.Secs) + 1);
}

void EndWithSecondInput(const Fit& f)
{
    // A longer second input changes nothing. With a shorter one the default moves along with the
    // upper limit, as it could otherwise lie beyond it.
    if (f.Secs2 < f.Secs) {
        f.High(f.Secs2);
        f.Param.Default = f.Param.High;
    }
}

/// A time in milliseconds that spans at least so many analysis windows.
void AtLeastWindows(const Fit& f, int windows, bool startThere)
{
    // Without a window spacing there is nothing to count in, so the limits set before remain.
    if (f.Window <= 0)
        return;
    // The spacing is rounded to whole milliseconds before it is multiplied: 8 windows of 2.9 ms
    // give 24, not 23.
    f.Bottom(windows * int(std::nearbyint(f.Input.Analysis.WindowSpacing())));
    if (startThere)
        f.DefaultLow();
}

void DeviceRange(const Fit& f)
{
    // Both ends must be known device numbers, counted from 1; otherwise the range in the
    // description stays.
    if (f.Input.FirstDevice < 1 || f.Input.LastDevice < 1)
        return;
    f.Bottom(f.Input.FirstDevice);
    f.Top(f.Input.LastDevice);
    f.DefaultLow();
}

void GlissandoSpacing(const Fit& f)
{
    // The slider's end is ten times the upper limit: a bandwidth of 21.5 gives 860 and 86.
    f.Param.SliderMax = Truncated(f.Bandwidth * 40);
    f.Param.High = QString::number(Truncated(f.Bandwidth * 4));
    // A little more than one over the length in seconds: 2000 ms gives 0.5005. An empty input
    // would divide by zero, so it gets 0 and keeps its own default.
    f.Low(f.Ms == 0 ? 0 : 1001.0 / f.Ms, 8);
    if (f.Ms != 0)
        f.DefaultLow();
}

// In every table, all the rows that name a process and parameter apply, in order.
// clang-format off
constexpr Rule kTimesInSeconds[] = {
    {"1101",                     "3",         [](const Fit& f) { f.Span(2 * f.Secs, 64 * f.Secs); }},
    {"159",                      "1",         [](const Fit& f) { f.Span(0.005, f.Secs - 0.005); }},
    {"160",                      "3",         [](const Fit& f) { f.High(f.Secs - 0.005); }},
    {"119, 1193",                "4, 5",      [](const Fit& f) { EndBefore(f, 0.03); }},
    {"1191",                     "1",         [](const Fit& f) { EndBefore(f, 0.01); }},
    {"120",                      "1",         [](const Fit& f) { EndBefore(f, 0.045); }},
    {"121",                      "1",         [](const Fit& f) { f.High((f.Secs - 0.03) / 2); }},
    {"158",                      "1",         [](const Fit& f) { f.High(f.Secs - 0.006); }},
    {"170",                      "2",         [](const Fit& f) { f.High(2 * f.Secs); }},
    {"1971",                     "1",         [](const Fit& f) { f.High(f.Secs - 0.011); }},
    {"2012, 2017",               "2",         [](const Fit& f) { f.High(f.Secs / 2); }},
    {"138, 146, 149",            kEveryParam, [](const Fit& f) { f.Param.Default = f.LengthText(); }},
    {"138, 146, 149",            "1",         [](const Fit& f) { if (f.Ms < 100) f.Param.Low = f.LengthText(); }},
    {"139, 147",                 "3",         WholeLengthIfShort},
    {"140-145, 148",             "2",         WholeLengthIfShort},
    {"194",                      "2",         [](const Fit& f) { f.High(std::trunc(f.Secs * 500)); }},
    {"206-209, 211, 212, 228",   "2, 4",      [](const Fit& f) { f.High(f.Secs * f.Input.Analysis.SampleRate / 1000); }},
    {"2132",                     "1",         [](const Fit& f) { f.High(f.Secs / 2); }},
    {"2754",                     "4, 5",      [](const Fit& f) { EndBefore(f, 0.01); }},
    {"2790",                     "2",         [](const Fit& f) { f.High(f.Secs / 2 * 1000 - 1); }},
    {"5, 421",                   "1",         [](const Fit& f) { f.High(f.Secs - f.Window); }},
    {"5, 81, 421",               "2",         [](const Fit& f) { f.Low(f.Window); }},
    {"45",                       "3",         [](const Fit& f) { f.High(f.Secs2); }},
    {"46",                       "1",         [](const Fit& f) { f.High(f.Secs - 2 * f.Window); }},
    {"46",                       "2",         [](const Fit& f) { if (f.Secs > 1) f.Param.High = "1.0"; }},
    {"46, 47",                   "7",         [](const Fit& f) { f.High(f.Secs - f.Window); }},
    {"47",                       "1, 3",      [](const Fit& f) { f.High(std::min(f.Secs, f.Secs2) - f.Window); }},
    {"47",                       "2, 4",      [](const Fit& f) { EndWithSecondInput(f); f.Low(2 * f.Window); }},
    {"58",                       "1-3",       [](const Fit& f) { f.High(std::min(f.Secs, f.Secs2)); }},
    {"58",                       "3",         EndWithSecondInput},
    {"59",                       "2",         [](const Fit& f) { f.High(f.Secs - f.Window); }},
    {"58",                       "3",         [](const Fit& f) { f.Low(2 * f.Window); }},
    {"93",                       "1",         [](const Fit& f) { f.Low(3 * f.Window); }},
};

// FitTime has already set the slider's end to the length when these rows run, and Top replaces
// that end and the limit's text together. For process 120, an input of 5000 ms lets parameter 4 go
// up to 4970.
constexpr Rule kTimesInMilliseconds[] = {
    {"80, 428, 4281",            "1",         [](const Fit& f) { AtLeastWindows(f, 1, true); }},
    {"81, 426, 4261",            "2",         [](const Fit& f) { AtLeastWindows(f, 1, true); }},
    {"120",                      "4",         [](const Fit& f) { f.Top(f.Ms - 30); }},
    {"160",                      "5",         [](const Fit& f) { f.Top(f.Ms - 5); }},
    {"199",                      "5, 6",      [](const Fit& f) { f.Top(std::min(f.Ms, 100000)); }},
    {"199",                      "18",        [](const Fit& f) { f.Top(2 * f.Ms); }},
    {"420, 4201",                "2",         [](const Fit& f) { AtLeastWindows(f, 1, false); }},
    {"420, 4201",                "3",         [](const Fit& f) { AtLeastWindows(f, 8, false); }},
    {"1402, 1491, 1492",         "1",         [](const Fit& f) { f.Top(f.Ms / 3); }},
    {"1992",                     "9, 10",     [](const Fit& f) { f.Top(std::min(f.Ms, 100000)); }},
    {"1992",                     "19",        [](const Fit& f) { f.Top(2 * f.Ms); }},
    {"2062",                     "2",         [](const Fit& f) { f.Top(f.Ms / 2); }},
};

// These rows run after the upper limit has been set to the number of windows, and only when there
// are any. The halves are whole numbers: 101 windows give 50.
constexpr Rule kWindowCounts[] = {
    {"34, 93",                   kEveryParam, [](const Fit& f) { f.Top(f.Input.Analysis.WindowCount / 2); }},
    {"53",                       kEveryParam, [](const Fit& f) { f.Top(f.Input.Analysis.WindowCount - 1); }},
};

// The lower limit is one bandwidth when these rows begin, so a row that only calls DefaultLow
// starts the parameter there. Parameter 3 of process 40 meets two rows: its lower limit becomes a
// quarter of the bandwidth, and its default the whole.
constexpr Rule kBandwidths[] = {
    {"40",                       kEveryParam, [](const Fit& f) { f.Low(f.Bandwidth / 4, 8); }},
    {"41",                       "5",         [](const Fit& f) { f.Low(f.Bandwidth * 2, 8); }},
    {"42",                       kEveryParam, GlissandoSpacing},
    {"80",                       "2",         [](const Fit& f) { f.Low(f.Bandwidth / 2, 8); f.DefaultLow(); }},
    {"41, 84",                   "4",         [](const Fit& f) { f.DefaultLow(); }},
    {"38",                       kEveryParam, [](const Fit& f) { f.DefaultLow(); }},
    {"40",                       "3",         [](const Fit& f) { f.Param.Default = General(f.Bandwidth, 8); }},
};

// In the row for process 41 only the slider's end is multiplied by ten after Bottom has set it
// along with the text. At a rate of 320 the slider starts at -3200 while the lower limit reads
// -320.
constexpr Rule kRates[] = {
    {"24, 54",                   kEveryParam, [](const Fit& f) { f.Bottom(-int(f.Rate)); f.Low(-f.Rate / 16, 6); }},
    {"41",                       kEveryParam, [](const Fit& f) { f.Bottom(-int(f.Rate)); f.Param.SliderMin *= 10; }},
};

// Runs last and for every parameter, so its rows override the fitting by slider type. No caller
// checks the analysis figures first; a row that depends on one tests it itself, as process 59
// does. The two rows for process 2103 work together: at 200 seconds the lower limit is 400.002,
// and as twice the length exceeds 300, the upper limit is raised to 600.
constexpr Rule kAnySliderType[] = {
    {"24, 54",                   "2",         [](const Fit& f) { f.Low(-f.Rate / 16, 6); f.High(f.Rate / 16, 6); }},
    {"59",                       "3",         [](const Fit& f) { if (f.Window > 0) f.Low(2 * f.Window); }},
    {"97",                       "2",         [](const Fit& f) { f.Low(1.0 / (f.Channels + 1)); }},
    {"119, 257, 1193",           "3",         [](const Fit& f) { f.Span(f.Secs + 0.001, f.Secs + 1000); }},
    {"122, 1221, 1223",          "1",         [](const Fit& f) { f.Span(f.Secs + 0.001, f.Secs + 1000); }},
    {"256",                      "2",         [](const Fit& f) { f.Span(f.Secs + 0.001, f.Secs + 1000); }},
    {"123",                      "8",         [](const Fit& f) { if (f.Ms < 1000) f.Top(f.Ms / 2); }},
    {"193",                      "6",         [](const Fit& f) { f.Span(f.Secs, f.Secs + 300); }},
    {"306, 314",                 "1",         DeviceRange},
    {"463",                      "1",         [](const Fit& f) { f.Top(f.Channels - 3); }},
    {"463",                      "2, 3",      [](const Fit& f) { f.Top(f.Channels); }},
    {"1116",                     "4",         [](const Fit& f) { f.StartAtTime(f.Secs + 0.001); f.High(100 * f.Secs); }},
    {"1224",                     "1",         [](const Fit& f) { f.StartAtTime(f.Secs + 0.001); }},
    {"1543, 1563",               "5",         [](const Fit& f) { if (f.Ms < 1000) f.Top(f.Ms); }},
    {"1553",                     "4",         [](const Fit& f) { if (f.Ms < 1000) f.Top(f.Ms); }},
    {"1772-1776, 2220-2224",     "2",         [](const Fit& f) { f.StartAtTime(2 * f.Secs + 0.002); }},
    {"1772-1775, 2220-2223",     "10",        [](const Fit& f) { f.StartAtTime(2 * f.Secs + 0.005); }},
    {"1843-1846, 1985, 2211-2214", "1",       [](const Fit& f) { f.StartAtTime(2 * f.Secs + 0.002); }},
    {"1959, 2152",               "1",         [](const Fit& f) { f.Top(std::clamp(f.Input.InChannels, 1, 16)); }},
    {"2159",                     "2-4",       [](const Fit& f) { f.Top(std::clamp(f.Input.InChannels, 1, 16)); }},
    {"1985",                     "1",         [](const Fit& f) { f.High(f.Secs + 300); }},
    {"1985",                     "2",         [](const Fit& f) { f.StartAtTime(f.Secs + 0.001); }},
    {"2103",                     "10",        [](const Fit& f) { f.StartAtTime(2 * f.Secs + 0.002); }},
    {"2103",                     "10",        [](const Fit& f) { if (2 * f.Secs > 300) f.High(3 * f.Secs); }},
    {"2124",                     "2",         [](const Fit& f) { LongerThanInput(f, 0.001); }},
    {"2751",                     "2",         [](const Fit& f) { LongerThanInput(f, 0.002); }},
    {"2753",                     "3",         [](const Fit& f) { f.StartAtTime(f.Secs + 0.001); }},
    {"2753",                     "5",         [](const Fit& f) { f.StartAtTime(2 * f.Secs + 0.002); }},
};
// clang-format on

void ApplyRules(std::span<const Rule> rules, const Fit& f, int number)
{
    for (const Rule& rule : rules) {
        if (rule.Processes.Contains(f.Input.ProcessNo) && rule.Params.Contains(number))
            rule.Apply(f);
    }
}

/// Times in seconds have defaults for a sound of two seconds or more. On a shorter sound or Selection they keep
/// their places relative to its length, so that they stay inside it and in their order.
void FitDefaultToShortInput(const Fit& f)
{
    // On a sound of 0.5 seconds a default of 1.5 becomes 0.375. An empty input, a default that is
    // not a number and one of zero or less are left alone.
    constexpr double kLengthOfDefaults = 2.0;
    const std::optional<double> value = ToReal(f.Param.Default);
    if (f.Secs > 0 && f.Secs < kLengthOfDefaults && value && *value > 0)
        f.Param.Default = General(*value * f.Secs / kLengthOfDefaults, 5);
}

void FitTime(const Fit& f, int number)
{
    ParamEntry& param = f.Param;
    param.IsTime = true;
    // The upper limit must be set first, because a default of "x" copies it. Scaled parameters
    // hold seconds, the others whole milliseconds.
    param.High = param.Scaled ? f.LengthText() : QString::number(f.Ms);
    if (param.Default == "x")
        param.Default = param.High;
    else if (param.Scaled)
        FitDefaultToShortInput(f);
    // The two branches differ in order on purpose. Rules in seconds change the text, so the
    // slider's end is worked out from it afterwards; rules in milliseconds set the slider's end
    // themselves, so the plain length must be there before them. Both run after the default has
    // been fitted, so a rule's default wins.
    if (param.Scaled) {
        ApplyRules(kTimesInSeconds, f, number);
        param.SliderMax = TextToMs(param.High);
    } else {
        param.SliderMax = f.Ms;
        ApplyRules(kTimesInMilliseconds, f, number);
    }
}

/// The tens of a slider type say what the range is fitted to; the units are the slider's own type.
enum class FittedTo { Nothing, Length, WindowCount, Bandwidth, AnalysisRate, WindowSpacing, AnalysisChannels };

// Splits the slider type in two: 43 gives AnalysisRate and leaves 3 in sliderType. Types 3 and 10
// are times as they stand and keep their number. Tens outside the list, as in 70, mean no fitting,
// and the type is not touched.
FittedTo TakeFitting(int& sliderType)
{
    constexpr int kPlainTime = 3;
    constexpr int kOtherTime = 10;
    constexpr int kFormantChannels = 462;
    if (sliderType == kPlainTime || sliderType == kOtherTime)
        return FittedTo::Length;
    const int tens = sliderType == kFormantChannels ? int(FittedTo::AnalysisChannels) : sliderType / 10;
    if (tens < int(FittedTo::Length) || tens > int(FittedTo::AnalysisChannels))
        return FittedTo::Nothing;
    sliderType -= 10 * tens;
    // The tens are cast straight to the enumeration, so its order is part of the meaning of the
    // slider types.
    return FittedTo(tens);
}

void FitBySliderType(const Fit& f, int number)
{
    const AnalysisFigures& analysis = f.Input.Analysis;
    // The tens are taken off even when the figure they ask for is missing. The parameter then has
    // a plain slider type and keeps the range from its description.
    const FittedTo fitting = TakeFitting(f.Param.SliderType);
    if (fitting == FittedTo::Length) {
        FitTime(f, number);
    } else if (fitting == FittedTo::WindowCount && analysis.WindowCount > 0) {
        f.Top(analysis.WindowCount);
        ApplyRules(kWindowCounts, f, number);
    } else if (fitting == FittedTo::Bandwidth && f.Bandwidth > 0) {
        f.Low(f.Bandwidth, 8);
        ApplyRules(kBandwidths, f, number);
    } else if (fitting == FittedTo::AnalysisRate && f.Rate > 0) {
        // The rate is cut to a whole number before it is multiplied: 344.5 gives 3440, and 86.1,
        // being under 100, gives 8600. The text keeps four digits of the rate itself.
        f.Param.SliderMax = int(f.Rate) * (f.Rate > 100 ? 10 : 100);
        f.High(f.Rate, 4);
        ApplyRules(kRates, f, number);
    } else if (fitting == FittedTo::WindowSpacing && f.Window > 0) {
        // The limit is in milliseconds, while Window, tested above, is the same figure in seconds.
        f.Low(analysis.WindowSpacing());
    } else if (fitting == FittedTo::AnalysisChannels && f.Channels > 0) {
        f.Top(f.Channels);
    }
}

} // namespace

// Works in place and expects a description that has not been fitted yet. A second pass would
// misread it: a slider type of 43 has become 3, which counts as a time, an "x" has been replaced,
// and defaults already shortened would shrink again.
void FitTimeRanges(ProcessDescription& description, const FormSetup& input)
{
    // When loop points are in use, the length is that of the selection and not of the whole file,
    // so time limits end with the selection.
    const int ms = TextToMs(input.UseLoopPoints ? TimeDifference(input.LoopStart, input.LoopEnd) : input.InfileLength);
    for (int number = 1; number <= description.ParamCount(); ++number) {
        // Parameters are numbered from 1 in the tables but stored from 0. Fit refers to the stored
        // entry, so what the rules write needs no copying back.
        const Fit fit{description.Params[number - 1], input, ms, ms / 1000.0};
        FitBySliderType(fit, number);
        // Must follow the fitting by slider type, which would otherwise overwrite the upper limits
        // set here.
        ApplyRules(kAnySliderType, fit, number);
    }
}

} // namespace kv
