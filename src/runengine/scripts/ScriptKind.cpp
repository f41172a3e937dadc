/*
 * Decides from a process number which kind of cell batch a run gets. The table gives the usual
 * kind, and ScriptKindForProg puts the exceptions for mode, channel sets and second inputs around
 * that lookup. OffersBalance then works on the resulting kind, so the same process can answer
 * differently from one run to another.
 */
#include "runengine/scripts/ScriptKind.h"

#include "workspace/processes/ProcessNumbers.h"
#include "workspace/processes/ProcessSet.h"

namespace kv {
namespace {

struct KindRow {
    ScriptKind Kind;
    ProcessSet Processes;
};

// The texts list single numbers and inclusive ranges. A number added to the SoundOutputs or
// SpectralOutputs row needs a row in kNamings of OutputsTemplates.cpp as well, because AddOutputs
// uses the row it finds there without a test for null.
constexpr KindRow kKinds[] = {
    {ScriptKind::Source, "150, 163, 237-239, 305, 431, 1501, 2371-2374, 2381, 2391-2398, 2762"},
    {ScriptKind::Info,
     "67-68, 76-86, 100, 138, 146, 174, 184, 189, 223-236, 304, 307, 315, 317, 415, 451-453, 1381, 1492, "
     "1891-1892, 1951, 1962, 2162, 2165-2166, 2232-2236, 2242-2246, 2251-2252, 2281-2282, 2301-2303, 2341, "
     "2361-2362, 2728, 2850-2851, 3072-3076, 4671, 4802, 4810, 4820"},
    {ScriptKind::Play, "306, 314"},
    {ScriptKind::Data, "175-178, 180, 1771, 1961"},
    {ScriptKind::Analysis, "202"},
    {ScriptKind::Synthesis, "203"},
    {ScriptKind::Sound,
     "120-123, 139-145, 147-149, 152-154, 157-160, 162, 165, 168-170, 185-186, 188, 190-191, 193-195, 200, "
     "206-207, 209-214, 217, 219, 270-271, 273-274, 300, 308, 310-311, 318-320, 322, 1191-1192, 1201-1203, "
     "1221-1222, 1224-1225, 1401, 1521-1524, 1532-1535, 1541-1543, 1591, 1622-1623, 1691-1692, 1911, 1941, "
     "1952-1956, 1958, 1973-1976, 1984-1985, 2011-2013, 2061, 2063, 2111-2113, 2121-2124, 2131, 2141-2142, 2153, "
     "2161, 2164, 2167-2169, 2184, 2191, 2721-2727, 2753, 2770-2772, 2775, 2778-2779, 2781, 2790, 2800"},
    {ScriptKind::ConvertedSound,
     "313, 316, 321, 323-324, 1621, 1957, 1959, 1963, 1966, 2015-2017, 2151, 2154-2159, 2210, 2216-2217, 2785, "
     "2811, 2820-2821"},
    {ScriptKind::MonoSound,
     "101-118, 124-137, 161, 196, 199, 201, 208, 312, 1021, 1041, 1051-1052, 1091, 1101-1102, 1111-1116, 1121, "
     "1151, 1161, 1171, 1181, 1183, 1193-1194, 1223, 1241-1243, 1402, 1491, 1493, 1592, 1942, 1964, 1967-1969, "
     "1983, 1991-1992, 2014, 2101, 2163, 2183, 2200, 2750-2752, 2760-2761, 2773-2774, 2776-2777, 2780, 2783, 2810, "
     "2831, 2840"},
    {ScriptKind::StereoSound, "119, 187, 192, 197-198, 301-303, 1965, 1971-1972, 1981-1982"},
    {ScriptKind::MultichannelMix, "1772-1777, 1841-1846, 2211-2215, 2220-2224"},
    {ScriptKind::Mixfile, "179, 181-182, 1791-1792"},
    {ScriptKind::Premix, "1693"},
    {ScriptKind::SpectralPair, "3-4, 10-11, 16, 46-47, 51, 56-58, 63, 65-66, 70-71, 74-75, 92, 462"},
    {ScriptKind::Spectral,
     "1-2, 5-9, 12-15, 17-44, 53-55, 59-62, 72-73, 88-91, 93-94, 96-97, 99, 460-461, 463-468, 470, 1519, 4271, "
     "4611, 4631, 4672-4678, 4691-4693, 4701"},
    {ScriptKind::Extraction, "48-49, 64, 166, 1511-1512"},
    {ScriptKind::Glide, "45"},
    {ScriptKind::DerivedData,
     "50, 98, 155-156, 416, 420-430, 432-438, 440, 454-455, 1513-1518, 1551-1553, 1561-1563, 4201, 4221, 4241, "
     "4251, 4261, 4281, 4291, 4381"},
    {ScriptKind::PitchPair, "52, 69, 400-411"},
    {ScriptKind::PitchSynchronous, "250-263, 265-269"},
    {ScriptKind::SoundOutputs,
     "164, 172-173, 216, 218, 264, 1182, 2062, 2081, 2091-2092, 2102-2103, 2132-2133, 2181-2182, 2218, 2754"},
    {ScriptKind::SpectralOutputs, "87, 95, 471"},
    {ScriptKind::SplitChannels, "215"},
    {ScriptKind::ExtractChannels, "309, 2152"},
    {ScriptKind::PanMix, "6010"},
    {ScriptKind::PatchCell, "7000"},
    {ScriptKind::UserBatch, "3000"},
    {ScriptKind::CsoundSource, "3500"},
    {ScriptKind::Csound, "3510, 3520"},
    {ScriptKind::Paulstretch, "3550"},
};

} // namespace

ScriptKind ScriptKindForProg(int process, int mode, int infile2Count, int channelSetCount)
{
    // This comes before the test for channel sets, so mode 1 of this process stays MonoSound
    // however many sets there are.
    if (process == process::MultichannelShred && mode == 1)
        return ScriptKind::MonoSound;
    // Counts of 0 and 1 both mean one common parameter set. The result hides the kind that the
    // process has otherwise; asking again with a count of 0 gives it.
    if (channelSetCount > 1 && process != process::SpaceAndSilence)
        return ScriptKind::ChannelSets;
    // Mode 1 has to be caught before the lookup, which knows only the process number. With two
    // channel sets the run has already left as ChannelSets.
    if (process == process::ShiftPitch && mode == 1)
        return ScriptKind::DerivedData;

    const KindRow* row = RowOfProcess(kKinds, process);
    // A number in no row is an ordinary answer here, not an error, so callers must be ready for
    // Unknown.
    if (!row)
        return ScriptKind::Unknown;
    // A pair needs exactly one second input. Process 3 is SpectralPair with one, but Spectral with
    // none or with two. A caller that leaves out the count passes 0 and so gets Spectral.
    return row->Kind == ScriptKind::SpectralPair && infile2Count != 1 ? ScriptKind::Spectral : row->Kind;
}

bool OffersBalance(ScriptKind kind)
{
    // Kinds not named here get no BALANCE, and that includes SpectralPair and ChannelSets: process
    // 3 offers it without a second input and loses it with one.
    switch (kind) {
    case ScriptKind::Sound:
    case ScriptKind::ConvertedSound:
    case ScriptKind::MonoSound:
    case ScriptKind::StereoSound:
    case ScriptKind::Spectral:
    case ScriptKind::DerivedData:
    case ScriptKind::PitchSynchronous:
        return true;
    default:
        return false;
    }
}

} // namespace kv
