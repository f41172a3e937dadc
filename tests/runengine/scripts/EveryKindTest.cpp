/*
 * Runs a table of sound processes through the script engine and checks which files each one
 * leaves. Variants turns a row into several parameters: the channel counts, and by its traits also
 * a selection and a 24-bit stereo input. The test makes the inputs, takes a snapshot of the
 * folder, runs the request twice and compares. Old files have to keep their bytes, while new ones
 * are judged by name alone.
 */
#include "platform/files/FileOperations.h"
#include "platform/files/TextFile.h"
#include "platform/text/Text.h"
#include "tests/support/scripts/ScriptTest.h"
#include "tests/support/sound/Sounds.h"

#include <QRegularExpression>

#include <cmath>

namespace kv::test {
namespace {

// Bits, so that a row can join them: Selection | Deep is 1 + 4 = 5. The enum is unscoped, so the
// sum fits the plain int in Case and can be tested with &.
enum Trait {
    /// Also run on a Selection, and balanced where the form offers that.
    Selection = 1,
    /// The dispatcher refuses a mono input.
    NotMono = 2,
    /// Also run on a stereo sound of 24 bits, whose channels CDP cannot split all at once.
    Deep = 4,
    /// It finds grains or gaps, so it is given plucks parted by silences.
    Gaps = 8,
};

/// In file names, "#" stands for a set of channel files: nothing for mono, else _c1, _c2 and so on.
struct Case {
    // Also the first part of the test's name. Mode is not in that name, so a second row with the
    // same number would clash, and GoogleTest refuses duplicate names.
    int Process;
    const char* Program;
    const char* Params;
    /// Every new file of the run. "..." after the last: the column goes on with as many more as the sound gives.
    const char* Leaves;
    int Traits = 0;
    /// Its first channel's file is passed. B_0 is a sound as wide as the input, with all its derived data.
    const char* Second = "";
    int Mode = 1;
};

// In Leaves, names with ~A_0 belong to the input and are derived from it during the run; ~A_1,
// ~B_1 and so on are results. For blur blur with two channels the column means ~A_0_c1.ana,
// ~A_0_c2.ana, ~A_1_c1.ana, ~A_1_c2.ana and ~A_1.wav. Where the column is empty, a single new file
// fails the test.
const Case kCases[] = {
    // information
    {224, "sndinfo len", "", ""},
    {76, "specinfo windowcnt", "", "~A_0#.ana"},
    {79, "specinfo level", "", "~A_0#.ana ~A_0vu.wav"},
    {67, "formants see", "", "~A_0#.ana ~A_0#.for ~A_0vu.wav"},
    {451, "pitchinfo info", "", "~A_0#.ana ~A_0#.frq"},
    {2246, "sndinfo len", "", "~A_0#.evl"},
    {146, "grain find", "", "~A_1.txt", Gaps},
    {1951, "modify loudness 7", "", ""},
    {2281, "stretcha", "2", "~A_0#.ana", 0, "", 4},
    // sound to sound
    {2011, "modify radical 1", "", "~A_1.wav", Selection},
    {193, "filter iterated 1", "data.txt 20 1 1 12", "~A_1.wav", Selection},
    {1692, "submix merge", "", "~A_1.wav", Selection, "~B_0.wav"},
    {1958, "modify loudness 8", "", "~A_1.wav ~A_1_0_01.wav", 0, "~B_0.wav"},
    {2113, "sfedit insert 1", "0.5 -w0", "~A_1.wav", 0, "~B_0.wav"},
    {214, "sfedit joinseq", "data.txt", "~A_1.wav"},
    {318, "chxformat", "", "~A_1.wav"},
    {321, "njoin", "", "~A_1list.txt ~A_1.wav", 0, "~B_0.wav"},
    {1401, "grain r_extend 1", "0.1 0.4 2 4 1 1 0 0 1 0", "~A_1.wav", Selection},
    {1591, "spike spike", "0.2 2 2", "~A_1.wav", Selection},
    {1621, "flutter flutter", "data.txt 4 1 1", "~A_1.wav", Selection},
    {1963, "modify space 4", "0.5", "~A_1.wav", Selection},
    {2151, "mton mton", "4", "~A_1.wav"},
    {2155, "housekeep chans 4", "", "~A_1.wav"},
    {109, "distort reverse", "2", "~A_1.wav", Selection | Deep},
    {196, "modify space 1", "0.5", "~A_1.wav", Selection | Deep},
    {1965, "mchanpan mchanpan 3", "4 1 2 1 0.5 5", "~A_1.wav", Selection | Gaps},
    {1992, "wrappage wrappage", "1 4 2 1 1 1 2 2 50 50 0 0 1 1 5 5 5 5 0 0.5 0", "~A_1.wav", Selection},
    {2776, "tesselate tesselate", "data.txt 4 1 4 0", "~A_1.wav", Selection},
    {2774, "sorter sorter 1", "0.1", "~A_1.wav", Selection},
    {2760, "pulser pulser 3", "data.txt 2 0.01 0.05 0.01 0.05 0.1 0.3 0.2 0.2", "~A_1.wav", Selection, "", 4},
    {197, "modify speed 2", "3", "~A_1.wav", Selection},
    {1534, "envel replace 4", "20", "~A_1.wav", 0, "data.txt"},
    {2112, "sfedit replace 1", "0.25 0.5 -w0", "~A_1.wav", 0, "~B_0.wav"},
    {2016, "modify radical 6", "", "~A_1.wav", 0, "~B_0.wav"},
    {2752, "shifter shifter 1", "data.txt 2 12 2 6 1 1 1", "~A_1.wav", 0, "~B_0.wav"},
    {2785, "matrix matrix 1", "256 3", "~A_1.wav ~A_1#.txt", Selection},
    {2811, "fractal wave 2", "data.txt 3 -m2", "~A_1.wav", Selection, "", 2},
    {2754, "shrink shrink 5", "0.7 50 0.8 0.125 10", "~A_1.wav ~B_1.wav ...", Selection | Gaps, "", 5},
    // mixes
    {2211, "tangent onefile 1", "4 8 100 0.8", "~A_1.wav"},
    {1693, "modify space 1", "0.5 -p0.7 0.25", "~A_1.wav"},
    // spectra
    {202, "pvoc anal 1", "", "~A_1#.ana", Deep},
    {203, "pvoc synth", "", "~A_1.wav"},
    {31, "blur blur", "10", "~A_0#.ana ~A_1#.ana ~A_1.wav", Selection | Deep},
    {88, "spec bare", "", "~A_0#.ana ~A_0#.frq ~A_1#.ana ~A_1.wav", Selection},
    {4611, "stretch time 1", "2", "~A_0#.ana ~A_1.wav"},
    {1519, "repitch analenv", "", "~A_0#.ana ~A_1#.evl"},
    {70, "combine sum", "", "~A_0#.ana ~A_1#.ana", 0, "~B_0#.ana"},
    {51, "oneform put 1", "", "~A_0#.ana ~A_1#.ana", 0, "~B_0#.for"},
    {45, "morph glide", "2 0.25 0.5", "~A_0#.ana ~A_1#.ana", 0, "~B_0#.ana"},
    {48, "repitch getpitch 1", "", "~A_0#.ana ~A_1#.frq ~A_1pch#.ana", Selection},
    {1512, "envel extract 2", "5", "~A_1#.env", Selection | Deep},
    // derived data
    {427, "repitch pchshift", "3", "~A_0#.ana ~A_0#.frq ~A_1#.frq"},
    {435, "repitch noisetosil", "", "~A_0#.ana ~A_1#.frq"},
    {455, "pitchinfo convert", "", "~A_0#.ana ~A_0#.frq ~A_1#.pch"},
    {440, "brktopi brktopi", "", "~A_0#.ana ~A_0#.pch ~A_1#.frq"},
    {156, "envel replot 1", "5", "~A_0#.env ~A_1#.env"},
    {98, "combine make2", "", "~A_0#.ana ~A_0#.frq ~A_1#.ana", 0, "~B_0#.for"},
    {400, "repitch combine 1", "", "~A_0#.ana ~A_0#.frq ~A_1#.trn", 0, "~B_0#.frq"},
    {250, "", "", "~A_1#.pch"},
    {251, "psow stretch", "2 1", "~A_1.wav", Selection},
    {261, "psow locate", "0.5", ""},
    // several outputs
    {164, "envel timegrid", "3 0.1 15", "~A_1.wav ~B_1.wav ~C_1.wav"},
    {172, "submix inbetween 1", "2", "~A_1.wav ~B_1.wav", 0, "~B_0.wav"},
    {2181, "partition partition 1", "2 4", "~A_1.wav ~B_1.wav"},
    {95, "specnu slice 1", "3 4", "~A_0#.ana ~A_1.ana ~B_1.ana ~C_1.ana"},
    {309, "channelx", "2 1", "~A_1.wav ~B_1.wav", NotMono},
};

struct Variant {
    Case Row;
    int Channels;
    bool OnSelection;
    bool Deep = false;
};

// GoogleTest finds this by argument lookup, so it has to stay in Variant's namespace; without it a
// failure would print the struct as raw bytes.
void PrintTo(const Variant& variant, std::ostream* out)
{
    *out << variant.Row.Program;
}

// A row with no traits gives three variants, one with Selection six, and one with Selection | Deep
// eight: 3 x 2 plus two at 24 bits.
std::vector<Variant> Variants()
{
    std::vector<Variant> variants;
    for (const Case& row : kCases) {
        for (const int channels : {1, 2, 4}) {
            if (channels == 1 && (row.Traits & NotMono))
                continue;
            variants.push_back({row, channels, false});
            if (row.Traits & Selection)
                variants.push_back({row, channels, true});
        }
        if (row.Traits & Deep) {
            variants.push_back({row, 2, false, true});
            if (row.Traits & Selection)
                variants.push_back({row, 2, true, true});
        }
    }
    return variants;
}

// For two channels "~A_1#.ana ~A_1.wav" gives ~A_1_c1.ana, ~A_1_c2.ana and ~A_1.wav; for one
// channel it gives ~A_1.ana and ~A_1.wav. A name without "#" is taken once, whatever the number of
// channels.
QStringList Expanded(const QString& names, int channels)
{
    QStringList files;
    for (const QString& name : Words(names)) {
        for (int channel = 1; channel <= (name.contains('#') ? channels : 1); ++channel)
            files << QString(name).replace('#', channels == 1 ? "" : "_c" + QString::number(channel));
    }
    return files;
}

class EveryKindTest : public ScriptTest, public testing::WithParamInterface<Variant> {};

TEST_P(EveryKindTest, LeavesExactlyItsFilesAndRunsAgain)
{
    const auto& [row, channels, onSelection, deep] = GetParam();
    if (row.Traits & Gaps)
        MakePlucks("~A_0.wav", channels);
    else
        MakeSound("~A_0.wav", channels);
    if (deep)
        WriteSound(Temp("~A_0.wav"), {44100, 44100, channels, Encoding::Bits24},
                   [](Frames frame, int channel) { return 0.3 * std::sin(0.06 * double(frame) * (channel + 1)); });
    // The data file as each program reads it: a pattern of repeats and entry times, cycle lengths, a melody that
    // starts at time zero, levels in decibels, speaker places from time zero; a pair of numbers for the rest.
    static const std::map<int, QStringList> kData{
        {2776, {"5", "0"}},
        {2752, {"3", "4", "5"}},
        {2811, {"0 60", "0.5 63", "1 58", "1.5 60"}},
        {1534, {"0 -6", "0.5 0", "1 -3"}},
        {2760, {"0 1 2", "2 3 5 7"}},
    };
    ASSERT_TRUE(WriteLines(Temp("data.txt"), kData.contains(row.Process) ? kData.at(row.Process) : QStringList{"1 2"}));
    ScriptRequest request = RequestFor(row.Process, row.Program, row.Params, channels, row.Mode);
    // An empty Second means one input. Otherwise B_0 is made in full before the snapshot is taken,
    // so its derived files are not counted as results.
    if (*row.Second) {
        const QString arguments = QString::number(channels) + " ~B 0";
        MakeSound("~B_0.wav", channels);
        RunLines({"call getfrq.bat " + arguments, "call getfmt.bat " + arguments});
        request.Request.Infile2 = Expanded(row.Second, channels).first();
    }
    QStringList expected = Expanded(row.Leaves, channels);
    const bool openEnded = expected.removeAll("...") > 0;
    if (onSelection) {
        request.SetSelection("0.25", "0.75", "1.000000");
        request.BalanceOption = OffersBalance(ScriptKindForProg(row.Process, row.Mode));
        expected.removeIf([](const QString& name) { return name.startsWith("~A_0"); }); // these were of the cut
    }
    const QMap<QString, QByteArray> before = Files();

    Run(request);
    // Cells in row 1 of the columns after A. ~A_1.wav doesn't match and stays, so the second run
    // has to cope with its own earlier result.
    static const QRegularExpression kBelow("^~[B-Z]_1\\.(wav|ana)$");
    for (const QString& further : Files().keys().filter(kBelow)) // a re-run clears the cells below
        EraseFile(Temp(further));
    Run(request);

    QMap<QString, QByteArray> after = Files();
    // take removes the old names from after, which leaves the new files for the last check. A file
    // that has gone gives empty bytes, and so differs from old content that wasn't empty.
    for (const QString& name : before.keys())
        EXPECT_TRUE(after.take(name) == before[name]) << name.toStdString() << " was changed";
    // Raises the column letter: after ~B_1.wav it looks for ~C_1.wav, then ~D_1.wav, and stops at
    // the first one absent. With a gap, say D missing but E there, E stays unexpected and the test
    // fails.
    while (openEnded) {
        QString next = expected.last();
        next[1] = QChar(next[1].unicode() + 1);
        if (!after.contains(next))
            break;
        expected << next;
    }
    EXPECT_THAT(after.keys(), testing::UnorderedElementsAreArray(expected));
}

// Gives names such as 109_2ch_24bit_Selection. GoogleTest wants letters, digits and underscores
// here, which the process number meets and the program's text, with its spaces, would not.
INSTANTIATE_TEST_SUITE_P(Processes, EveryKindTest, testing::ValuesIn(Variants()), [](const auto& test) {
    return std::to_string(test.param.Row.Process) + "_" + std::to_string(test.param.Channels) + "ch" +
           (test.param.Deep ? "_24bit" : "") + (test.param.OnSelection ? "_Selection" : "");
});

} // namespace
} // namespace kv::test
