/*
 * Answers, from fixed tables of process numbers, how a process relates to the loop points and the
 * Selection. Each function looks its number up in one table and keeps no state, so the calls can
 * come in any order. The tables are independent: a number may stand in several, and a new process
 * has to be entered in each one that applies to it. Process 5, for example, has the kind
 * LoopTimes, uses the loop points, cannot run on a Selection, returns to the whole file and resets
 * the loop.
 */
#include "workspace/processes/SelectionTables.h"

#include "workspace/processes/ProcessSet.h"

namespace kv {

namespace {

// No number stands in two rows of the table, so the order of the rows does not affect the result.
struct KindRow {
    SelectionKind Kind;
    ProcessSet Processes;
};

// clang-format off
constexpr KindRow kSelectionKinds[] = {
    {SelectionKind::LoopTimes,
        "4-7, 34, 45-47, 50, 58-59, 83, 86, 120, 158-160, 165, 169-170, 206, 208-209, 211-212, 228, 235, "
        "256-257, 261-263, 273, 306, 311, 314, 317, 1191, 1194, 1221, 1402, 1591, 1691, 1971, 1973, 2013, "
        "2015, 2061, 2063, 2112, 2252, 2301, 2341, 2723, 2725"},
    {SelectionKind::LoopTimesOnLongForm, "123"},
    {SelectionKind::LoopTimesAndTimesFile, "119, 1193"},
    {SelectionKind::MarkerPair, "421, 423"},
    {SelectionKind::TimesFile,
        "147, 270, 1091, 1101-1102, 1121, 1161, 1203, 2062, 2102, 2122, 2142, 2724, 2754, 2772, 2775, "
        "2777, 2779, 2800"},
    {SelectionKind::SpansFile, "210, 433-434, 464, 2081, 2091, 2131, 2182"},
};
// clang-format on

constexpr ProcessSet kLoopPointUsers{
    "4-7, 34, 45-47, 50, 58-59, 83, 86, 119-120, 123, 158-160, 165, 169-170, 206, 208-209, 211-212, 228, "
    "235, 256-257, 261-263, 273, 306, 311, 314, 317, 421, 423, 1021, 1191, 1193-1194, 1221, 1401-1402, "
    "1591, 1691, 1971, 1973, 2013, 2015, 2061-2062, 2112, 2252, 2301, 2341, 2723, 2725"};
// Lists the exceptions: a number that is missing here counts as able to run on a Selection.
constexpr ProcessSet kNeverOnSelection{
    "4-7, 45-47, 50, 58-59, 83, 119, 150-151, 163, 170, 174-178, 180-184, 202-203, 206, 208-215, 217, "
    "219, 228, 235, 237-239, 256-257, 261-263, 305-306, 308-311, 313-314, 316-318, 322-324, 400-411, "
    "415-416, 420-455, 471, 1193, 1201-1203, 1501-1503, 1513-1519, 1691, 1693, 1771-1777, 1842-1846, "
    "2062, 2081, 2091, 2111-2113, 2121-2122, 2124, 2131-2132, 2141-2142, 2151-2159, 2161, 2164, "
    "2167-2168, 2184, 2191, 2210-2215, 2218, 2220-2225, 2252, 2301, 2341, 2371-2374, 2391-2398, 3500, "
    "4381"};
constexpr ProcessSet kLimitedToStereo{
    "124-137, 199, 312, 1193, 1223, 1241-1243, 1942, 1964-1965, 1968-1969, 1982-1983, 1992, 2183, "
    "2750-2752, 2776"};
constexpr ProcessSet kBackToWholeFile{
    "4-6, 46-49, 58-59, 83, 119, 158-160, 165, 170, 206-215, 217, 219, 228, 235, 256-257, 261, 263, 273, "
    "308-311, 316-318, 322-324, 400-411, 415-416, 420-455, 471, 1191, 1193, 1201-1203, 1221, 1402, 1693, "
    "1971, 2013, 2015, 2062, 2081, 2091, 2112-2113, 2121-2122, 2124, 2131-2132, 2141-2142, 2151-2159, "
    "2161, 2164, 2167-2168, 2184, 2191, 2210-2215, 2220-2225, 2252, 2301, 2341, 2723, 2725, 4201, 4381"};
// Independent of the return to the whole file: 7 stands here but not in kBackToWholeFile, and 4
// the other way round.
constexpr ProcessSet kLoopResetters{"5-7, 45, 50, 206, 208, 262-263, 421"};

} // namespace

// A number in no row ends as None; 421 gives MarkerPair.
SelectionKind SelectionKindForProcess(int process)
{
    const KindRow* row = RowOfProcess(kSelectionKinds, process);
    return row ? row->Kind : SelectionKind::None;
}

// Not derived from the SelectionKind: 1021 uses the loop points although its kind is None.
bool UsesLoopPoints(int process)
{
    return kLoopPointUsers.Contains(process);
}

bool CanRunOnSelection(int process)
{
    return !kNeverOnSelection.Contains(process);
}

bool SelectionLimitedToStereo(int process)
{
    return kLimitedToStereo.Contains(process);
}

bool ReturnsToWholeFile(int process)
{
    return kBackToWholeFile.Contains(process);
}

bool ResetsLoopAfterRun(int process)
{
    return kLoopResetters.Contains(process);
}

} // namespace kv
