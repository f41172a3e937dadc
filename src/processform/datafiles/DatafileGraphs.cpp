/*
 * Opens the graph editor on the data of the page's current parameter, or on the input file when
 * that is itself breakpoint data. The tables below, keyed by process and parameter number, decide
 * what may be drawn, on which axes and whether a sound plays along. For a parameter, the panel's
 * text is first written to a scratch file, which is what the editor gets. Only a graph that was
 * saved puts a new file name on the page; otherwise the current one is loaded again.
 */
#include "processform/datafiles/DatafileGraphs.h"

#include "platform/audio/SoundFile.h"
#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"
#include "platform/text/Text.h"
#include "processform/description/NumberSets.h"
#include "processform/page/DatafileNames.h"
#include "processform/validation/TimeData.h"
#include "workspace/processes/ProcessNumbers.h"

#include <cmath>

namespace kv {
namespace {

// A row covers each of its processes combined with each of its parameters, so a process whose
// parameters differ from its neighbours' needs a row of its own.
struct ParamsOf {
    ProcessSet Processes;
    ParamSet Params;

    bool Hold(int process, int param) const { return Processes.Contains(process) && Params.Contains(param); }
};

// Process 191 stands in two rows: its parameters 1 and 2 are both refused, while 2142 is refused
// for parameter 2 alone.
constexpr ParamsOf kNeverDrawn[] = {
    {"18, 28, 91, 124-137, 191, 214, 430, 1201, 1202, 1241-1243, 2141, 2373", "1"},
    {"191, 2142", "2"},
    {"269", "3, 4"},
};

constexpr ParamsOf kFilterBands{"190, 193, 269", "1, 2"};
// A subset of kFilterBands: parameter 2 of these processes meets the rules of both.
constexpr ParamsOf kFilterPitches{"190, 193, 269", "2"};
constexpr ParamsOf kHarmonicNumbers{"258", "1"};

/// Data whose X is not time.
struct OwnXAxis {
    ParamsOf Of;
    double Low, High;
    int Decimals;
};

// ScaleFor walks the whole table, so if two rows held the same parameter the later one would win.
// CheckBreakpointData uses it too, to leave out the comparison with the sound's length.
constexpr OwnXAxis kOwnXAxes[] = {
    {{"18", "2"}, 100, 12000, 1},          {{"107, 1051", "1"}, 0, 1024, 0}, {{"144", "1"}, 0, 48, 2},
    {{"190, 193, 269", "1"}, 0, 14700, 0}, {kFilterPitches, 0, 127, 0},      {kHarmonicNumbers, 2, 256, 0},
    {{"424, 4241", "1"}, 0, 96, 2},
};

struct InfileAxis {
    ProcessSet Processes;
    YSign Sign;
    double Low, High;
};

// Processes without a row get a Y axis fitted to the input file.
constexpr InfileAxis kInfileAxes[] = {
    {"156, 1514, 1517, 1561-1563", YSign::Plain, 0, 1},
    {"196", YSign::AroundZero, -1, 1},
    {"1516, 1518", YSign::Plain, -100, 0},
};

// For these the last time may lie beyond the sound's length; their times must still increase.
constexpr ProcessSet kSkipFinalTimeCheck{"150, 163, 237-239, 431, 1501, 2371-2374, 2381, 2391-2398, 2762"};
constexpr ProcessSet kWithoutSound{"150, 1501, 1502"};
// The pairs of these processes do not run over time; parameter 1 has its own X axis in kOwnXAxes.
constexpr ProcessSet kIntervalMaps{"424, 4241"};
constexpr ParamsOf kUntimedColumn{"172", "2"};

// Slider types that stand for data over time: on a plain scale, and around a middle value.
constexpr int kTimedPlain = 3;
constexpr int kTimedSigned = 4;
constexpr double kLengthWhenUnknown = 1000;

/// These kinds hold a bare list of values unless the slider type says otherwise.
bool MayBeList(const ParamEntry& entry)
{
    return entry.Kind == ParamKind::NumberOrColumn || entry.Kind == ParamKind::Pairs || entry.Kind == ParamKind::Column;
}

// Decides whether the first column must pass CheckBreakpointData, and whether ScaleFor gives the X
// axis a length in time.
bool HoldsTimes(const ParamEntry& entry)
{
    return entry.Kind == ParamKind::NumberOrBreakpoints || entry.Kind == ParamKind::Breakpoints ||
           (MayBeList(entry) && (entry.SliderType == kTimedPlain || entry.SliderType == kTimedSigned));
}

/// Whether the data runs over the time of the input, so that the sound belongs above its graph.
bool IsGraphable(const Page& page, int param)
{
    const int process = page.ProcessNo();
    if (kWithoutSound.Contains(process))
        return false;
    // Kinds that can hold several sorts of data are settled by slider type or process number; a
    // kind not named here counts as running over time.
    switch (const ParamEntry& entry = page.Entry(param); entry.Kind) {
    case ParamKind::Text:
    case ParamKind::Table:
        return false;
    case ParamKind::NumberOrColumn:
        return !kUntimedColumn.Hold(process, param);
    case ParamKind::Pairs:
        return entry.SliderType == kTimedPlain;
    case ParamKind::NumberOrTable:
        return process == process::ExtractEnvelopeBreakpoints;
    case ParamKind::NumberOrPairs:
        return !kIntervalMaps.Contains(process);
    case ParamKind::Column:
        return entry.SliderType == kTimedSigned;
    default:
        return true;
    }
}

// A two-sided parameter with limits 0 to 1 is drawn around its middle value, one from -1 to 1
// around zero. Otherwise the scale is plain, except for slider types above 3 and for type 1 with a
// negative lower limit.
YSign SignOf(const ParamEntry& entry, double low)
{
    if (entry.TwoSided() || entry.SliderType == kTimedSigned)
        return low >= 0 ? YSign::AroundMid : YSign::AroundZero;
    const bool plain = entry.SliderType <= kTimedPlain && !(entry.SliderType == 1 && low < 0);
    return plain ? YSign::Plain : YSign::AroundZero;
}

} // namespace

void DatafileGraphs::OpenGraphEditor()
{
    if (!MayDraw())
        return;
    const int param = m_data.Param();
    const bool hasData = !m_data.Lines().isEmpty();
    // ScaleFor may ask the user questions, and it sets the envelope length on which the rest of
    // the page's data relies, so it is called once per graph.
    GraphRequest request{.Scale = ScaleFor(param), .ProcessNo = m_page.ProcessNo(), .ParamNo = param};
    if (hasData) {
        // Storing comes first because it makes the page name the scratch file; the editor then
        // reads what the panel shows, not an older file. Times are checked only for data that has
        // them.
        if (!m_data.StoreDatafileChanges() || (HoldsTimes(m_page.Entry(param)) && !CheckBreakpointData()))
            return;
        const std::optional<LoadMode> mode = ChooseGraphDisplay(param);
        if (!mode)
            return;
        request.Load = *mode;
    }
    // Reading and saving use the same scratch file, so a file of the user's that was loaded in the
    // panel is not written to here.
    request.EditFile = request.SaveFile = m_data.ScratchFile();
    if (IsOneOf(m_page.ProcessNo(), {process::CreateEnvelopeFile, process::EditEnvelope}))
        request.EnvelopeFile = DrawnEnvelopeFile(m_page);
    if (IsGraphable(m_page, param)) {
        // A preview in the player is what the user last heard, and what the curve is drawn against.
        request.WavFile = m_page.LoadedSound.isEmpty() ? m_page.Setup.PlayerFile : m_page.LoadedSound;
        PlayWhileGraphing(request);
    }

    const GraphResult result = Show(
        request, {"DATA ERROR: Cannot draw graph\nEITHER data not numerical OR X < previous X",
                  "Message: DATA ERROR. Cannot draw graph. Either data is not numerical OR X less than previous X"});
    // The two names differ only when PlayWhileGraphing made a slowed copy, so the user's own sound
    // is never erased.
    if (request.PlayFile != request.WavFile)
        EraseFile(request.PlayFile);
    // Even without a save the file is read again into the panel and the preview is marked as out
    // of date.
    m_data.UseFile(result.Saved ? result.EditFile : m_data.CurrentDatafile());
}

void DatafileGraphs::PlayWhileGraphing(GraphRequest& request) const
{
    constexpr double kLeastPlayingSeconds = 20;
    // CDP slows a sound no further than to a speed of 0.00383.
    constexpr double kMostSlowing = 250;
    // The unslowed sound is the fallback when its length is unknown, it is long enough, or no
    // slowed copy can be made.
    request.PlayFile = request.WavFile;
    const std::optional<SoundFile> sound = SoundFile::Open(request.WavFile);
    const double seconds = sound ? sound->Format().Seconds() : 0;
    if (seconds <= 0 || seconds >= kLeastPlayingSeconds || !SlowedCopy)
        return;
    // A sound of 4 seconds gets a factor of 5 and plays for 20. One of 0.05 seconds would need
    // 400, is held to 250 and plays for 12.5.
    const double factor = std::min(kLeastPlayingSeconds / seconds, kMostSlowing);
    if (const std::optional<QString> slowed = SlowedCopy(request.WavFile, factor)) {
        request.PlayFile = *slowed;
        // Set only together with the slowed file, as it relates playing time to the sound's real
        // time.
        request.WavTimeFactor = factor;
    }
}

bool DatafileGraphs::MayDraw()
{
    if (!m_data.HasCurrentParam())
        return false;
    const int param = m_data.Param();
    const ParamKind kind = m_page.Entry(param).Kind;
    // The question is whether to abort, so Yes refuses the graph and any other answer goes on to
    // the checks below.
    if ((kind == ParamKind::Text || kind == ParamKind::Table || kind == ParamKind::NumberOrTable) &&
        m_dialogs.Ask(BoxKind::Warning, "Cannot normally graph this type of datafile.\nAbort attempt?",
                      Buttons::YesNo) == Answer::Yes)
        return false;
    const auto forbids = [&](const ParamsOf& rule) { return rule.Hold(m_page.ProcessNo(), param); };
    // Exactly one line is refused, as a single point makes no curve. An empty panel passes, since
    // a new graph can be drawn from nothing.
    if (m_data.Lines().size() != 1 && std::ranges::none_of(kNeverDrawn, forbids))
        return true;
    m_page.Voice.Tell(BoxKind::Error, "Data not suitable for Graph Editor", kPagePlace);
    return false;
}

GraphScale DatafileGraphs::ScaleFor(int param)
{
    constexpr double kDefaultEnvelopeLength = 10;
    const int process = m_page.ProcessNo();
    const ParamEntry& entry = m_page.Entry(param);
    // Must come before the first call of Length() below, which returns EnvelopeLength for these
    // processes. Any answer that is not a number above 0 gives 10 seconds.
    if (CreatesEnvelope(process)) {
        const auto answer =
            m_dialogs.InputQuery("ENVELOPE CREATE: HOW LONG?", "Enter length of envelope (seconds)", {});
        const double length = ToReal(answer.value_or(QString())).value_or(0);
        m_data.EnvelopeLength = length > 0 ? length : kDefaultEnvelopeLength;
    }

    GraphScale scale;
    // A known length is used as it is. Without one the axis ends at 1 when the process has a
    // length parameter, and at 1000 when it has none.
    scale.XHigh = m_data.Length() > 0 ? m_data.Length() : LengthParamOf(process) != 0 ? 1 : kLengthWhenUnknown;
    if (MayBeList(entry) && !HoldsTimes(entry) && LengthParamOf(process) == 0 && !CreatesEnvelope(process))
        scale.XHigh = 0;
    // A matching row replaces the whole scale, so this has to stay after the time-based XHigh and
    // before the adjustments and the Y axis, which would otherwise be lost.
    for (const OwnXAxis& axis : kOwnXAxes) {
        if (axis.Of.Hold(process, param))
            scale = {.XLow = axis.Low, .XHigh = axis.High, .XDecimals = axis.Decimals};
    }
    // In mode 2 the table's axis of whole numbers from 2 to 256 becomes 1 to 256 with two
    // decimals.
    if (kHarmonicNumbers.Hold(process, param) && m_page.Mode() == 2) {
        scale.XLow = 1;
        scale.XDecimals = 2;
    }
    if (kFilterPitches.Hold(process, param) &&
        m_dialogs.Confirm("Do you want to use microtonal MIDI values?", Buttons::YesNo, kPagePlace))
        scale.XDecimals = 2;
    SetYAxis(scale, entry);
    return scale;
}

void DatafileGraphs::SetYAxis(GraphScale& scale, const ParamEntry& entry) const
{
    // Only a description file edited by hand holds such a limit; the graph is drawn all the same.
    for (const QString* limit : {&entry.Low, &entry.Reference, &entry.High}) {
        if (!ToReal(*limit))
            m_dialogs.Error("Internal Error: conversion from Text to Float");
    }
    // A limit that is not a number counts as 0. YLow has to be set before SignOf and the slider
    // test below, which both read it.
    scale.YLow = ToReal(entry.Low).value_or(0);
    scale.YMid = ToReal(entry.Reference).value_or(0);
    scale.YHigh = ToReal(entry.High).value_or(0);
    scale.YDecimals = std::min(entry.Decimals, kMaxGraphDecimals);
    scale.Sign = SignOf(entry, scale.YLow);
    scale.SliderMin = entry.SliderMin;
    scale.SliderMax = entry.SliderMax;

    // Where the limit lies far beyond the useful values, the axis ends with the slider, or with the data.
    if (std::optional<double> top = ToReal(entry.SliderHigh); top > scale.YLow) {
        // Skipped when SliderHigh is not a number, since an empty optional compares as less than
        // any value. A line with one field is taken as a value, one with more by what follows the
        // first; a line that gives no number leaves the top unchanged.
        for (const QString& line : m_data.Lines()) {
            const SplitLine fields = SplitDataLine(line);
            const double value = ToReal(fields.Rest.isEmpty() ? fields.First : fields.Rest).value_or(*top);
            top = value > *top ? std::ceil(value) : *top;
        }
        // With a limit of 1000, a slider top of 10 and a largest value of 12.3, the axis ends at
        // 13. A limit already below that stays.
        scale.YHigh = std::min(scale.YHigh, *top);
    }
}

bool DatafileGraphs::CheckBreakpointData()
{
    const QStringList lines = m_data.Lines();
    std::optional<double> previous;
    for (int i = 0; i < lines.size(); ++i) {
        // Lines whose first field is not a number are passed over, but still count in the line
        // number of the message.
        const std::optional<double> time = ToReal(SplitDataLine(lines[i]).First);
        if (!time)
            continue;
        if (previous && *time <= *previous) {
            m_dialogs.Error("FAULTY DATA:\n1st-column/time value should increase at line " + QString::number(i + 1),
                            kPageFilePlace);
            return false;
        }
        previous = time;
    }
    const auto isOwnAxis = [&](const OwnXAxis& axis) { return axis.Of.Hold(m_page.ProcessNo(), m_data.Param()); };
    // An unknown length cannot be exceeded, so it passes. Data without a single time passes as
    // well, because an empty `previous` compares as less than the length.
    const double length = DataLength(m_page).value_or(0);
    // An extracted envelope may end a window after its sound.
    if (length <= 0 || previous <= length || kSkipFinalTimeCheck.Contains(m_page.ProcessNo()) ||
        m_page.ProcessNo() == process::EditEnvelope || std::ranges::any_of(kOwnXAxes, isOwnAxis))
        return true;
    m_dialogs.Error("FAULTY DATA:\nFinal time is later than file length.\nConsider rescaling datafile times",
                    kPageFilePlace);
    return false;
}

std::optional<LoadMode> DatafileGraphs::ChooseGraphDisplay(int param)
{
    // Matched to the request's choices by position, so both lists must keep the same order and
    // count.
    constexpr LoadMode kModes[] = {LoadMode::Import, LoadMode::Open, LoadMode::OpenX, LoadMode::Rescale,
                                   LoadMode::NewGraph};
    ChoiceRequest request{.Caption = "GRAPH EDIT DISPLAY",
                          .Heading = "Choose Type of Display for Data",
                          .Choices = {{"IMPORT", "IMPORT   - Fit to scale: full X/time and Y/value scales"},
                                      {"OPEN", "  OPEN   - Fit to file: datafile's X/time and Y/value scales"},
                                      {"OPEN X", "OPEN X   - File's X/time scale and full Y/value scale"},
                                      {"RESCALE", "RESCALE  - Rescale X/time values to fit current X/time scale"},
                                      {"NEW GRAPH", {}}},
                          .Place = BoxPlace{450, 160}};
    if (kFilterBands.Hold(m_page.ProcessNo(), param)) {
        // The entry is overwritten, not removed: taking it out would shift the later choices onto
        // the wrong modes.
        request.Choices[1] = {{}, "FIT TO FILE NOT AVAILABLE FOR THIS PARAMETER"};
        request.Choices[3].Explanation = "NOT RECOMMENDED FOR THIS PARAMETER";
    }
    m_page.Status.Help = "GRAPH DATA: Datafile not affected unless data is saved to file.";
    // An answer that matches no button gives no mode, and OpenGraphEditor then stops without
    // opening the editor.
    const auto chosen = std::ranges::find(request.Choices, m_dialogs.Choose(request), &ChoiceRequest::Choice::Button);
    if (chosen == request.Choices.end())
        return std::nullopt;
    return kModes[chosen - request.Choices.begin()];
}

GraphResult DatafileGraphs::Show(const GraphRequest& request, const DataErrorTexts& error)
{
    // An error is told here, but the result still goes back, so callers need only look at Saved.
    GraphResult result = m_editor.ShowGraphEditor(request);
    if (result.DataError)
        m_page.Voice.Tell(BoxKind::Error, error.Shown, error.Spoken);
    return result;
}

bool DatafileGraphs::InfileIsGraphable() const
{
    return m_page.FileTypes().InfileType == FileType::Breakpoint && FileExists(m_page.Setup.Infile);
}

// Works on the input file itself instead of a scratch copy, and leaves the panel's parameter data
// alone.
void DatafileGraphs::EditInfileGraph()
{
    if (!InfileIsGraphable())
        return;
    // A Y axis without extent is fitted to the file.
    GraphRequest request{
        .Scale = {.YHigh = 0}, .Load = LoadMode::Rescale, .DataDecidesSign = true, .EditFile = m_page.Setup.Infile};
    GraphScale& scale = request.Scale;
    scale.XHigh = ToReal(m_page.Setup.InfileLength).value_or(0);
    // The middle is derived from the limits: -100 to 0 gives -50.
    if (const InfileAxis* axis = RowOfProcess(kInfileAxes, m_page.ProcessNo())) {
        scale.Sign = axis->Sign;
        scale.YLow = axis->Low;
        scale.YMid = (axis->Low + axis->High) / 2;
        scale.YHigh = axis->High;
    }
    // A save changes the input, so a preview made from the old curve no longer holds.
    if (Show(request, {"DATA ERROR: Cannot draw graph\nEITHER data not numerical OR X < prev. X",
                       "Message: DATA ERROR: Cannot draw graph. Either data not numerical or X < previous X"})
            .Saved)
        m_page.Preview.Valid = false;
}

} // namespace kv
