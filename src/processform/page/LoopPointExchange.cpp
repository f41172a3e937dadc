/*
 * Copies loop points between the setup and the time parameters, driven by two tables that say
 * which parameter of which process holds the start, the end or the length. MarkersToParams checks
 * a start or end time before it sets the parameter, and ParamsToMarkers writes the values back as
 * they stand. Both do nothing while UseLoopPoints is set.
 */
#include "processform/page/LoopPointExchange.h"

#include "platform/text/Text.h"
#include "processform/page/Page.h"
#include "processform/ranges/SliderScale.h"
#include "processform/ranges/TimeTexts.h"
#include "workspace/processes/ProcessSet.h"

namespace kv {

namespace {

// LengthUnlessReEditing leaves the parameter alone when a cell is edited again, so its earlier
// value survives.
enum class Point { Start, End, Length, LengthUnlessReEditing };

struct Link {
    int Param;
    Point What;
    ProcessSet Processes;
};

// Several rows can hold for one process: 47 takes the start into parameters 1 and 3 and the end
// into 2 and 4.
constexpr Link kIntoParams[] = {
    {1, Point::Start,
     "4-7, 46, 47, 50, 83, 119, 120, 158, 159, 165, 206, 208, 209, 211, 212, 228, 235, 256, 257, 261-263, 317, 421, "
     "423, 1191, 1193, 1401, 1591, 1971, 2015, 2061, 2062, 2111-2113, 2252, 2301, 2341"},
    {1, Point::Length, "123"},
    {1, Point::LengthUnlessReEditing, "1194"},
    {2, Point::Start, "34, 45, 58, 59, 123, 170, 273, 306, 314, 1021, 1691"},
    {2, Point::End, "5, 46, 47, 119, 158, 165, 235, 257, 317, 421, 423, 1193, 1971, 2252, 2301"},
    {3, Point::Start, "47, 86, 160, 1194, 2723, 2725"},
    {3, Point::End, "45, 58, 59, 170, 206, 208, 209, 306, 314, 1691, 2061, 2112"},
    {3, Point::Length, "34"},
    {4, Point::Start, "169, 1402, 2013"},
    {4, Point::End, "47, 2723"},
    {5, Point::Start, "1973"},
    {5, Point::End, "169, 1402, 2013"},
    {7, Point::Start, "1221"},
    {8, Point::End, "1221"},
};

// Not the mirror of the table above, since a point must come back from one parameter only: process
// 47 returns just parameters 1 and 2.
constexpr Link kOutOfParams[] = {
    {1, Point::Start, "46, 47, 158, 165, 209, 211, 212, 256, 257, 423, 1971, 2015, 2113"},
    {2, Point::Start, "34, 45, 58, 59, 170, 273, 1691"},
    {2, Point::End, "46, 47, 158, 165, 235, 257, 317, 423, 1971, 2252, 2301"},
    {3, Point::Start, "160, 2723, 2725"},
    {3, Point::End, "45, 58, 59, 170, 209, 1691, 2112"},
    {4, Point::Start, "169, 1402, 2013"},
    {4, Point::End, "2723"},
    {5, Point::End, "169, 1402, 2013"},
    {7, Point::Start, "1221"},
    {8, Point::End, "1221"},
};

bool Applies(const Link& link, const Page& page)
{
    // A row is skipped when the loaded description has fewer parameters than the row names.
    return link.Processes.Contains(page.ProcessNo()) && link.Param <= page.Description().ParamCount();
}

} // namespace

bool CheckImportedValue(Page& page, const QString& text, int param)
{
    const QString which = "Parameter " + QString::number(param);
    // The number test comes first because a text that is no number is refused outright, while one
    // out of range is left to the user's answer.
    if (!ToReal(text)) {
        page.Voice.Tell(BoxKind::Note, which + "\nImported value is not a number.", "Imported value is not a number.");
        return false;
    }
    return InRange(page.Entry(param), text) ||
           page.Voice.Ask(which + " \nImported value is out of range. Proceed anyway?");
}

void MarkersToParams(Page& page)
{
    const FormSetup& setup = page.Setup;
    if (setup.LoopStart.isEmpty() || !page.Switches.UseMarks() || setup.UseLoopPoints)
        return;
    for (const Link& link : kIntoParams) {
        if (!Applies(link, page))
            continue;
        if (link.What == Point::Start || link.What == Point::End) {
            const QString& time = link.What == Point::Start ? setup.LoopStart : setup.LoopEnd;
            if (!time.isEmpty() && CheckImportedValue(page, time, link.Param))
                page.SetValue(link.Param, time);
        } else if (link.What == Point::Length || !setup.ReEditCell) {
            // The length is calculated from both points and goes in without the question about
            // range.
            page.SetValue(link.Param, TimeDifference(setup.LoopStart, setup.LoopEnd));
        }
    }
}

void ParamsToMarkers(Page& page)
{
    FormSetup& setup = page.Setup;
    // A point without a row keeps its old value: process 34 has a row for the start alone, so
    // LoopEnd stays.
    for (const Link& link : kOutOfParams) {
        if (!setup.UseLoopPoints && Applies(link, page))
            (link.What == Point::Start ? setup.LoopStart : setup.LoopEnd) = page.Param(link.Param).Value;
    }
}

} // namespace kv
