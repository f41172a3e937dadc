/*
 * Checks a page's parameters one at a time, before any rule that relates them to each other. A
 * typed value is held against its range, while a data file is read line by line for bad times, bad
 * values and times beyond the length. Most findings end in a question, and the user's answer
 * becomes the result of the check. A file with times that are too long may be rewritten on the
 * way, which also invalidates the preview.
 */
#include "processform/validation/ParamChecks.h"

#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"
#include "platform/text/Text.h"
#include "processform/page/Page.h"
#include "processform/ranges/SliderScale.h"
#include "processform/validation/TimeData.h"
#include "workspace/processes/ProcessNumbers.h"
#include "workspace/processes/ProcessSet.h"

#include <algorithm>

namespace kv {

namespace {

constexpr ProcessSet kTextures{"123-137, 1243"};
// For these processes times beyond the length bring only a warning in the status line.
constexpr ProcessSet kMayOverrun{"150, 431, 1501, 2374, 2381, 2391-2393, 2762"};

QString Naming(const Page& page, int param)
{
    return QString::number(param) + " " + page.ParamCaption(param);
}

bool CheckParamRange(Page& page, int param)
{
    constexpr int kZeroMeansNone = 6; // of ToStereo
    const QString& value = page.Param(param).Value;
    // For this one parameter 0 is accepted even where its range excludes it.
    if (InRange(page.Entry(param), value) ||
        (page.ProcessNo() == process::ToStereo && param == kZeroMeansNone && ToReal(value) == 0.0))
        return true;
    const QString which = "Parameter " + Naming(page, param);
    // A yes counts as passed, so the user can overrule the range.
    return page.Voice.Ask(which + "\nValue (" + value + ") not a number or out of range. Proceed anyway?",
                          "Message: " + which + "Value not a number or out of range. Proceed anyway? Yes or No?");
}

struct DataFindings {
    bool Faulty = false;
    bool TooLong = false;
};

DataFindings Examine(const QStringList& lines, const ParamEntry& entry, TimeType type, double length)
{
    DataFindings findings;
    for (const QString& line : lines) {
        const SplitLine fields = SplitDataLine(line);
        // Blank lines are skipped and are no fault.
        if (fields.First.isEmpty())
            continue;
        // A time that is not a number becomes -1, so the test for negative times below catches it
        // as well.
        const double time = ToReal(fields.First).value_or(-1);
        // Comparing in single precision keeps a difference that only a double can hold from
        // counting as too long.
        findings.TooLong |= float(time) > float(length);
        // Only breakpoint files have their second field checked, and a line with a time alone
        // passes.
        findings.Faulty |=
            time < 0 || (type == TimeType::Breakpoints && !fields.Rest.isEmpty() && !InRange(entry, fields.Rest));
    }
    return findings;
}

bool OfferRescaling(Page& page, int param, const QString& path, double length)
{
    const int process = page.ProcessNo();
    const QString which = "Param." + Naming(page, param);
    const auto excess = [](bool ofOutput) {
        return QString("Time-value exceeds length of ") + (ofOutput ? "proposed Outfile" : "Infile");
    };
    page.Status.Help = "***** WARNING: " + which + " " + excess(kTextures.Contains(process)) + "  *****";
    // Returns before the question, so the file stays as it is and the warning above is all that
    // happens.
    if (kMayOverrun.Contains(process))
        return true;

    const bool ofOutput = LengthParamOf(process) != 0;
    if (!page.Voice.Ask(which + "\n" + excess(ofOutput) + ".\nRe-scale the datafile?",
                        (ofOutput ? "Message: " : "") + which + excess(ofOutput) +
                            ".Re-scale the datafile? Yes or No?"))
        return false;
    // The file is replaced in place, with its own lines as the source. If it cannot be written,
    // the offer counts as not taken up.
    if (!page.Voice.Boxes.Check(
            WriteLines(path, ScaleDataTimes(LinesOf(path), DatafileTimeType(page, param), length, length))))
        return false;
    // An earlier preview was made from the old times and no longer matches the file.
    page.Preview.Valid = false;
    emit page.DatafileRewritten(param);
    return true;
}

bool CheckParamDatafile(Page& page, int param)
{
    const TimeType type = DatafileTimeType(page, param);
    if (type == TimeType::None)
        return true;
    const QString path = page.ResolveDatafilePath(page.Param(param).Datafile.trimmed());
    if (!FileExists(path)) {
        // The question is whether to cancel, so the answer is negated: yes means that the check
        // fails.
        return !page.Voice.Ask("Data file: " + path + " does not exist.\nCancel Process?",
                               "Message: Data File: " + path + " does not exist. Cancel Process? Yes or No?");
    }
    const auto length = DataLength(page);
    if (!length)
        return true;

    // A process without an input has nothing that times could outlast, or be scaled to.
    const DataFindings findings = Examine(LinesOf(path), page.Entry(param), type, *length);
    // Evaluated from left to right, the offer appears only when a time is too long and there is a
    // positive length to scale to.
    const bool fits = !findings.TooLong || *length <= 0 || OfferRescaling(page, param, path, *length);
    const QString question =
        "Parameter " + Naming(page, param) + "\nValue in datafile not a number or out of range. Proceed anyway?";
    // Declining the rescaling leads to this question instead of ending the check. After a
    // successful rescaling it is asked only if the file had faults too.
    return (fits && !findings.Faulty) || page.Voice.Ask(question, question + " Yes or No?");
}

} // namespace

bool CheckParamValues(Page& page)
{
    bool passed = true;
    // The bypass switch is read before each parameter. Once it is on, the remaining ones are
    // skipped and the result so far stands.
    for (int param = 1; param <= page.Description().ParamCount() && !page.Switches.BypassChecks(); ++param) {
        if (page.Param(param).InUse())
            passed &= page.Param(param).TakesFile ? CheckParamDatafile(page, param) : CheckParamRange(page, param);
    }
    return passed;
}

// Unlike the range checks this one cannot be bypassed or overruled, and it stops at the first bad
// text.
bool CheckPassableTexts(Page& page)
{
    for (int param = 1; param <= page.Description().ParamCount(); ++param) {
        const ParamState& state = page.Param(param);
        // Trimming comes first, so a line break at either end does not count; one in the middle
        // does.
        if (state.Listed &&
            std::ranges::any_of(state.Text().trimmed(), [](QChar c) { return c == '"' || c == '\n' || c == '\r'; })) {
            page.Voice.Tell(BoxKind::Error, "Parameter " + Naming(page, param) +
                                                "\nA value cannot hold a double quote or a line break.");
            return false;
        }
    }
    return true;
}

} // namespace kv
