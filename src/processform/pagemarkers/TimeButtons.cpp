/*
 * Decides which parameters have a button that fetches a marker time, and carries out the fetch.
 * Both functions look the process and parameter up in one table, whose rows also say whether the
 * parameter takes the start or the end of the marker pair.
 */
#include "processform/pagemarkers/TimeButtons.h"

#include "processform/page/LoopPointExchange.h"
#include "processform/page/Page.h"
#include "workspace/processes/ProcessSet.h"

#include <algorithm>

namespace kv {
namespace {

enum class Takes { From, To, Neither };

struct TimeButton {
    int Param;
    Takes Marker;
    ProcessSet Processes;
};

// No process appears twice for the same parameter, so the order of the rows does not matter; keep
// it so, as the first match wins. Process 47 takes the start in parameters 1 and 3, and the end in
// 2 and 4.
constexpr TimeButton kTimeButtons[] = {
    {1, Takes::From,
     "4-7, 46, 47, 50, 83, 119, 120, 158, 159, 165, 206, 208, 209, 211, 212, 228, 235, 256, 257, 261-263, 311, 317, "
     "421, 423, 1191, 1193, 1401, 1971, 2015, 2061, 2111, 2112, 2252, 2301, 2341, 2810"},
    {2, Takes::From, "34, 45, 58, 59, 123, 170, 273, 306, 314, 1021, 1691"},
    {2, Takes::To, "5, 46, 47, 119, 158, 165, 235, 257, 317, 421, 423, 1193, 1971, 2112, 2252, 2301"},
    {3, Takes::From, "47, 160, 1194, 2723, 2725"},
    {3, Takes::To, "45, 58, 59, 170, 206, 208, 209, 306, 314, 1691, 2061"},
    {3, Takes::Neither, "86"},
    {4, Takes::From, "169, 1402, 2013"},
    {4, Takes::To, "47, 2723"},
    {5, Takes::From, "1973"},
    {5, Takes::To, "169, 1402, 2013"},
    {7, Takes::From, "1221"},
    {8, Takes::To, "1221"},
};

const TimeButton* ButtonOf(const Page& page, int param)
{
    const auto* button = std::ranges::find_if(kTimeButtons, [&](const TimeButton& candidate) {
        return candidate.Param == param && candidate.Processes.Contains(page.ProcessNo());
    });
    return button != std::end(kTimeButtons) ? button : nullptr;
}

} // namespace

bool HasTimeButton(const Page& page, int param)
{
    return ButtonOf(page, param) && page.Entry(param).IsTime;
}

void ImportMarkerTimes(Page& page, int param)
{
    FormSetup& setup = page.Setup;
    // An empty marker leaves the loop time as it was, and that earlier time may then become the
    // parameter's value below.
    if (!page.Markers.From().isEmpty())
        setup.LoopStart = page.Markers.From();
    if (!page.Markers.To().isEmpty())
        setup.LoopEnd = page.Markers.To();

    // The loop times are set by now, so a button marked Neither, as for parameter 3 of process 86,
    // still has that effect.
    const TimeButton* button = ButtonOf(page, param);
    if (!button || button->Marker == Takes::Neither)
        return;
    const QString time = button->Marker == Takes::From ? setup.LoopStart : setup.LoopEnd;
    if (!time.isEmpty() && CheckImportedValue(page, time, param))
        page.SetValue(param, time);
}

} // namespace kv
