/*
 * Works out what the times in a parameter's data file mean and how long they should run, and
 * rescales them. Two tables keyed by process number supply the type and the length parameter.
 * ScaleDataTimes works only on its arguments, reading each line through SplitDataLine.
 */
#include "processform/validation/TimeData.h"

#include "platform/text/Text.h"
#include "processform/page/Page.h"
#include "workspace/processes/ProcessSet.h"

#include <algorithm>

namespace kv {

namespace {

using KindSet = ProcessSet;

struct TimeRule {
    KindSet Kinds;
    int Param;
    ProcessSet Processes;
    TimeType Type;
    bool FirstModeOnly = false;
};

// Kinds holds ParamKind values as numbers. A row applies when kind, parameter and process all
// match, and the first such row decides. Process 2182 stands in two rows: kind 3 at parameter 2
// gives Times, kind 5 at parameter 1 gives Breakpoints.
constexpr TimeRule kTimeRules[] = {
    {"3, 9", 1, "147, 270, 1091, 1101, 1121, 1161, 1203, 2062, 2102, 2142, 2754, 2772, 2775, 2779, 2800",
     TimeType::Times},
    {"3, 9", 2, "1102, 2182, 2777", TimeType::Times},
    {"3, 9", 4, "2724", TimeType::Times},
    {"3, 9", 6, "119, 1193", TimeType::Times},
    {"3, 9", 7, "301", TimeType::Times},
    {"3, 9", 8, "1491", TimeType::Times},
    {"4", 1, "61, 1201, 1242, 1966, 2183", TimeType::TimedData},
    {"4", 2, "1591, 1964, 2142", TimeType::TimedData},
    {"4", 3, "269", TimeType::TimedData},
    {"4", 4, "269, 2760", TimeType::TimedData},
    {"4", 7, "13", TimeType::TimedData},
    {"4", 1, "91, 430", TimeType::Breakpoints},
    {"5, 7, 8", 1, "210, 433, 434, 2081, 2091, 2131", TimeType::Breakpoints, true},
    {"5, 7, 8", 1, "464, 2182", TimeType::Breakpoints},
    {"5, 7, 8", 1, "2210", TimeType::TimedData},
};

/// Processes whose data runs for the length of the output, and the parameter that gives that length.
struct LengthParam {
    ProcessSet Processes;
    int Param;
};

constexpr LengthParam kLengthParams[] = {
    {"123, 1224, 1962, 1985, 2396", 1},
    {"124-137, 1243, 2371, 2372, 2394, 2395, 2397, 2398, 2762", 2},
    {"163, 237-239, 2392", 3},
};

} // namespace

int LengthParamOf(int processNo)
{
    const LengthParam* row = RowOfProcess(kLengthParams, processNo);
    return row ? row->Param : 0;
}

std::optional<double> DataLength(const Page& page)
{
    const int param = LengthParamOf(page.ProcessNo());
    // Empty when the chosen text is not a number, so callers must handle a missing length.
    return ToReal(param != 0 ? page.Param(param).Value : page.Setup.InfileLength);
}

TimeType DatafileTimeType(const Page& page, int param)
{
    const ParamKind kind = page.Entry(param).Kind;
    if (kind == ParamKind::NumberOrBreakpoints || kind == ParamKind::Breakpoints)
        return TimeType::Breakpoints;
    for (const TimeRule& rule : kTimeRules) {
        // A first-mode row ends the search in other modes too: process 210 in mode 2 gets None,
        // and later rows are not tried.
        if (rule.Param == param && rule.Kinds.Contains(int(kind)) && rule.Processes.Contains(page.ProcessNo()))
            return rule.FirstModeOnly && page.Mode() != 1 ? TimeType::None : rule.Type;
    }
    return TimeType::None;
}

SplitLine SplitAtBlank(const QString& line)
{
    const QString text = line.trimmed();
    // Without a blank the gap is the whole length, so First takes all the text and Rest is empty.
    const qsizetype gap = std::ranges::find_if(text, [](QChar c) { return c.isSpace(); }) - text.begin();
    return {text.left(gap), text.mid(gap).trimmed()};
}

SplitLine SplitDataLine(const QString& line)
{
    // The comment goes before the split, so a line holding only a comment yields an empty First,
    // which ScaleDataTimes takes as a line without data.
    return SplitAtBlank(line.section(';', 0, 0));
}

QStringList ScaleDataTimes(QStringList lines, TimeType type, double length, double cap)
{
    // Searching from the end skips trailing comments and empty lines, so the last line with data
    // sets the scale.
    const auto last = std::find_if(lines.crbegin(), lines.crend(),
                                   [](const QString& line) { return !SplitDataLine(line).First.isEmpty(); });
    const double lastTime = last == lines.crend() ? 0 : ToReal(SplitDataLine(*last).First).value_or(0);
    // This also keeps the division below from meeting zero.
    if (type == TimeType::None || lastTime <= 0)
        return lines;
    for (QString& line : lines) {
        const SplitLine fields = SplitDataLine(line);
        if (fields.First.isEmpty())
            continue;
        const auto time = ToReal(fields.First);
        // Lines before this one keep their scaled times; a column of times also stops at a line
        // with a second field.
        if (!time || (type == TimeType::Times && !fields.Rest.isEmpty()))
            break;
        // More digits only where five would round the time to beyond the cap.
        const double scaled = std::min(*time * length / lastTime, cap);
        line = General(scaled, ToReal(General(scaled, 5)) > cap ? 10 : 5);
        if (type != TimeType::Times)
            line += "\t" + fields.Rest;
    }
    return lines;
}

} // namespace kv
