/*
 * Finds the line of quick help that says which kinds of file a process reads and writes. The table
 * pairs each text with the set of process numbers it applies to, and the lookup goes from a number
 * to its row. MenuHints puts the text below a rule at the end of the quick help, and leaves out
 * both when the text is empty.
 */
#include "workspace/menus/rules/IoTypes.h"

#include "workspace/processes/ProcessSet.h"

namespace kv {
namespace {

// One text and the processes that share it. The text is shown as it stands, spacing included.
struct IoTypes {
    const char* Text;
    ProcessSet Processes;
};

// Long sets are split over several literals, which the language joins without a gap. The comma and
// space that end a piece are therefore needed: without them "4251" and "4261" would become
// 42514261. Process 437 shows why ranges have holes: 433-436 and 438 write .frq, while 437 writes
// .pch or .brk and has its own row.
constexpr IoTypes kIoTypes[] = {
    {"IN: .ana (.wav)  OUT: .ana (.wav)",
     "1-2, 5-9, 12-15, 17-44, 53-55, 59, 62, 88-91, 93-94, 97, 460-461, 463, 465-468, 470, 4201, 4221, 4241, 4251, "
     "4261, 4271, 4281, 4291, 4611, 4631, 4672-4678, 4701"},
    {"IN 1: .ana (.wav), IN 2: .frq (.wav/.ana)  OUT: .ana (.wav)", "3, 10-11"},
    {"IN 1: .ana (.wav), IN 2: .ana (.wav)  OUT: .ana (.wav)", "4, 16, 45-47, 56-58, 66, 70-71, 74-75, 92, 462"},
    {"IN: .ana (.wav)  OUT: .for ", "64"},
    {"IN 1: .ana (.wav), IN 2[,3...]: .ana (.wav)  OUT: .ana (.wav)", "72-73, 99"},
    {"IN: .ana  INFO OUT: TEXT REPORT", "76-79"},
    {"IN: .ana  INFO OUT: TEXT FILE", "80-86"},
    {"IN 1: .ana (.wav), IN 2: .ana (.wav)  MULTI-OUTs: .ana (.wav)", "87"},
    {"IN: .ana (.wav)  MULTI-OUTs: .ana (.wav)", "95-96"},
    {"IN: .wav  INFO OUT: TEXT REPORT",
     "100, 138, 223-224, 228-232, 234, 236, 307, 317, 1381, 2232-2236, 2242-2246, 2252, 2281, 2301, 2341, "
     "2361-2362, 2728, 3072-3076"},
    {"IN: .wav   OUT: .wav",
     "101-116, 118-123, 139-145, 147, 149, 154, 157-162, 165, 185-188, 190-198, 201, 206-210, 212, 217, 219, "
     "251-260, 262-263, 269-271, 273-274, 301-303, 308, 1021, 1041, 1051-1052, 1091, 1101-1102, 1111-1115, 1121, "
     "1151, 1161, 1181, 1183, 1191-1192, 1194, 1201, 1203, 1221-1222, 1224, 1401-1402, 1491, 1493, 1541-1543, "
     "1591-1592, 1622-1623, 1693, 1911, 1941, 1952-1954, 1956-1957, 1963, 1971-1976, 1981-1982, 1984-1985, 1991, "
     "2011, 2013-2015, 2061-2063, 2101-2102, 2121-2122, 2124, 2131, 2152, 2154-2157, 2161, 2164, 2167, 2191, 2200, "
     "2721-2727, 2750, 2753, 2760, 2770-2772, 2774-2775, 2777-2783, 2800, 2810-2811, 3081"},
    {"IN 1: .wav, IN 2: .wav  OUT: .wav",
     "117, 148, 152-153, 169-170, 211, 265, 268, 311, 320, 1171, 1691-1692, 1955, 2016, 2111-2113, 2168, 6010"},
    {"IN 1: .wav, OPTIONAL IN 2,3...: .wav  OUT: .wav", "124-137, 1243, 2773, 2776"},
    {"IN: .wav  INFO OUT: TEXT FILE", "146, 235, 1492, 2165-2166, 2302-2303"},
    {"IN: .wav   MULTI-OUTs: .wav", "164, 215-216, 218, 264, 309, 1182, 2092, 2103, 2133, 2181-2182, 2754"},
    {"IN 1: .wav, IN 2[,3...]: .wav  OUT: .wav", "168, 179, 213-214, 321, 1202, 1958, 2141-2142, 2153, 2184, 2761"},
    {"IN: .mix (text mixfile) OUT: .mix", "174-178, 180, 184, 1771"},
    {"IN: none  OUT: TEXT FILE", "189, 304, 315, 1891-1892"},
    {"IN 1: .wav, IN 2[,3...]: .wav INFO OUT: TEXT REPORT", "225-226, 1951, 2251"},
    {"IN 1: .wav, IN 2: .wav INFO OUT: TEXT REPORT", "227, 233"},
    {"IN: none (patchgrid col. 0) OUT: wav", "237-239, 2372-2374, 2381, 2391-2398, 2762"},
    {"IN: .wav   OUT: .wav (Multichan)",
     "312-313, 1193, 1223, 1964-1969, 1983, 2017, 2151, 2158, 2183, 2211, 2220, 2752"},
    {"IN: .frq   OUT: .frq", "420-430, 433-436, 438, 4381"},
    {"IN: .frq   OUT: .pch / .brk", "437"},
    {"IN: .frq (.ana, .wav)  INFO OUT: TEXT REPORT", "451-452"},
};

} // namespace

QString ProcessIoTypesText(int process)
{
    // Process 64 gets the text with ".for"; 98 is in no set, so its row is null and the result is
    // empty.
    const IoTypes* row = RowOfProcess(kIoTypes, process);
    return row ? row->Text : "";
}

} // namespace kv
