/*
 * Answers what the page offers for a process: a preview, Multi-Params, the selection's length and
 * the analysis figures as text. Each function works from its arguments and the constant sets
 * below, and keeps no state. The first two sets name exceptions, so a process missing from them is
 * allowed.
 */
#include "processform/page/PageDetails.h"

#include "platform/text/Text.h"
#include "processform/ranges/TimeTexts.h"
#include "workspace/processes/ProcessSet.h"
#include "workspace/processes/SelectionTables.h"

#include <QStringList>

namespace kv {

namespace {

constexpr ProcessSet kWithoutPreview{
    "50, 64, 67-69, 76-87, 95, 98-100, 138, 146, 150, 151, 155, 156, 163, 164, 166, 172-178, 180, 181, 184, 189, 215, "
    "216, 218, 223-236, 240-246, 250, 264, 300, 304-311, 314, 315, 317, 319, 322-324, 400-431, 433-440, 451-455, 471, "
    "500-510, 520, 521, 1182, 1381, 1492, 1501-1503, 1511-1519, 1551-1553, 1561-1563, 1771-1777, 1841-1846, 1891, "
    "1892, 1961, 1962, 2062, 2081, 2091, 2092, 2102, 2103, 2132, 2133, 2151-2158, 2162, 2165, 2168, 2181, 2182, 2184, "
    "2218, 2232-2236, 2242-2246, 2251, 2252, 2281, 2282, 2301-2303, 2341, 2361, 2362, 2372, 2401, 2402, 2461, 2480, "
    "2481, 2728, 2754, 3072-3076, 4671, 4802, 4810, 4820, 7000"};

constexpr ProcessSet kWithoutMultiParams{
    "45, 87, 95, 100, 146, 150, 163, 164, 172-178, 180, 216, 231-234, 236-239, 250-269, 304-306, 314, 317, 431, 471, "
    "1182, 1492, 1501, 1771-1777, 1842-1846, 2062, 2081, 2091, 2092, 2102, 2103, 2132, 2133, 2165, 2166, 2181, 2182, "
    "2211-2215, 2218, 2220-2225, 2252, 2301-2303, 2341, 2361, 2362, 2371-2374, 2381, 2391-2398, 2754, 2762, 2851, "
    "4802, 4810, 4820"};

constexpr ProcessSet kSegmentEnvelopes{"2778, 2779"};
constexpr int kExtractSegmentsMode = 10;

/// Their player already holds only the Selection.
constexpr ProcessSet kPlaysSelectionCut{"80-82, 84, 85, 138, 146, 232, 2302"};

} // namespace

bool PreviewAllowed(int processNo)
{
    return !kWithoutPreview.Contains(processNo);
}

bool WritesLooseSegments(int processNo, int mode)
{
    // Both conditions must hold: 2778 in mode 10 gives true, but 2778 in mode 9 and 2777 in mode
    // 10 give false.
    return kSegmentEnvelopes.Contains(processNo) && mode == kExtractSegmentsMode;
}

bool MultiParamsAllowed(int processNo, int inChannels)
{
    // The sets of parameters are per channel, so a mono input is refused whatever the process;
    // process 45 is refused even with two channels.
    return inChannels > 1 && !kWithoutMultiParams.Contains(processNo);
}

SelectionDisplay ShowSelectionLength(const FormSetup& setup)
{
    // Either the set-up or the process itself can call for the labels.
    const bool shown = setup.UseLoopPoints || UsesLoopPoints(setup.ProcessNo);
    // Without a numeric LoopEnd the selection runs to the end of the input. With a start of 2.5
    // and an input of 10 that gives 7.5; a LoopEnd of 4 gives 1.5.
    const double length =
        ToReal(setup.LoopEnd).value_or(TextToFloat(setup.InfileLength)) - TextToFloat(setup.LoopStart);
    // The box needs the labels as well as a player that is not already cut to the selection.
    // Length is filled in even when nothing is shown, and a length of exactly 0 still gets a text.
    return {shown, shown && !kPlaysSelectionCut.Contains(setup.ProcessNo),
            length < 0 ? QString() : SecondsText(length)};
}

QString AnalysisFileInfo(const AnalysisFigures& figures)
{
    // The number of tabs goes with the width of each label, so a reworded label may need a
    // different number to keep the figures in one column.
    return QStringList{"-----ANALYSIS FILE DATA-----",
                       "Points:\t\t\t" + QString::number(figures.AnalysisPoints),
                       "Channels:\t\t" + QString::number(figures.AnalysisChannels()),
                       "Chan B/width:\t\t" + General(figures.ChannelBandwidth(), 5),
                       "Decimation:\t\t" + QString::number(figures.Decimation),
                       "Orig Sample Rate\t" + QString::number(figures.SampleRate),
                       "Anal.Sample Rate\t" + General(figures.AnalysisRate(), 5),
                       "No. of Windows:\t\t" + QString::number(figures.WindowCount),
                       "Msecs betw. windows:\t" + General(figures.WindowSpacing(), 5)}
        .join('\n');
}

} // namespace kv
