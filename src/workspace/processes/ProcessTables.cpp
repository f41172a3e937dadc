/*
 * Answers questions about a process from its number alone, or with its mode, types and place of
 * output: which program runs it, which editor it opens, where its output goes and how many
 * channels that has. Facts with a value are in tables searched from the top, and each lookup has
 * its own fallback for a number that is not listed. Yes-or-no facts are sets of numbers, some of
 * which OutputKindOfProcess combines in a fixed order of precedence. Nothing here is stored or
 * changed, so the functions can be called in any order.
 */
#include "workspace/processes/ProcessTables.h"

#include "workspace/processes/ProcessNumbers.h"
#include "workspace/processes/ProcessSet.h"

#include <algorithm>

namespace kv {

namespace {

// RowOfProcess finds the numbers through the member name Processes, so that name has to stay. A
// malformed list stops the build, but a number that stands in two rows of one table does not: the
// earlier row simply wins. When moving a process to another row, take it out of the old one.
template <typename T>
struct Row {
    T Value;
    ProcessSet Processes;
};

// clang-format off
constexpr Row<const char*> kPrograms[] = {
    {"spec", "1-7"},
    {"stretch", "8-9"},
    {"pitch", "10-15"},
    {"specross", "16"},
    {"hilite", "17-23, 91"},
    {"superaccu", "24, 60"},
    {"focus", "25-29, 54, 90"},
    {"blur", "30-39"},
    {"strange", "40-44"},
    {"morph", "45-47"},
    {"repitch", "48-49, 62-63, 400-415, 417-438, 470, 4381"},
    {"oneform", "50-52"},
    {"selfsim", "53"},
    {"glisten", "55"},
    {"specsphinx", "56"},
    {"spectwin", "57"},
    {"newmorph", "58-59, 85, 87"},
    {"tunevary", "61"},
    {"formants", "64-68"},
    {"combine", "69-75, 98"},
    {"specinfo", "76-83"},
    {"get_partials", "86"},
    {"specnu", "92-97"},
    {"analjoin", "99"},
    {"distort", "100-118, 1021, 1111-1113, 1171, 1181"},
    {"extend", "119-123, 1191, 1201-1203, 1221-1222"},
    {"texture", "124-137, 1243"},
    {"grain", "138-149, 1381, 1401, 1491-1493"},
    {"envel", "150-161, 163-164, 1501, 1511-1519, 1521-1524, 1532-1534, 1541-1543, 1551-1553, 1561-1563, "
        "1591"},
    {"tremolo", "162, 1622"},
    {"envnu", "165-166, 274"},
    {"submix", "168-180, 1691-1692, 1771, 1792, 2153"},
    {"filter", "185-194, 1911"},
    {"modify", "195-201, 1951-1956, 1958, 1961-1963, 1971-1973, 1981-1982, 1991, 2011-2016, 2341"},
    {"pvoc", "202-203"},
    {"sfedit", "206-214, 2061, 2063, 2081, 2091, 2101-2102, 2111-2112, 2123, 2131-2133, 2141"},
    {"housekeep", "215-222, 2152, 2154-2157, 2161-2162, 2164, 2166, 2191"},
    {"sndinfo", "223-228, 230-236, 2232-2236, 2242-2246, 2251-2252, 2301, 2361-2362"},
    {"dirsf", "229"},
    {"synth", "237-239, 2372-2373, 2391"},
    {"columns", "240-246, 2401-2402, 2411, 2461"},
    {"vectors", "247"},
    {"hfperm", "248"},
    {"ptobrk", "250, 416"},
    {"psow", "251-269"},
    {"retime", "270-273, 2303, 2721-2728"},
    {"sausage", "300"},
    {"reverb", "301"},
    {"rmverb", "302"},
    {"tapdelay", "303"},
    {"rmresp", "304"},
    {"recsf", "305"},
    {"paplay", "306"},
    {"sfprops", "307, 3072-3076"},
    {"copysfx", "308"},
    {"channelx", "309"},
    {"interlx", "310, 322-324"},
    {"nmix", "311"},
    {"abfpan", "312"},
    {"fmdcode", "313"},
    {"pvplay", "314"},
    {"dshift", "315"},
    {"chorder", "316"},
    {"rmsinfo", "317"},
    {"chxformat", "318"},
    {"alias", "319"},
    {"fastconv", "320"},
    {"njoin", "321"},
    {"brktopi", "440"},
    {"pitchinfo", "451-455"},
    {"spectune", "460"},
    {"spectstr", "461"},
    {"specenv", "462"},
    {"specfold", "463"},
    {"suppress", "464"},
    {"caltrain", "465"},
    {"fractal", "466, 2811"},
    {"specfnu", "467-468, 4671-4678, 4691-4693"},
    {"distmore", "1052, 1091, 1101, 1161"},
    {"scramble", "1102"},
    {"distrep", "1114"},
    {"splinter", "1115"},
    {"distortt", "1116"},
    {"distmark", "1121"},
    {"distshift", "1151"},
    {"distcut", "1182"},
    {"distwarp", "1183"},
    {"constrict", "1192"},
    {"mchzig", "1193"},
    {"hover", "1194"},
    {"mchiter", "1223"},
    {"iterline", "1224"},
    {"texmchan", "1241"},
    {"newtex", "1242"},
    {"grainex", "1402"},
    {"flatten", "1592"},
    {"flutter", "1621"},
    {"tremenv", "1623"},
    {"transit", "1772-1777, 2220-2224"},
    {"newmix", "1791"},
    {"multimix", "1841"},
    {"panorama", "1842, 2215"},
    {"tangent", "1843-1846, 2211-2214"},
    {"filtrage", "1892"},
    {"chanphase", "1941"},
    {"phasor", "1942"},
    {"phase", "1957"},
    {"frame", "1959, 2159, 2210"},
    {"mchanpan", "1964-1969"},
    {"strans", "1974-1976"},
    {"mchanrev", "1983"},
    {"newdelay", "1984"},
    {"sfecho", "1985"},
    {"wrappage", "1992"},
    {"mchshred", "2017"},
    {"packet", "2062"},
    {"envcut", "2092"},
    {"cantor", "2103"},
    {"prefix", "2121"},
    {"manysil", "2122"},
    {"silend", "2124"},
    {"mton", "2151"},
    {"mchstereo", "2158"},
    {"dcfix", "2163"},
    {"onset", "2165"},
    {"topantail2", "2167"},
    {"subtract", "2168"},
    {"toptail", "2169"},
    {"partition", "2181"},
    {"isolate", "2182"},
    {"fracture", "2183"},
    {"gate", "2200"},
    {"tostereo", "2216"},
    {"pairex", "2217"},
    {"repair", "2218"},
    {"stretcha", "2281-2282"},
    {"integratetime", "2283"},
    {"peakfind", "2302"},
    {"click", "2371"},
    {"clicknew", "2374"},
    {"synfilt", "2381"},
    {"newsynth", "2392-2395"},
    {"impulse", "2396"},
    {"multiosc", "2397"},
    {"synspline", "2398"},
    {"fofex", "2691-2692"},
    {"tweet", "2694"},
    {"ceracu", "2750"},
    {"madrid", "2751"},
    {"shifter", "2752"},
    {"shrink", "2753-2754"},
    {"pulser", "2760-2762"},
    {"bounce", "2770"},
    {"repeater", "2771"},
    {"motor", "2772"},
    {"rotor", "2773"},
    {"sorter", "2774"},
    {"stutter", "2775"},
    {"tesselate", "2776"},
    {"cascade", "2777"},
    {"envspeak", "2778-2779"},
    {"clip", "2780"},
    {"dvdwind", "2781"},
    {"quirk", "2783"},
    {"matrix", "2785"},
    {"superloop", "2790"},
    {"verges", "2800"},
    {"waveform", "2810"},
    {"spin", "2820-2821"},
    {"crumble", "2831"},
    {"crystal", "2832"},
    {"extspeak", "2835"},
    {"fturanal", "2840, 4802"},
};

// Processes that are missing here get the short form, so only the exceptions are listed. Process
// 19 opens the band editor, for example, while 20 is in no row and opens the short form.
constexpr Row<EditorKind> kEditorKinds[] = {
    {EditorKind::Direct,
        "52, 69, 73, 76, 79, 98-100, 117, 168, 184, 202-203, 215, 223-225, 227, 229-231, 250, 307, 309-310, "
        "400-405, 415-416, 435-438, 440, 451-453, 501-508, 1171, 1381, 1518-1519, 1521-1524, 1532, 1534, "
        "1692, 1951-1956, 1958, 1961, 2011, 2016, 2111, 2113, 2123, 2152-2153, 2155-2157, 2162, 2232-2236, "
        "2242-2246, 2251, 2301, 2303, 3000, 3072-3076, 3500, 3510, 3520, 4381, 7000"},
    {EditorKind::LongForm,
        "123-137, 198-199, 274, 301-302, 304, 468, 800, 1115, 1241-1243, 1401, 1772-1777, 1892, 1981, 1992, "
        "2183, 2220-2225, 2393, 2395, 2754, 2760-2762, 2772-2773, 2775, 2778-2779, 2831"},
    {EditorKind::DataEditor, "240-246, 2401-2402, 2411, 2461"},
    {EditorKind::BandEditor, "19"},
    {EditorKind::MixEditor, "179, 181-183, 1791-1792"},
};

// The value is the number of the parameter that sets the output's channel count. It is read only
// for processes whose channel kind is ByParameter, so a new entry needs that kind in the file type
// table too.
constexpr Row<int> kChannelCountParameters[] = {
    {1, "313, 323-324, 1964-1965, 1967-1969, 1992, 2151, 2215, 2218"},
    {2, "237-239, 2158, 2183, 2396, 2776, 2820-2821"},
    {3, "312, 1242, 2216, 2750-2751"},
    {4, "305, 1942, 2017, 2391, 2752"},
    {5, "1983, 2393"},
    {9, "1193"},
    {10, "1223"},
    {18, "1241"},
};
// clang-format on

constexpr ProcessSet kDirectOnSelection{"5-6, 206, 208-209, 211, 235, 317, 2112, 2252, 2341"};
constexpr ProcessSet kOutputOffGrid{
    "67-68, 79-86, 146, 175-178, 180, 184, 189, 235, 304, 315, 415, 453, 1492, 1771-1777, 1841-1846, "
    "1892, 1961-1962, 2162, 2165-2166, 2251, 2302-2303, 4802, 4810, 4820"};
constexpr ProcessSet kTooManyOutputs{"218, 471, 2132, 2480-2481"};
constexpr ProcessSet kSeveralOutputs{
    "87, 95, 164, 172-173, 216, 264, 1182, 2062, 2081, 2091-2092, 2102-2103, 2133, 2181-2182, 2218, 2754"};
// This set lists the exceptions: a process that is new to the program counts as repeatable until
// its number is added here.
constexpr ProcessSet kNotRepeatable{
    "67-68, 76-86, 151, 223-236, 305-307, 314, 317, 415, 439, 451-454, 2232-2236, 2242-2246, 2251-2252, "
    "2281-2282, 2301-2303, 2341, 2361-2362, 3072-3076"};
constexpr ProcessSet kRowSourceWriters{
    "150, 163, 181, 237-239, 305, 431, 1501, 2371-2374, 2381, 2391-2398, 2762, 3500"};
constexpr ProcessSet kSelectedCellReaders{
    "67-68, 76-86, 100, 138, 146, 189, 223-235, 306-307, 314, 317, 415, 451-453, 1381, 1492, 1951, 2162, "
    "2232-2236, 2242-2246, 2251-2252, 2301-2303, 2341, 3072-3076"};
// In one mode these write a file for each segment, and their page then keeps the outputs off the grid.
constexpr ProcessSet kMayExtractSegments{"2778-2779"};
constexpr ProcessSet kViewerFileWriters{"67-68, 79, 415, 453, 2162"};
constexpr ProcessSet kSpareFileReaders{
    "76-83, 86, 100, 138, 146, 164, 172-178, 180, 182-184, 189, 222-235, 261, 306-307, 314-315, 451-453, "
    "1771, 1951, 1961, 2081, 2091, 2102, 2165-2166, 2251-2252, 2281, 2302-2303, 2851, 4802, 4810, 4820"};

} // namespace

// The result is the bare program name, without folder or extension: 269 gives psow and 270 gives
// retime. An unlisted process gives an empty string, which MissingProgramOf takes to mean that
// there is nothing to look for.
QString ProgramOfProcess(int process)
{
    const auto* row = RowOfProcess(kPrograms, process);
    return row ? QString(row->Value) : QString();
}

// Working on a Selection can override the table. Process 206 opens the short form on a whole file
// but runs direct on a Selection.
EditorKind EditorKindOfProcess(int process, bool onSelection)
{
    if (onSelection && kDirectOnSelection.Contains(process))
        return EditorKind::Direct;
    const auto* row = RowOfProcess(kEditorKinds, process);
    return row ? row->Value : EditorKind::ShortForm;
}

// The first test that applies decides, so the order of the tests is part of the rule. Process 2102
// with a sound as output passes the first three and is then placed on or off the grid as
// outputsToGrid says.
OutputKind OutputKindOfProcess(int process, FileType outType, bool outputsToGrid)
{
    // This stands first because without an output there is nothing to place, whatever the sets say
    // about the process.
    if (outType == FileType::None)
        return OutputKind::None;
    if (kOutputOffGrid.Contains(process))
        return OutputKind::OffGrid;
    // The first group stays off the grid even when outputsToGrid is true. The segment writers are
    // held back only when it is false; otherwise they go on to the tests below.
    if (KeepsOutputsOffGrid(process) || (!outputsToGrid && kMayExtractSegments.Contains(process)))
        return OutputKind::SeveralOffGrid;
    if (OffersOutputPlacing(process))
        return outputsToGrid ? OutputKind::SeveralOnGrid : OutputKind::SeveralOffGrid;
    // These write several files as well, but outputsToGrid has no influence on them.
    if (IsOneOf(process, {process::SplitChannels, process::ExtractChannels}))
        return OutputKind::SeveralOnGrid;
    return OutputKind::NextCell;
}

bool OffersOutputPlacing(int process)
{
    return kSeveralOutputs.Contains(process);
}

bool KeepsOutputsOffGrid(int process)
{
    return kTooManyOutputs.Contains(process);
}

// The sign of the result carries meaning. A positive number is a channel count and 0 means no
// sound, but a negative number taken from the table names the parameter that holds the count:
// process 312 with kind ByParameter gives -3, so its count is in parameter 3. A caller has to
// resolve that before using the result as a count.
int OutputChannelsOfProcess(int process, int mode, int inChannels, ChannelKind kind)
{
    // The cast works because these three kinds have the values 0, 1 and 2, the same as their
    // channel counts. Renumbering the enumeration would break it.
    if (kind == ChannelKind::NoSound || kind == ChannelKind::Mono || kind == ChannelKind::Stereo)
        return int(kind);
    // The mixed, multichannel and unknown kinds also end here and get the input's count, so for
    // them the result does not tell what the output will really have.
    if (kind != ChannelKind::ByParameter || (process == process::MultichannelShred && mode != 1))
        return inChannels;
    // Only mode 2 goes on to take the count from a parameter.
    if (process == process::ToStereo && mode != 2)
        return 2;
    const auto* row = RowOfProcess(kChannelCountParameters, process);
    // A process of kind ByParameter that has no row falls back on the input's count.
    return row ? -row->Value : inChannels;
}

bool IsRepeatableProcess(int process)
{
    return !kNotRepeatable.Contains(process);
}

bool WritesRowSource(int process)
{
    return kRowSourceWriters.Contains(process);
}

bool WorksOnSelectedCell(int process)
{
    return kSelectedCellReaders.Contains(process);
}

bool WritesViewerFile(int process)
{
    return kViewerFileWriters.Contains(process);
}

bool SpareFileAllowed(int process)
{
    return kSpareFileReaders.Contains(process);
}

// Both the process and the parameter have to match: 2724 holds a time list in parameter 4, and
// asking about its parameter 1 gives false.
bool HoldsTimeList(int process, int param)
{
    struct TimeList {
        ProcessSet Processes;
        int Param;
    };
    static constexpr TimeList kTimeLists[] = {
        {"147, 270, 1091, 1101, 1121, 1161, 1203, 2062, 2102, 2142, 2754, 2772, 2775, 2779, 2800", 1},
        {"1102, 2182, 2777", 2},
        {"2724", 4},
    };
    // All rows are tried, unlike in RowOfProcess, so a process may be listed again for a second
    // parameter.
    return std::ranges::any_of(
        kTimeLists, [&](const TimeList& list) { return list.Param == param && list.Processes.Contains(process); });
}

// Both ends are included. The test depends on the numbers of the special cells lying together, so
// a new kind has to be numbered between these two to be recognised.
bool IsCellWithoutProcess(int progId)
{
    return progId >= process::NullCell && progId <= process::FurtherOutput;
}

// This has the same upper end as the test above but begins at RowSource, so the order of the
// special numbers matters here too.
bool IsFurtherOutputKind(int progId)
{
    return progId >= process::RowSource && progId <= process::FurtherOutput;
}

} // namespace kv
