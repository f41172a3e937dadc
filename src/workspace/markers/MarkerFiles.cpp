/*
 * Turns lines of text into marker times and markers back into lines for a data file. Times stay as
 * text throughout; they are parsed just to test and compare them.
 */
#include "workspace/markers/MarkerFiles.h"

#include "platform/text/Text.h"

namespace kv {

QStringList MarkerTimesIn(const QStringList& lines)
{
    QStringList times;
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const QStringList fields = Words(lines[index].section(';', 0, 0));
        const std::optional<double> start = ToReal(fields.value(0));
        if (!start)
            continue;
        // MarkerList::Assign puts "0" in front of these times itself, so a zero on the first line
        // is dropped: "0 2.5" there yields just "2.5".
        const bool isMarkerOne = index == 0 && *start == 0;
        if (!isMarkerOne)
            times << fields[0];
        // A label at a single point is written with an end equal to its start.
        if (const std::optional<double> end = ToReal(fields.value(1)); end && *end != *start)
            times << fields[1];
    }
    return times;
}

QString TimesFileName(TimesKind kind)
{
    constexpr const char* kNames[] = {"times.txt", "sildata.brk", "timesfile.txt"};
    return kNames[int(kind)];
}

QStringList TimesFileLines(const MarkerList& markers, TimesKind kind)
{
    const QStringList times = markers.Unbroken();
    if (kind == TimesKind::Times)
        return times;

    QStringList lines{kind == TimesKind::Silences ? ";Start-time\tDuration" : ";From\t\tTo"};
    // Times 0, 1.5 and 4 give the pairs 0-1.5 and 1.5-4. A single time gives no pair, just the
    // heading.
    for (qsizetype index = 0; index < times.size(); ++index) {
        if (kind == TimesKind::Silences)
            lines << times[index] + "\t0.1";
        else if (index + 1 < times.size())
            lines << times[index] + '\t' + times[index + 1];
    }
    return lines;
}

} // namespace kv
