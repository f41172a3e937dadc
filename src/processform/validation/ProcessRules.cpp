/*
 * Applies the rules that tie a process's parameters to each other, to the input's length or to its
 * format. Two tables pair process and mode sets with a check, and CheckProcessRules runs the first
 * table in full, then the ordered pairs, then the second table up to its first failure. Each check
 * gets a RuleCheck, which reads the parameters, shows the messages and remembers a refusal. A few
 * checks change the page instead of judging it. Rules that need a number or a sound order from an
 * earlier rule belong in the second table, after that rule.
 */
#include "processform/validation/ProcessRules.h"

#include "platform/files/TextFile.h"
#include "platform/text/Text.h"
#include "processform/description/NumberSets.h"
#include "processform/ranges/TimeTexts.h"
#include "processform/validation/OrderedPairs.h"
#include "processform/validation/RuleCheck.h"
#include "processform/validation/TimeData.h"

#include <algorithm>
#include <cmath>

namespace kv {

namespace {

// A rule applies when both the process and the mode match. Check is a plain function pointer, so
// only functions and lambdas without captures fit; whatever else they need comes through the
// RuleCheck.
struct Rule {
    ProcessSet Processes;
    ModeSet Modes;
    void (*Check)(RuleCheck&);
};

const QString& kAsMessage = RuleCheck::kAsMessage;
const QString& kAsShown = RuleCheck::kAsShown;

// The fallback handed to POr for a splice parameter. It is in milliseconds, while starts and
// lengths are in seconds, hence the divisions by 1000.
constexpr float kDefaultSpliceMs = 15;

QString Figure(double value)
{
    return General(value, 5);
}

// ---- Cutting and splicing

void SpliceBeforeStart(RuleCheck& c, int splice)
{
    // With the default splice of 15 ms a start of 0.01 s is refused, as 0.01 < 0.015, and 0.015 is
    // roughly the earliest that passes.
    c.Error(c.P(1) >= c.POr(splice, kDefaultSpliceMs) / 1000,
            "Raise START to allow for SPLICE:\nSTART-SPLICE < 0 i.e. before start of soundfile",
            "Message: START minus SPLICE < 0 i.e. before start of soundfile. Raise START to allow for SPLICE.");
}

void SpliceAfterEnd(RuleCheck& c, int end, int splice)
{
    // In a sound of 10 s an end of 9.99 with a splice of 15 ms comes to 10.005 and is refused.
    c.Error(c.P(end) + c.POr(splice, kDefaultSpliceMs) / 1000 <= c.ExactLength,
            "Lower END to allow for SPLICE:\nEND+SPLICE > filelength",
            "Message: END+SPLICE > file length. Lower END to allow for SPLICE.");
}

void SplicesAroundCutPoint(RuleCheck& c)
{
    // Parameter 1 is measured back from the end, so a length of 10 and a value of 4 put the cut at
    // 6 s. With 15 ms splices it needs 0.03 s free on both sides. The far side must stay strictly
    // inside the sound.
    const float cut = c.ExactLength - c.P(1);
    const float splices = 2 * c.POr(3, kDefaultSpliceMs) / 1000;
    c.Error(
        cut >= splices, "Lower LENGTH to allow for SPLICE:\nCut-point - 2*SPLICE < 0 i.e. before start of soundfile.",
        "Message: Cut-point minus 2 times SPLICE < 0 i.e. before start of soundfile.Lower LENGTH to allow for SPLICE:");
    c.Error(cut + splices < c.ExactLength, "Raise LENGTH to allow for SPLICE:\nCut-point + 2*SPLICE >= filelength.",
            "Message: Cut-point plus 2 times SPLICE > or equal to filelength. Raise LENGTH to allow for SPLICE.");
}

void LoopWithinSound(RuleCheck& c)
{
    // Both messages offer a way out by holding one value and solving for the other. In a sound of
    // 2 s, a loop of 500 ms can start at 1.5 s at the latest, and a start at 1.8 s leaves room for
    // 200 ms.
    const QString latest = Figure(c.Length - c.P(4) / 1000);
    const QString longest = General((c.Length - c.P(1)) * 1000, 4);
    c.Error(c.P(1) + c.P(4) / 1000 <= c.Length,
            "START TIME + LOOPLENGTH exceeds length of soundfile.\nReduce START-TIME or LOOPLENGTH \n"
            "Max. StartTime for this Looplength: " +
                latest + "\nMax. Looplength for this StartTime: " + longest,
            "Message: START TIME + LOOPLENGTH exceeds length of soundfile.Reduce START-TIME or LOOPLENGTH."
            "Max. StartTime for this Looplength is " +
                latest + "Max. Looplength for this StartTime is " + longest);
}

void SegmentWithinSound(RuleCheck& c)
{
    // The splice is added to the segment, so in a sound of 3 s with the default splice the longest
    // segment is 2.985 s.
    const float splice = c.POr(8, kDefaultSpliceMs) / 1000;
    const QString fault = "Param 5 SEGMENT SIZE + Splice Length > SoundFile Length.";
    const QString longest = "Max. Seg. Length: " + Figure(c.Length - splice);
    c.Error(c.P(5) + splice <= c.Length, fault + "\n" + longest, "Message: " + fault + longest);
}

void ZigsWithinSpan(RuleCheck& c)
{
    // Without numbers in parameters 4 and 5 the comparisons below would have nothing to work on.
    if (!c.Number(4, {}) || !c.Number(5, {}))
        return;
    const float span = c.P(2) - c.P(1);
    // Nesting the tests gives one message at a time. With start 1, end 3 and zigs from 0.5 to 2.5
    // the first two pass, and the last fails because 2.5 exceeds the span of 2.
    if (c.Note(c.P(5) > c.P(4), "Maxzig must be greater than minzig") &&
        c.Note(c.P(4) <= span, "Min. Zig length is greater than Start to End times"))
        c.Note(c.P(5) <= span, "Max. Zig length is greater than Start to End times");
}

void StopWellAfterStart(RuleCheck& c)
{
    // A stop before the start is an ordered pair's to report.
    if (c.On(1) && !(c.P(1) > c.P(2))) {
        // A start of 1.995 and a stop of 2 are in order, but 2.005 > 2, so the gap is too small.
        c.Error(c.P(1) + 0.01F <= c.P(2), "START: Must be > 0.01 secs before STOP TIME",
                "Message: START Must be > 0.01 secs before STOP TIME");
    }
}

void SpliceWithinCycle(RuleCheck& c)
{
    // Half a cycle in milliseconds: at 10 Hz a cycle lasts 100 ms and the limit is 50.
    const float limit = 1000 / (2 * c.P(2));
    const QString fault = "SPLICE: value is too high for given frequency.";
    c.Note(!(c.P(6) > limit),
           fault + "\nValue must be less than: " + Figure(limit) + "\nReduce SPLICE or MOD. FREQUENCY.", fault);
}

void ScatterWithinChunks(RuleCheck& c)
{
    // The number of average chunks that fit in the sound: 10 s with chunks of 0.5 s allow a
    // scatter of up to 20.
    const float limit = c.Length / c.P(1);
    const QString fault = "SCATTER: value is too high.";
    c.Note(!(c.P(2) > limit), fault + "\nMust be less than: " + Figure(limit) + " (Infile_length/Avelen)", fault);
}

// ---- Spectra

void ChannelsWithinBand(RuleCheck& c)
{
    const double bandwidth = c.Page.Setup.Analysis.ChannelBandwidth();
    // The order is checked first, because a reversed band would give a negative channel count
    // below.
    if (!c.Error(c.P(2) < c.P(3), "Low Freq must be < High Freq."))
        return;
    // Without a usable bandwidth the division below has no meaning, so the figure is shown and the
    // rule ends without judging the channels.
    if (bandwidth <= 0) {
        c.Page.Voice.Boxes.Note(General(bandwidth, 8));
        return;
    }
    // A band from 1000 to 3000 Hz with channels 100 Hz wide holds 20, so parameter 4 must stay
    // below 20.
    const double channels = (c.P(3) - c.P(2)) / bandwidth;
    c.Error(c.P(4) < channels, "For this bandwidth, SPECCHANS should be less than " +
                                   QString::number(Truncated(channels) - 1) + " channels");
}

/// The highest split frequency that leaves room for a downward transposition.
float SplitLimit(float semitones)
{
    // The base rises in steps as the transposition gets deeper, which softens the drop of 1000 Hz
    // per semitone. At -5 the limit is -5000 + 21500 = 16500, and at -12, which falls in the step
    // down to -13.5, it is -12000 + 23000 = 11000.
    const float base = semitones >= -8.5F   ? 21500
                       : semitones > -10.5F ? 22000
                       : semitones > -12    ? 22500
                       : semitones > -13.5F ? 23000
                       : semitones > -14.5F ? 23500
                                            : 24000;
    return semitones * 1000 + base;
}

// Offers a correction and never refuses: a no leaves the value as it is and the chain goes on. It
// stands after the rule that parameter 2 is negative, so the limit is worked out only for downward
// shifts.
void OfferLowerSplit(RuleCheck& c)
{
    // A steep transposition would put the limit below the lowest split that the program takes.
    const float lowest = float(ToReal(c.Page.Entry(1).Low).value_or(0));
    // At -24 semitones the formula gives 0, so the parameter's own Low takes over if it is above
    // that.
    const float limit = std::max(SplitLimit(c.P(2)), lowest);
    if (c.HasNumber(1) && c.HasNumber(2) && c.P(1) > limit &&
        c.Page.Voice.Ask("Value for Freq.Split may be too high.\nAllow a lower value?"))
        c.Page.SetValue(1, General(limit, 6));
}

/// The program's own range check lets such a split through, and then it crashes.
void OctaveSplitFits(RuleCheck& c)
{
    // At a sample rate of 44100 the limit is 11025 Hz.
    const double limit = c.Page.Setup.Analysis.SampleRate / 4.0;
    const ParamState& split = c.Page.Param(1);
    // For a file the search starts at 0 and the loop below raises it to the largest value found,
    // since one high point anywhere is enough to break the limit.
    double highest = split.TakesFile ? 0 : TextToFloat(split.Value);
    if (split.TakesFile) {
        // Only the part after the time is looked at, and text that is not a number counts as 0.
        for (const QString& line : LinesOf(c.Page.ResolveDatafilePath(split.Datafile.trimmed())))
            highest = std::max(highest, TextToFloat(SplitDataLine(line).Rest));
    }
    // With no sample rate known the limit is 0, and the rule passes rather than refusing every
    // frequency.
    c.Error(limit <= 0 || highest <= limit,
            "In this mode the split frequency must not be above " + General(limit, 7) +
                " Hz,\na quarter of the sample rate.",
            kAsMessage);
}

// The high cut is taken to be the parameter right after the low one, so passing 5 compares 5 with
// 6. Equal values are refused.
void CutsInOrder(RuleCheck& c, int low)
{
    c.Error(c.P(low) < c.P(low + 1),
            QString("Param %1 (LOWCUT) must be less than Param %2 (HIGHCUT),even if not set").arg(low).arg(low + 1),
            "low cut must be less than high cut)");
}

void FirstInputNoLonger(RuleCheck& c)
{
    const FormSetup& setup = c.Page.Setup;
    // Nothing is asked while the second length is unknown or when a cell is being edited again.
    // Otherwise the user may still go on with a longer first input.
    c.Question(setup.Infile2Length.isEmpty() || setup.ReEditCell ||
                   c.ExactLength <= float(TextToFloat(setup.Infile2Length)),
               "WARNING: Infile 1 must not be longer than Infile 2\nProceed or not?", {}, kPagePlace);
}

void GroupFitsTimescale(RuleCheck& c)
{
    // Compares how far along the two sliders stand, not their values, since the parameters have
    // different scales. Positions 20 of 100 and 30 of 100 give 0.2 < 0.3 and bring up the
    // question.
    const auto share = [&](int param) { return double(c.Page.Param(param).Position) / c.Page.Entry(param).SliderMax; };
    c.Question(!c.On(1) || !c.On(2) || !(share(1) < share(2)), "Group size may too big for timescale.\nProceed?",
               "Warning: Group size may too big for timescale.");
}

// ---- Rates, channels and devices

/// The rates that the synthesis programs write.
void UsualSampleRate(RuleCheck& c, int param)
{
    c.Error(c.IsAmong(param, {16000, 22050, 24000, 32000, 44100, 48000, 88200, 96000}), "Invalid Sample Rate",
            "Message: In valid Sample Rate.");
}

void KnownDevice(RuleCheck& c)
{
    const FormSetup& setup = c.Page.Setup;
    // A device parameter that is off needs no check against the list.
    if (!c.On(1))
        return;
    // Both limits are inclusive: with devices 0 to 3, 0 and 3 pass and 4 is too high.
    c.Error(c.P(1) >= float(setup.FirstDevice),
            "Device number is too low; min. is " + QString::number(setup.FirstDevice),
            "Message: Device number too low.");
    // Until the devices have been listed there is no upper limit to hold the user to.
    c.Error(setup.LastDevice < 1 || !(c.P(1) > float(setup.LastDevice)),
            "Device number is too high: max. is " + QString::number(setup.LastDevice),
            "Message: Device number too high.");
}

// The parameter number is a template argument so that each use is a plain function that fits into
// the rule table, where a capturing lambda could not go.
template <int Param>
void SelectionChannels(RuleCheck& c)
{
    // Applies only when a selection is processed; for a whole file the rule passes with any number
    // of channels.
    c.Error(!c.Page.Setup.UseLoopPoints || c.IsAmong(Param, {2, 4}),
            "OUTCHANS: Process Selection currently supports only 2 or 4 output channels.");
}

bool IsEven(float value)
{
    // A fraction is not even either: 2.5 leaves 0.5. Zero counts as even.
    return std::fmod(value, 2.0F) == 0;
}

bool HasSecondInput(const RuleCheck& c)
{
    return !c.Page.Setup.Infile2.trimmed().isEmpty();
}

// clang-format off
/// Every rule that is broken gets its box.
constexpr Rule kRules[] = {
    {"196", "2", [](RuleCheck& c) { c.Note(c.TakesFile(1), "Scaled Pan mode: Pan must be time-varying.", kAsShown); }},
    {"206, 208, 209, 212, 2061", "2-20", [](RuleCheck& c) { if (c.Number(2)) c.Number(4); }},
    {"207, 211, 228", "2-20", [](RuleCheck& c) { c.Number(2); }},
    {"206, 209, 2061", "1", [](RuleCheck& c) { SpliceBeforeStart(c, 5); SpliceAfterEnd(c, 3, 5); }},
    {"211, 212, 2111", "1", [](RuleCheck& c) { SpliceBeforeStart(c, 3); }},
    {"212", "1", [](RuleCheck& c) { SpliceAfterEnd(c, 2, 3); }},
    {"207", "1", SplicesAroundCutPoint},
    {"120", kAnyMode, LoopWithinSound},
    {"123", kAnyMode, SegmentWithinSound},
    {"158", "1, 4", [](RuleCheck& c) {
        // The sum may equal the end but not pass it: a start of 1 needs an end of about 1.006 or
        // more.
        c.Error(c.P(1) + 0.006F <= c.P(2), "START too near END: Min. difference .006 sec",
                "Message: START too near END: Minimum difference .006 sec"); }},
    {"1971", "1", StopWellAfterStart},

    {"463", kAnyMode, [](RuleCheck& c) {
        c.Error(c.P(3) < c.P(2), "Parameter 3 FOLDS must be less than Parameter 2 CHANNELS",
                "Folds parameter must be less than number of Channels)"); }},
    {"464", kAnyMode, ChannelsWithinBand},
    {"467", "6", [](RuleCheck& c) {
        // Tests only that something was entered in the file field; the formant numbers themselves
        // are not looked at.
        c.Error(!c.Page.Param(6).Datafile.isEmpty(), "SUPPRESS: Enter number(s) of formant(s) to suppress"); }},
    {"4672", "2", [](RuleCheck& c) { c.Error(c.P(1) >= 10 && c.P(2) >= 10, "MOVE TO: Minimum Freq. value is 10Hz."); }},
    {"4674, 4678", kAnyMode, [](RuleCheck& c) {
        c.Error(c.P(6) < c.P(7), "Param 6 (LOWFREQ) must be less than Param 7 (HIGHFREQ),even if not set",
                "low freq must be less than high freq)"); }},
    {"4675, 4676", kAnyMode, [](RuleCheck& c) { CutsInOrder(c, 5); }},
    {"4677", kAnyMode, [](RuleCheck& c) { CutsInOrder(c, 4); }},

    {"237-239, 2372, 2394, 2395, 2397", kAnyMode, [](RuleCheck& c) { UsualSampleRate(c, 1); }},
    {"2381, 2391", kAnyMode, [](RuleCheck& c) { UsualSampleRate(c, 3); }},
    {"2392, 2393", kAnyMode, [](RuleCheck& c) { UsualSampleRate(c, 2); }},
    {"2396", kAnyMode, [](RuleCheck& c) { if (c.On(9)) UsualSampleRate(c, 9); }},
    {"2393", kAnyMode, [](RuleCheck& c) {
        // A duration of 10 needs a rate below 5; exactly 5 is refused.
        c.Error(c.P(3) / 2 > c.P(7), "Param 7 RATE must be less than half Param 3 DURATION.",
                "Param. 7 Rate must be less than half Param. 3 Duration."); }},
    {"306, 314", kAnyMode, KnownDevice},
    {"2216", "2-20", [](RuleCheck& c) { c.Error(c.P(4) != c.P(5), "Left and Right channels must be different."); }},
    {"2772", kAnyMode, [](RuleCheck& c) {
        // The limit depends on the other parameter: with 400 in parameter 3, parameter 4 must be
        // below 100.
        c.Error(c.P(4) < c.P(3) / 4,
                "PULSE value is too large for given FREQ.\nIt should be less than: " + Figure(c.P(3) / 4)); }},
    {"2778, 2779", kAnyMode, [](RuleCheck& c) { c.Error(c.P(8) <= c.P(7), "Value for PART is larger than DIV."); }},
    {"199", "7", [](RuleCheck& c) {
        c.Error(HasSecondInput(c), "MULTI-GRAIN (CDP \"SAUSAGE\"): This mode requires more than 1 Infile"); }},
    {"2183", "2", [](RuleCheck& c) {
        // The list ends at 16, so 20 is refused. When a selection is processed, the later rule for
        // 2 or 4 channels applies as well, which leaves only 4.
        c.Error(c.IsAmong(2, {4, 8, 12, 16}), "In Mode 2, OutChans must be a multiple of 4.",
                "Message: In Mode 2, Output Chans must be a multiple of 4."); }},

    {"313, 323, 324, 1964, 1965, 1967-1969, 1992, 2151, 2215, 2218", kAnyMode, SelectionChannels<1>},
    {"2158, 2183, 2776, 2820, 2821", kAnyMode, SelectionChannels<2>},
    {"312, 1242, 2750, 2751", kAnyMode, SelectionChannels<3>},
    {"2216", "2", SelectionChannels<3>},
    {"1942, 2752", kAnyMode, SelectionChannels<4>},
    {"1983", kAnyMode, SelectionChannels<5>},
    {"1193", kAnyMode, SelectionChannels<9>},
    {"1223", kAnyMode, SelectionChannels<10>},
    {"1241", kAnyMode, SelectionChannels<18>},

    // The programs accept these, and then crash or never end.
    {"12", "1, 3", OctaveSplitFits},
    {"1193", kAnyMode, [](RuleCheck& c) {
        // The fraction is cut off before the comparison, so 2.7 counts as 2 and is refused.
        c.Error(std::trunc(c.P(9)) != 2, "This process needs 3 or more output channels.", kAsMessage); }},
    {"1242", "2", [](RuleCheck& c) { c.Error(HasSecondInput(c), "This mode requires more than 1 Infile", kAsMessage); }},
};

/// Each of a process's rules relies on those before it, so the first that is broken ends them.
constexpr Rule kChainedRules[] = {
    {"12", "4", [](RuleCheck& c) {
        // The same process judges the sign of parameter 2 by mode: zero or more here in mode 4,
        // strictly below zero in mode 5.
        c.Note(c.P(2) >= 0, "For pitch-shift up, use positive value for TRANSPOSE.", kAsShown); }},
    {"12", "5", [](RuleCheck& c) { c.Note(c.P(2) < 0, "For pitch-shift down, use negative value for TRANSPOSE."); }},
    {"12", "5", OfferLowerSplit},
    {"20", "6, 8", [](RuleCheck& c) { c.Note(c.P(1) != 4, "Waveform 4 UPRAMP not suitable Modes 6 or 8", kAsShown); }},
    {"24, 54", kAnyMode, [](RuleCheck& c) {
        // From 0.8 upwards the user is asked and may go on, so this is a warning rather than a
        // limit.
        c.Question(c.P(1) < 0.8F, "High values of DECAY can generate very long files.\nCONTINUE?"); }},
    {"55", kAnyMode, [](RuleCheck& c) { c.Note(IsEven(c.P(1)), "Parameter 1 GRPDIV must be a multiple of 2", kAsShown); }},
    {"93", kAnyMode, GroupFitsTimescale},
    {"119, 121, 157, 1193, 2012", kAnyMode, [](RuleCheck& c) { if (c.Number(1) && c.Number(2)) c.Number(3); }},
    {"119, 1193", "1", [](RuleCheck& c) {
        // Relies on the rule above it, which asks for numbers in the first three parameters.
        c.Note(c.P(3) > c.Length, "Duration must be greater than original file-length", kAsMessage); }},
    {"119, 1193", "1", ZigsWithinSpan},
    {"120", kAnyMode, [](RuleCheck& c) {
        // Both values are in the same unit, so a loop of 100 allows a splice just under 50.
        c.Note(c.P(7) < c.P(4) / 2, "Splice must be less than 1/2 Looplength",
               "Parameter 2 Splice must be less than 1/2 Looplength"); }},
    {"121", "1", [](RuleCheck& c) {
        c.Note(c.P(2) > c.P(1), "MAXSEG must be greater than MINSEG", "Message: Maxseg must be greater than Minseg"); }},
    {"121", "2", [](RuleCheck& c) {
        // A sound of 10 s with segments of at least 0.5 s gives 20, and a scatter of exactly 20
        // still passes.
        const float limit = c.Length / c.P(1);
        c.Note(c.P(3) <= limit, "SCATTER must be <=Filelength/MINSEG: " + Figure(limit), kAsMessage); }},
    {"157", kAnyMode, [](RuleCheck& c) {
        // The two fades may meet but not overlap: 4 and 6 pass in a sound of 10 s, 5 and 6 do not.
        c.Note(c.P(1) + c.P(2) <= c.Length, "Fade IN+ Fade OUT exceed Filelength", kAsMessage); }},
    {"198", "3-20", [](RuleCheck& c) {
        // A file left in a parameter that this mode hides is ignored.
        c.Note(!c.TakesFile(4) || !c.Page.Param(4).Shown, "Time-varying FEEDBACK is not permitted in this Mode", kAsShown); }},
    {"198", kAnyMode, [](RuleCheck& c) {
        // Strong negative feedback counts too: -0.95 brings up the question just as 0.95 does.
        c.Question(std::abs(c.P(4)) < 0.9F, "Extreme values of FEEDBACK can generate very long files.\nCONTINUE?"); }},
    {"251", "2", [](RuleCheck& c) { c.Note(c.P(1) >= 1, "TIMESTRETCH range in Mode 2 is 1.0 to 10.0", kAsShown); }},
    {"323", kAnyMode, [](RuleCheck& c) { c.Note(IsEven(c.P(1)), "Number of channels must be a multiple of 2.", kAsShown); }},
    {"462", kAnyMode, FirstInputNoLonger},
    {"1194", kAnyMode, SpliceWithinCycle},
    {"1242", kAnyMode, [](RuleCheck& c) {
        // A type of 0 passes with any number of channels, and any other positive type needs
        // exactly 8.
        c.Note(c.P(7) <= 0 || c.P(3) == 8, "If OUTCHANS not 8, SPACETYPE must be 0.", kAsShown); }},
    {"2012", kAnyMode, [](RuleCheck& c) { c.Note(c.P(2) <= c.Length / 2, "Max. chunk size is File-length/2", kAsMessage); }},
    {"2017", "1", [](RuleCheck& c) {
        const QString advice = "Please select Mode 2 for stereo/multichannel input.";
        // Together with the mode 2 rule below, this sends the user to the mode that suits the
        // input. A channel count of 0 passes in both, so neither mode is refused for it.
        c.Note(c.Page.Setup.InChannels <= 1, advice + "\nThis mode is for MONO input only.", advice); }},
    {"2017", "2", [](RuleCheck& c) {
        const QString advice = "Please select Mode 1 for mono input.";
        c.Note(c.Page.Setup.InChannels != 1, advice + "\nThis mode is for stereo/multichannel input only.", advice); }},
    {"2132", kAnyMode, ScatterWithinChunks},
    {"2182", "3", [](RuleCheck& c) { c.Note(c.P(4) <= c.P(3), "OFF is greater than ON. Must be less or equal.", kAsShown); }},
    {"2182", "3", [](RuleCheck& c) {
        // With the default splice of 15 the minimum must be above 30. The rule applies only while
        // parameter 6 is on.
        c.Note(!c.On(6) || 2 * c.POr(5, kDefaultSpliceMs) < c.P(6), "MIN must be greater then 2 x SPLICE",
               "MIN must be greater then 2 times SPLICE"); }},
    {"2372", "2", [](RuleCheck& c) { c.Page.SetOption(1, true); }},
    {"2393", kAnyMode, [](RuleCheck& c) {
        // The fallback of 0 lets the rule pass when parameter 13 gives no value of its own.
        c.Note(c.POr(13, 0) <= 0 || c.P(5) == 8, "If OUTCHANS not 8, SPACETYPE must be 0.", kAsShown); }},
    {"2752", kAnyMode, [](RuleCheck& c) {
        // fmod keeps the sign of its first operand, so -3 leaves -1; taking the absolute value
        // catches odd numbers on both sides of zero.
        c.Note(std::abs(std::fmod(c.P(5), 2.0F)) != 1, "Parameter 5 SUBDIV must be a multiple of 2.", kAsShown); }},
    {"2753", kAnyMode, [](RuleCheck& c) {
        c.Note(!(c.P(4) < c.P(2)), "SHRINK must not be greater than CONTRACT.",
               "Message: Shrink must not be greater than Contract"); }},
    {"2760, 2761", kAnyMode, [](RuleCheck& c) {
        // Changes the page instead of judging it: a parameter set to take a file, but without one,
        // gets "0" as its entry, and nothing is refused.
        if (c.TakesFile(3) && c.Page.Param(3).Datafile.isEmpty()) c.Page.SetDatafile(3, "0"); }},
    {"2776", kAnyMode, [](RuleCheck& c) {
        // Strictly less: with 8 channels the highest type that passes is below 8.
        c.Note(!(c.P(5) >= c.P(2)), "Param. 5 TYPE must be less than output CHANS.",
               "Parameter 5 TYPE must be less than output CHANS "); }},
    {"2831", kAnyMode, [](RuleCheck& c) {
        c.Note(!(c.P(2) + c.P(3) > c.Length), "Sum of DUR1 and DUR2 must be less than file-length"); }},
};
// clang-format on

bool Holds(const Rule& rule, Page& page)
{
    // A rule meant for another process or mode counts as kept. The chain depends on this, since
    // such rules must not end it.
    if (!rule.Processes.Contains(page.ProcessNo()) || !rule.Modes.Contains(page.Mode()))
        return true;
    // Each rule gets a fresh RuleCheck, so a refusal in one does not make the next one fail.
    RuleCheck check(page);
    rule.Check(check);
    return !check.Refused();
}

} // namespace

// False when any part refuses. The ordered pairs and the chain run even after a failure in the
// first table, so the user can meet several boxes in one pass.
bool CheckProcessRules(Page& page)
{
    bool passed = true;
    // The call stands to the right of &=, so it is made for each rule whatever came before.
    for (const Rule& rule : kRules)
        passed &= Holds(rule, page);
    passed &= CheckOrderedPairs(page);
    // all_of stops at the first false, which keeps a later rule from dividing by or comparing
    // values that an earlier one has just refused.
    passed &= std::ranges::all_of(kChainedRules, [&](const Rule& rule) { return Holds(rule, page); });
    return passed;
}

} // namespace kv
