/*
 * Tells which types of file a process takes and writes, and how the channel count of its output
 * comes about. GetProcessFileTypes copies the types from the first table row that holds the
 * process and then adjusts the copy to the mode, since a few processes change their types from one
 * mode to another. What a process takes beyond its first input is packed into one number, which
 * small helpers build for the table and InputTypeCode and TakesSingleInput take apart again. The
 * remaining functions choose a file extension and judge whether one type can stand in for another.
 * All the data is constant, so no call depends on an earlier one.
 */
#include "workspace/processes/ProcessFileTypes.h"

#include "workspace/processes/ProcessNumbers.h"
#include "workspace/processes/ProcessSet.h"

#include <cstdlib>

namespace kv {

namespace {

using enum FileType;
using enum ChannelKind;

// The offset that marks an input of any number of files. A type packed with it must have a value
// from 1 to 9, or the remainder by ten in InputTypeCode would not give the type back.
constexpr int kAnyNumber = 10;

// With a type of value 3, One gives 3, Several gives 13 and Optional gives -13.
constexpr int One(FileType type)
{
    return int(type);
}
constexpr int Several(FileType type)
{
    return int(type) + kAnyNumber;
}
// The sign is the only difference from Several, so optional files are always any number of files;
// there is no code here for a single optional one.
constexpr int Optional(FileType type)
{
    return -Several(type);
}

// In the rows below, the braces left empty in second place set the code to 0, which means no
// further input. They do not fall back on the member's default of -1, which is kept for unknown
// processes. The table is searched from the top and the first row with the number wins, so a
// process entered twice would silently use the earlier row.
struct FileTypesRow {
    ProcessFileTypes Types;
    ProcessSet Processes;
};

// clang-format off
constexpr FileTypesRow kFileTypes[] = {
    {{None, {}, None, NoSound}, "151, 229, 236, 439, 800, 2282, 2361-2362"},
    {{None, {}, Sound, Mono}, "2371-2374, 2392, 2394-2395, 2480-2481"},
    {{None, {}, Sound, AsInput}, "2397-2398, 2762, 3500"},
    {{None, {}, Sound, ByParameter}, "181, 237-239, 305, 2381, 2391, 2393, 2396"},
    {{None, {}, Pitch, Mono}, "431"},
    {{None, {}, Envelope, Mono}, "150, 163"},
    {{None, {}, Breakpoint, NoSound}, "304, 1962"},
    {{None, {}, Breakpoint, Mono}, "1501"},
    {{None, {}, Text, NoSound}, "1892"},
    {{Sound, Optional(Sound), None, NoSound}, "1951"},
    {{Sound, {}, None, NoSound}, "100, 138, 223-224, 228, 230-232, 234, 261, 306-307, 317, 1381, 2252, 2281, 2301, 2341, 2728"},
    {{Sound, One(Sound), None, NoSound}, "227, 233"},
    {{Sound, Several(Sound), None, NoSound}, "225-226"},
    {{Sound, Optional(Sound), Sound, Mixed}, "1791"},
    {{Sound, Optional(Sound), Sound, MixedToStereo}, "179, 182"},
    {{Sound, Optional(Sound), Sound, Stereo}, "124-137, 1243"},
    {{Sound, Optional(Sound), Sound, AsInput}, "214, 2141, 2184, 2772"},
    {{Sound, Optional(Sound), Sound, ByParameter}, "1241-1242, 1967, 1992, 2158, 2751-2752, 2776"},
    {{Sound, {}, Sound, Mixed}, "321"},
    {{Sound, {}, Sound, NoSound}, "2162"},
    {{Sound, {}, Sound, Mono}, "215, 264, 309, 502-508, 2081, 2103, 2152, 2155, 2181"},
    {{Sound, {}, Sound, Stereo}, "196, 199, 301-302, 1693, 1792, 1957, 1963, 1982, 2015, 2156-2157, 2217, 3550"},
    {{Sound, {}, Sound, AsInput}, "101-116, 118-123, 139-145, 147, 149, 154, 157-162, 164-165, 185-188, 190-195, 197-198, 201, "
        "206-210, 212, 216-219, 251-260, 262-263, 269-271, 273-274, 303, 308, 319, 500-501, 510, 1021, "
        "1041, 1051-1052, 1091, 1101-1102, 1111-1116, 1121, 1151, 1161, 1181-1183, 1191-1192, 1194, "
        "1201, 1203, 1221-1222, 1224-1225, 1401-1402, 1491, 1493, 1541-1543, 1591-1592, 1622-1623, 1911, "
        "1941, 1952-1954, 1956, 1971-1973, 1981, 1984-1985, 1991, 2011-2014, 2061-2063, 2091-2092, "
        "2101-2102, 2121-2124, 2131-2133, 2154, 2161, 2163-2164, 2167, 2169, 2182, 2191, 2200, "
        "2721-2727, 2753-2754, 2760, 2770-2771, 2773-2775, 2777-2781, 2783, 2785, 2790, 2800, 2810-2811, "
        "2831, 2840, 3000, 3510, 7000"},
    {{Sound, {}, Sound, Multichannel}, "316, 318, 1621, 1959, 1966, 1974-1976, 2159, 2210-2211, 2220"},
    {{Sound, {}, Sound, ByParameter}, "312-313, 323-324, 1193, 1223, 1942, 1964-1965, 1968-1969, 1983, 2017, 2151, 2183, 2216, 2750, "
        "2820"},
    {{Sound, One(Sound), Sound, Mixed}, "169, 1692, 2153"},
    {{Sound, One(Sound), Sound, Mono}, "173"},
    {{Sound, One(Sound), Sound, Stereo}, "6010"},
    {{Sound, One(Sound), Sound, AsInput}, "117, 148, 152-153, 170, 172, 200, 211, 265, 268, 311, 320, 1171, 1691, 1955, 2016, 2111-2113, "
        "2168"},
    {{Sound, One(Sound), Sound, Multichannel}, "2212, 2221"},
    {{Sound, One(Pitch), Sound, AsInput}, "266-267"},
    {{Sound, One(Envelope), Sound, AsInput}, "1522, 1532"},
    {{Sound, One(Breakpoint), Sound, AsInput}, "1521, 1523-1524, 1533-1534"},
    {{Sound, Several(Sound), Sound, Mixed}, "310"},
    {{Sound, Several(Sound), Sound, Stereo}, "300"},
    {{Sound, Several(Sound), Sound, AsInput}, "168, 213, 1202, 1958, 2142, 2761, 3520"},
    {{Sound, Several(Sound), Sound, Multichannel}, "322, 2213, 2222-2224"},
    {{Sound, Several(Sound), Sound, ByParameter}, "2215, 2218"},
    {{Sound, One(Sound), Sound, ByParameter}, "2821"},
    {{Sound, {}, Analysis, AsInput}, "202"},
    {{Sound, {}, Envelope, AsInput}, "1511"},
    {{Sound, {}, Breakpoint, Mono}, "1503"},
    {{Sound, {}, Breakpoint, AsInput}, "166, 1512"},
    {{Sound, {}, Text, NoSound}, "146, 189, 235, 1492, 1891, 2165-2166, 2302-2303, 2850-2851"},
    {{Sound, Several(Sound), Text, NoSound}, "2251"},
    {{Sound, {}, Mix, NoSound}, "1772, 1843"},
    {{Sound, One(Sound), Mix, NoSound}, "1773, 1844"},
    {{Sound, Several(Sound), Mix, NoSound}, "1774-1776, 1841-1842, 1845"},
    {{Analysis, {}, None, NoSound}, "76-78, 314, 2232, 2242, 3072"},
    {{Analysis, {}, Sound, NoSound}, "68, 79"},
    {{Analysis, {}, Sound, AsInput}, "203, 4611"},
    {{Analysis, {}, Analysis, AsInput}, "1-2, 5-9, 12-15, 17-44, 53-55, 59-62, 88-91, 93-97, 460-461, 463-468, 470-471, 4201, 4221, "
        "4241, 4251, 4261, 4271, 4281, 4291, 4631, 4672-4678, 4691-4693, 4701"},
    {{Analysis, One(Analysis), Analysis, Mono}, "87"},
    {{Analysis, One(Analysis), Analysis, AsInput}, "4, 16, 45-47, 56-58, 66, 70-71, 74-75, 92, 462"},
    {{Analysis, One(Pitch), Analysis, AsInput}, "3, 10-11"},
    {{Analysis, One(Transposition), Analysis, AsInput}, "63"},
    {{Analysis, One(Formant), Analysis, AsInput}, "51, 65"},
    {{Analysis, Several(Analysis), Analysis, AsInput}, "72-73, 99"},
    {{Analysis, One(Analysis), Pitch, AsInput}, "48"},
    {{Analysis, {}, Formant, AsInput}, "64"},
    {{Analysis, {}, Envelope, AsInput}, "1519"},
    {{Analysis, One(Analysis), Breakpoint, AsInput}, "49"},
    {{Analysis, {}, Text, NoSound}, "80-86, 4671, 4802, 4820"},
    {{Pitch, {}, None, NoSound}, "451-452, 2233, 2243, 3073"},
    {{Pitch, {}, Sound, NoSound}, "453"},
    {{Pitch, {}, Analysis, AsInput}, "430, 432, 454"},
    {{Pitch, One(Formant), Analysis, AsInput}, "52, 69"},
    {{Pitch, Several(Formant), Analysis, AsInput}, "98"},
    {{Pitch, {}, Pitch, AsInput}, "420-429, 433-436, 438, 4381"},
    {{Pitch, One(Transposition), Pitch, AsInput}, "402"},
    {{Pitch, One(Breakpoint), Pitch, AsInput}, "403"},
    {{Pitch, One(Pitch), Transposition, AsInput}, "400"},
    {{Pitch, One(Breakpoint), Transposition, AsInput}, "401"},
    {{Pitch, {}, Breakpoint, AsInput}, "250, 416, 437, 455"},
    {{Pitch, One(Pitch), Breakpoint, AsInput}, "406"},
    {{Pitch, One(Transposition), Breakpoint, AsInput}, "408"},
    {{Pitch, One(Breakpoint), Breakpoint, AsInput}, "407, 409"},
    {{Transposition, {}, None, NoSound}, "2234, 2244, 3074"},
    {{Transposition, {}, Sound, NoSound}, "415"},
    {{Transposition, One(Transposition), Transposition, AsInput}, "404"},
    {{Transposition, One(Breakpoint), Transposition, AsInput}, "405"},
    {{Transposition, One(Transposition), Breakpoint, AsInput}, "410"},
    {{Transposition, One(Breakpoint), Breakpoint, AsInput}, "411"},
    {{Formant, {}, None, NoSound}, "2235, 2245, 3075"},
    {{Formant, {}, Sound, NoSound}, "67"},
    {{Formant, {}, Formant, AsInput}, "50"},
    {{Envelope, {}, None, NoSound}, "2236, 2246, 3076"},
    {{Envelope, {}, Envelope, AsInput}, "155, 1551-1553"},
    {{Envelope, {}, Breakpoint, AsInput}, "1513, 1515"},
    {{Breakpoint, {}, Pitch, AsInput}, "440"},
    {{Breakpoint, {}, Envelope, AsInput}, "1514, 1516"},
    {{Breakpoint, {}, Breakpoint, NoSound}, "240-246, 315, 1961, 2401-2402, 2411, 2461"},
    {{Breakpoint, {}, Breakpoint, Mono}, "1502"},
    {{Breakpoint, {}, Breakpoint, AsInput}, "156, 1517-1518, 1561-1563"},
    {{Text, {}, Text, NoSound}, "4810"},
    {{Mix, {}, None, NoSound}, "174, 184"},
    {{Mix, {}, Mix, NoSound}, "175-178, 180, 1771"},
};
// clang-format on

constexpr ProcessSet kTranspositionInMode2{"420, 424-426, 428-429"};
// These two sets matter only when FileTypeExtension is asked about breakpoint data. A writer that
// is in neither gets the plain breakpoint extension.
constexpr ProcessSet kPitchBreakpointWriters{"49, 401, 403, 405-411, 416, 437, 440, 455"};
constexpr ProcessSet kEnvelopeBreakpointWriters{
    "150, 156, 166, 1501, 1512-1514, 1516-1518, 1521, 1523, 1533, 1535, 1561-1563"};

constexpr int kBrassageOfSeveralSounds = 7;

// The types come in by value, so the changes never reach the table. Each test changes one member
// and leaves the rest as the row has them, and a mode that no test names keeps the row unchanged.
ProcessFileTypes AdjustedToMode(ProcessFileTypes types, int process, int mode)
{
    if (process == process::MixLevel && mode > 1)
        types.OutType = Text;
    // In this one mode the process takes any number of further sounds. The code is positive, so
    // they are required, and TakesSingleInput answers false for it.
    if (process == process::Brassage && mode == kBrassageOfSeveralSounds)
        types.In2Code = Several(Sound);
    if (process == process::AmbisonicPan && mode > 1)
        types.Channels = Multichannel;
    if (kTranspositionInMode2.Contains(process) && mode == 2)
        types.OutType = Transposition;
    // The even modes write transposition data; the others keep the output type of the row.
    if (process == process::ExaggeratePitch && (mode == 2 || mode == 4 || mode == 6))
        types.OutType = Transposition;
    return types;
}

} // namespace

// Drops the sign and the offset: 13 and -13 both give the type with value 3, and a plain 3 stays
// as it is. Exactly 10 is also returned unchanged, because only larger codes are reduced.
FileType InputTypeCode(int inputCode)
{
    const int size = std::abs(inputCode);
    return FileType(size <= kAnyNumber ? size : size % kAnyNumber);
}

// True for 3, false for 0 and for 13. Codes built by Optional are larger than ten once the sign is
// dropped, so they count as several files.
bool TakesSingleInput(int inputCode)
{
    return inputCode != 0 && std::abs(inputCode) < kAnyNumber;
}

// A number without a row yields the default values, with unknown types and an unknown channel
// kind, and the mode is then not looked at.
ProcessFileTypes GetProcessFileTypes(int process, int mode)
{
    const FileTypesRow* row = RowOfProcess(kFileTypes, process);
    return row ? AdjustedToMode(row->Types, process, mode) : ProcessFileTypes{};
}

// Only this function reports 0 for the two pitch processes. GetProcessFileTypes still gives the
// code from their row, so use that one to learn what the process itself reads.
int ChosenInputsCode(int process, int mode)
{
    if (IsOneOf(process, {process::GetPitch, process::GetPitchBreakpoints}))
        return 0;
    return GetProcessFileTypes(process, mode).In2Code;
}

// The process matters only for breakpoint data. The pitch set is asked first, so it would win if a
// number were ever in both sets.
QString FileTypeExtension(FileType type, int process)
{
    if (type == Breakpoint && kPitchBreakpointWriters.Contains(process))
        return ExtensionOfFileType(PitchBreakpoint);
    if (type == Breakpoint && kEnvelopeBreakpointWriters.Contains(process))
        return ExtensionOfFileType(EnvelopeBreakpoint);
    // This relies on the types from Sound to Mix being consecutive in the enumeration. A type
    // outside that range, such as none or unknown, gives an empty string.
    return type >= Sound && type <= Mix ? ExtensionOfFileType(type) : QString();
}

// Several tests compare types by their order in the enumeration, so moving or inserting a type
// there can change which inputs are accepted.
bool InputTypeFits(FileType input, FileType required)
{
    // None, the unknown type of -1 and values past the last mix type are not real requirements, so
    // any input satisfies them. This also settles every exact match before the switch.
    if (input == required || required <= None || required > MultichannelMix)
        return true;
    switch (required) {
    case Sound:
    case Analysis:
        return input <= Analysis;
    // Each type up to and including pitch will do, so a sound, an analysis or a pitch file is
    // accepted.
    case Pitch:
        return input <= Pitch;
    // Pitch data cannot be turned into these, so sound and analysis are named one by one instead
    // of using the order. A file of the required type itself has already passed above.
    case Formant:
    case Envelope:
    case Breakpoint:
        return input == Sound || input == Analysis;
    // The types without a case, such as text, transposition and mix, accept only an exact match.
    default:
        return false;
    }
}

} // namespace kv
