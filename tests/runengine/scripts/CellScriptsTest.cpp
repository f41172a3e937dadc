/*
 * Builds the batch script of one cell from a ScriptRequest, runs it on real files in the temp
 * folder, and checks the sounds made and the files left behind. A test lays out its inputs under
 * cell names such as ~A_0.wav, gets a request from RequestFor, adjusts it and passes it to Run,
 * whose result names the output. The output normally goes one column to the right, so cell A_0
 * gives ~A_1.wav. Many tests compare the whole listing of the folder, so a leftover intermediate
 * file fails them as surely as a missing output.
 */
#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"
#include "starter/signal/SignalFile.h"
#include "tests/support/scripts/ScriptTest.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

// What the table of every kind cannot show: the kinds with set-ups of their own, and the awkward inputs.
namespace kv::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class CellScriptsTest : public ScriptTest {
protected:
    static ScriptRequest Reverse(int channels) { return RequestFor(2011, "modify radical 1", "", channels); }
};

// Runs each test with an input of one, two and four channels. The input is kept as bytes before
// the test and compared after it, so a test of this class must leave ~A_0.wav as SetUp made it;
// tests that need another first input use CellScriptsTest.
class ByChannelsTest : public CellScriptsTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        CellScriptsTest::SetUp();
        MakeSound("~A_0.wav", Channels);
        m_input = Files()["~A_0.wav"];
    }
    void TearDown() override { EXPECT_TRUE(Files()["~A_0.wav"] == m_input) << "the input was changed"; }

    const int Channels = GetParam();

private:
    QByteArray m_input;
};

INSTANTIATE_TEST_SUITE_P(Channels, ByChannelsTest, testing::Values(1, 2, 4), testing::PrintToStringParamName());

TEST_P(ByChannelsTest, SelectionMayTouchBothEndsAndBeRoundedUp)
{
    // The first span begins at the very start, the second ends at 1.001, just past the sound's
    // 1.000000 seconds as a rounded-up value may, and the third is no Selection at all.
    const std::pair<const char*, const char*> spans[] = {{"0", "0.5"}, {"0.5", "1.001"}, {"", ""}};
    for (const auto& [start, end] : spans) {
        for (ScriptRequest request : {Reverse(Channels), RequestFor(2123, "sfedit insil 1", "", Channels)}) {
            request.SetSelection(start, end, "1.000000");
            Run(request);
            // The processed part is put back between the parts left alone, so the whole still
            // lasts about 1 second.
            EXPECT_NEAR(LengthOf("~A_1.wav"), 1, 0.03) << request.Request.ProgId << " from " << start << " to " << end;
            EXPECT_THAT(Files().keys(), ElementsAre("~A_0.wav", "~A_1.wav"));
        }
    }
}

TEST_P(ByChannelsTest, TheRestOfASelectionGetsTheChannelsOfTheResult)
{
    // The parts outside the Selection come from the input and keep its channels, while the process
    // may make another number. They can be joined only with equal counts: for a mono input and 8
    // outputs, the first half second has to become 8 channels wide.
    for (const int outputs : {2, 4, 8}) {
        ScriptRequest request =
            RequestFor(1983, "mchanrev mchanrev", "0.5 1 1 24 " + QString::number(outputs) + " 1 2", Channels);
        request.SetSelection("0.5", "1", "1.000000");
        Run(request);
        EXPECT_EQ(ChannelsOf("~A_1.wav"), outputs);
        EXPECT_THAT(Files().keys(), ElementsAre("~A_0.wav", "~A_1.wav"));
    }
}

TEST_F(CellScriptsTest, SeveralOutputsOfASelectionAreOfThePartCutOut)
{
    for (const int channels : {1, 2, 4}) {
        MakePlucks("~A_0.wav", channels);
        // Pieces cut at the peaks are shorter than the Selection, and as many as the peaks that it holds.
        const std::pair<ScriptRequest, double> kinds[] = {
            {RequestFor(164, "envel timegrid", "3 0.1 15", channels), 0.47},
            {RequestFor(2754, "shrink shrink 5", "0.7 50 0.8 0.125 10", channels, 5), 0.05},
        };
        // The pair is copied, not referenced, because the array is const and SetSelection changes
        // the request.
        for (auto [request, shortest] : kinds) {
            request.SetSelection("0.25", "0.75", "1.000000");
            Run(request);
            const double length = LengthOf("~A_1.wav");
            // The Selection is 0.5 seconds long. An output of the whole sound, or one with the
            // rest joined on again, would come near 1 second and exceed 0.53.
            EXPECT_TRUE(length >= shortest && length < 0.53) << request.Request.ProgId << ": " << length;
            // Further outputs go down the rows of the same column, so the second one is ~B_1.wav.
            EXPECT_TRUE(FileExists(Temp("~B_1.wav"))) << request.Request.ProgId << " of " << channels;
            // Clears the outputs of every row, so that those of one kind cannot pass for those of
            // the next.
            for (const QString& name : Files().keys().filter(QRegularExpression("^~[A-Z]_1")))
                EraseFile(Temp(name));
        }
    }
}

TEST_P(ByChannelsTest, DataOfTheWholeSoundAndOfItsSelectionStayApart)
{
    ScriptRequest request = RequestFor(4271, "repitch pchshift", "3", Channels);
    // The first run takes the whole sound and leaves its data beside ~A_0.wav; the second, with a
    // Selection, must not replace that data with data of the cut.
    Run(request);
    QMap<QString, QByteArray> input = Files();
    input.removeIf([](const auto& file) { return !file.key().startsWith("~A_0"); });

    request.SetSelection("0.25", "0.5", "1.000000");
    Run(request);

    EXPECT_NEAR(LengthOf("~A_1.wav"), 1, 0.1);
    const QMap<QString, QByteArray> after = Files();
    for (const QString& name : after.keys()) {
        // take removes each file as it is compared. A new ~A_0 file is compared with an empty
        // array and fails here, and a file that has vanished stays in the map and fails the last
        // check.
        if (name.startsWith("~A_0"))
            EXPECT_TRUE(input.take(name) == after[name]) << name.toStdString();
        else
            EXPECT_FALSE(name.endsWith(".frq")) << "the pitch of the cut is not that of the output";
    }
    EXPECT_THAT(input.keys(), IsEmpty());
}

TEST_P(ByChannelsTest, AFailedProcessGivesTheInputBackAndLetsTheNextRunSucceed)
{
    KV_SKIP_ON_REAL_PROGRAMS();
    ScriptRequest request = RequestFor(1963, "modify space 4", "0.5", Channels);
    request.SetSelection("0.25", "0.5", "1.000000");
    request.BalanceOption = true;
    // The failure hits the process itself, at a point where a Selection is being worked on.
    // TearDown then shows that the input is whole again.
    FailCommands("modify space");
    // Built and run by hand instead of through Run, since this script is meant to end with an
    // error.
    ASSERT_TRUE(Engine.Writer.BuildCellScript(request));
    EXPECT_TRUE(Engine.Runner.RunHidden(Temp(), kRunScript).ErrorSeen);
    EXPECT_EQ(LengthOf("~A_1.wav"), 0);

    FailCommands("");
    // Nothing is tidied up in between: whatever the failed run left must not hinder the same
    // request.
    Run(request);
}

TEST_P(ByChannelsTest, AnAnalysisCellIsResynthesisedForSoundProcesses)
{
    Run(RequestFor(202, "pvoc anal 1", "", Channels));
    for (ScriptRequest request : {Reverse(Channels), RequestFor(109, "distort reverse", "2", Channels),
                                  RequestFor(203, "pvoc synth", "", Channels)}) {
        // Removes the sound that an earlier round may have resynthesised from the analysis, so
        // that each process has to get it made anew.
        EraseFile(Temp("~A_1.wav"));
        // Moves the input from the sound in A_0 to the analysis in A_1, and with it the output to
        // A_2.
        request.Request.CellName = "A_1";
        Run(request);
        EXPECT_EQ(ChannelsOf("~A_2.wav"), Channels);
    }
}

TEST_P(ByChannelsTest, EachChannelGetsItsOwnParameterSet)
{
    ScriptRequest request = RequestFor(197, "modify speed 1", "1", Channels);
    // The request itself holds the first parameter set and ExtraRequests[0] the second.
    request.ChannelSetCount = request.Request.CommandCount = 2;
    request.ExtraRequests[0] = {.Program = "modify speed 1", .Params = "0.5"};
    Run(request);

    QStringList speeds;
    for (const QString& command : TakeCommands().filter("modify speed"))
        speeds << command.section(' ', -1);
    // Channels beyond the last set use that set again. Four channels give 1, 0.5, 0.5, 0.5, stereo
    // gives 1, 0.5, and mono uses the first set alone.
    EXPECT_EQ(speeds, QStringList({"1", "0.5", "0.5", "0.5"}).first(Channels));
    EXPECT_EQ(ChannelsOf("~A_1.wav"), Channels);
}

TEST_P(ByChannelsTest, ProgramsForMonoGetOneChannelOfAWideSecondInput)
{
    MakeSound("~B_0.wav", 2);
    // Makes the pitch data of ~B_0.wav channel by channel; the run with ~B_0_c1.frq below needs
    // it.
    RunLines({"call getfrq.bat 2 ~B 0"});
    ScriptRequest panMix = RequestFor(6010, "modify space 1", "-1", Channels);
    panMix.ExtraRequests[0] = {.Program = "modify space 1", .Params = "1"};
    const std::pair<ScriptRequest, const char*> runs[] = {
        {panMix, "~B_0_c1.wav"},
        {RequestFor(117, "distort interact 1", "", Channels), "~B_0.wav"},
        {RequestFor(265, "psow impose", "1 50 -60", Channels), "~B_0.wav"},
        {RequestFor(267, "psow replace", "1", Channels), "~B_0_c1.frq"},
        {RequestFor(2212, "tangent twofiles 1", "4 8 100 0.8 0.5", Channels), "~B_0.wav"},
        {RequestFor(2215, "panorama panorama 1", "8 360 90 0 1", Channels), "~B_0.wav"},
    };
    for (auto [request, second] : runs) {
        SCOPED_TRACE(request.Request.ProgId);
        // A run before may have left the first channel of the second input. Without it, each
        // script has to split the stereo sound itself.
        EraseFile(Temp("~B_0_c1.wav"));
        request.Request.Infile2 = second;
        Run(request);
        // Whatever was split off the first input has to be gone again, leaving only the sound
        // itself.
        EXPECT_THAT(Files().keys().filter("~A_0"), ElementsAre("~A_0.wav"));
    }
}

TEST_P(ByChannelsTest, AMixfileForTheUserNamesASoundThatStays)
{
    ScriptRequest request = RequestFor(1843, "tangent onefile 1", "4 8 100 0.8", Channels);
    request.Request.OutFile = Home + "path.mix";
    const QString mixfile = Run(request).OutFile;
    // The request asks for .mix, but the result is a multichannel mixfile, so the name comes back
    // with .mmx.
    EXPECT_EQ(mixfile, Home + "path.mmx");

    // A mix finds its mixfile in the column of its output. It can succeed only if the sound that
    // the mixfile names still exists after the run that wrote it.
    ASSERT_TRUE(CopyFilePlain(mixfile, Temp("~A_1.mmx")));
    Run(RequestFor(1791, "newmix multichan", "", Channels));
}

TEST_P(ByChannelsTest, AMixAfterSpectralCellsMakesTheSoundsThatItsMixfileNames)
{
    if (Channels > 2)
        GTEST_SKIP() << "a mixfile names mono and stereo sounds only";
    // A run of a patch leaves only the analyses of the morphs, which the session had resynthesised for the mix.
    MakeSound("~B_0.wav", Channels);
    const QString channels = QString::number(Channels);
    RunLines({"call pva.bat " + channels + " ~A 0", "call pva.bat " + channels + " ~B 0"});
    for (const QString row : {"A", "B"}) {
        ScriptRequest morph = RequestFor(45, "morph glide", "2 0.25 0.5", Channels);
        morph.Request.CellName = row + "_0";
        // Each row is morphed with the other one. For row A this gives ~B_0.ana in mono and
        // ~B_0_c1.ana in stereo, where each channel has an analysis of its own.
        morph.Request.Infile2 = QString("~%1_0%2.ana").arg(row == "A" ? "B" : "A", Channels == 1 ? "" : "_c1");
        Run(morph);
    }
    // The test means something only while the morphs exist as analyses alone; a sound already
    // there would let the mix succeed without making it.
    ASSERT_FALSE(FileExists(Temp("~A_1.wav")));
    // Both sounds named here are still missing, and the second belongs to another row than the
    // mix, so the script has to go by the mixfile and not just by its own cell.
    ASSERT_TRUE(WriteLines(Temp("~A_2.mix"), {"~A_1.wav 0 " + channels + " 1", "~B_1.wav 0.5 " + channels + " 1"}));
    ScriptRequest mix = RequestFor(179, "submix mix", "", Channels);
    mix.Request.CellName = "A_1";
    Run(mix);
    EXPECT_GT(LengthOf("~A_2.wav"), 0.5);
}

TEST_P(ByChannelsTest, APatchInACellRunsTwiceAndKeepsItsOtherSources)
{
    MakeSound("~B_0.wav", Channels);
    ScriptRequest blur = RequestFor(31, "blur blur", "10", Channels);
    blur.SetSelection("0.25", "0.75", "1.000000");
    Run(blur);
    ScriptRequest sum = RequestFor(1692, "submix merge", "", Channels);
    sum.Request.CellName = "A_1";
    sum.Request.Infile2 = "~B_0.wav";
    Run(sum);

    // A blank, an ampersand and a percent sign all mean something to a batch script, so the name
    // has to be quoted and its percent sign escaped wherever it is written.
    const QString name = "my patch & 50%";
    ASSERT_TRUE(EnsureFolder(Temp(name)));
    // The patch gets its two cell scripts, its second source and its old result. ~A_0.wav is left
    // out, because the sound of the cell that runs the patch takes its place.
    for (const QString file : {"~A_1.bat", "~A_2.bat", "~B_0.wav", "~A_2.wav"})
        ASSERT_TRUE(CopyFilePlain(Temp(file), Temp(name + "/" + file)));
    ASSERT_TRUE(Engine.Writer.WritePatchBat(Temp(name + "/" + name + ".bat"), name));

    MakeSound("~C_4.wav", Channels);
    ScriptRequest cell = RequestFor(7000, "", name, Channels);
    cell.Request.CellName = "C_4";
    cell.SubPatchName = name;
    Run(cell);
    // The second run has to find everything that the first one needed, so the first may not use up
    // the patch's own files.
    EXPECT_EQ(Run(cell).OutFile, Temp("~C_5.wav"));
    // The source ~B_0.wav stays, while the old ~A_2.wav and any sound lent to the patch for the
    // run are gone.
    EXPECT_THAT(FileNamesIn(Temp(name)),
                testing::UnorderedElementsAre("~A_1.bat", "~A_2.bat", "~B_0.wav", name + ".bat"));
}

TEST_P(ByChannelsTest, UserBatchesAndCsoundScriptsFindTheirInputs)
{
    ASSERT_TRUE(WriteLines(Temp("~A_1.bat"), {"copysfx %inf% %outf%"}));
    Run(RequestFor(3000, "", "", Channels));

    // A script in the current folder stands in for Csound.
    const auto putCsound = [&](const QString& name, const QString& line) {
        ASSERT_TRUE(WriteLines(Temp(name), {"#!/bin/sh", line}));
        ASSERT_TRUE(QFile::setPermissions(Temp(name), QFile::ReadOwner | QFile::ExeOwner));
    };
    ASSERT_TRUE(EnsureFolder(Temp("~A_1")));
    // Succeeds only if the script has put the input into this folder under the name in
    // CsoundInput, blank included.
    putCsound("~A_1/csound", "cp 'my input.wav' csout.wav");
    putCsound("csound", "cp ./~A_0.wav test.wav");
    for (const int process : {3510, 3550, 3500}) {
        ScriptRequest request = RequestFor(process, "Csound", "", Channels);
        // Process 3500 makes a source, which goes to column 0. In row B it becomes ~B_0.wav and
        // leaves ~A_0.wav alone.
        request.Request.CellName = process == 3500 ? "B_0" : "A_0";
        request.CsoundInput = "my input.wav";
        EXPECT_EQ(ChannelsOf(FileNameOnly(Run(request).OutFile)), Channels) << process;
    }
    // The test.wav that the program writes here has to be moved to its cell, not copied, or it
    // would turn up in this list.
    EXPECT_THAT(Files().keys(), ElementsAre("csound", "~A_0.wav", "~A_1.wav", "~B_0.wav"));
}

TEST_F(CellScriptsTest, MakesASourceAndMixesAMixfile)
{
    ScriptRequest tone = RequestFor(237, "synth wave 1", "44100 2 1 440", 0);
    tone.Request.CellName = "A_3";
    // A source goes to column 0 of its row, whichever cell of the row was current: A_3 still gives
    // ~A_0.wav.
    EXPECT_EQ(Run(tone).OutFile, Temp("~A_0.wav"));

    ASSERT_TRUE(WriteLines(Temp("~A_1.mix"), {"~A_0.wav 0 2 1"}));
    Run(RequestFor(179, "submix mix", "", 2));
    EXPECT_THAT(Files().keys(), ElementsAre("~A_0.wav", "~A_1.mix", "~A_1.wav"));
}

// These programs open their output under its name less the extension, where the cell's data folder stands.
TEST_F(CellScriptsTest, ProgramsThatDropTheOutputsExtensionRunBesideTheCellsDataFolder)
{
    struct Case {
        int Process;
        const char* Program;
        const char* Params;
        const char* Output;
        QStringList Data; // as each program reads it: partials, a frequency over time, counts, beats, layers
    };
    const Case cases[] = {
        {2392, "newsynth synthesis 1", "~A_0/~spectrum.txt 44100 1 220", "~A_0.wav", {"0 1 1 2 0.5", "1 1 1 2 0.2"}},
        {2372, "synth spectra", "1 ~A_0/~spectrum.txt 400 0.8 0.2 0.5 44100", "~A_0.wav", {"0 220", "1 440"}},
        {2750, "ceracu ceracu", "~A_1/~spectrum.txt 0.5 2 10 0 0", "~A_1.wav", {"3", "4", "5"}},
        {2752, "shifter shifter 1", "~A_1/~spectrum.txt 2 12 2 6 1 1 1", "~A_1.wav", {"3", "4", "5"}},
        {1242, "newtex newtex 1", "~A_1/~spectrum.txt 4 2 2 0.2 0", "~A_1.wav", {"0 1 1 1.25 0.7", "1 1 0.5 1.25 0.7"}},
    };
    for (const Case& row : cases) {
        // The output without its extension is exactly the name of the data folder: ~A_1.wav and
        // ~A_1. A program that opens ~A_1 would meet the folder instead of a file.
        const QString folder = PathWithoutExt(row.Output);
        for (const char* made : {"~A_0.wav", "~A_1.wav"})
            EraseFile(Temp(made));
        // The rows that write ~A_0.wav are sources and take no input; the others read ~A_0.wav.
        if (folder != "~A_0")
            MakeSound("~A_0.wav", 1);
        ASSERT_TRUE(EnsureFolder(Temp(folder)));
        ASSERT_TRUE(WriteLines(Temp(folder + "/~spectrum.txt"), row.Data));
        EXPECT_EQ(FileNameOnly(Run(RequestFor(row.Process, row.Program, row.Params, 1)).OutFile), row.Output)
            << row.Program;
        // The folder holds the cell's data for later runs, so it may not be lost in making room
        // for the output.
        EXPECT_TRUE(FolderExists(Temp(folder))) << row.Program;
    }
}

TEST_F(CellScriptsTest, PlaysTheFirstChannelOfAWideAnalysis)
{
    ASSERT_TRUE(Engine.Writer.BuildCellScript(RequestFor(314, "pvplay", "0 1", 2)));
    // The script is only built, not run, so its placeholders are still there. With ~A and 0 in
    // them the name reads ~A_0_c1.ana, the first channel of the stereo analysis.
    EXPECT_THAT(LinesOf(Temp("~play.bat")), Contains("pvplay  \"%2_%3_c1.ana\" 0 1"));
    // Playing makes no cell, so nothing may be noted for the patch.
    EXPECT_TRUE(Engine.Writer.PatchMemo.IsEmpty());
}

/// The peak that the header of the sound at `path` holds is the one its samples reach.
void ExpectHeaderTellsTheTruePeak(const QString& path, int process = 0)
{
    const starter::FileFacts facts = starter::ReadFacts(path.toStdString());
    const std::vector<float> samples = starter::ReadSignal(path.toStdString()).Samples;
    // Has to come before front() and the dereference below, which are undefined for empty lists.
    // It leaves only this function, and the calling test goes on.
    ASSERT_FALSE(facts.Peaks.empty() || samples.empty()) << path.toStdString();
    // The largest sample is sought by magnitude, but the iterator points at the signed value, so
    // abs is needed once more: a peak of -0.9 counts as 0.9.
    const float measured = std::abs(*std::ranges::max_element(samples, {}, [](float x) { return std::abs(x); }));
    EXPECT_NEAR(facts.Peaks.front().Level, measured, 1e-4F) << process << " " << path.toStdString();
}

TEST_F(CellScriptsTest, AMergeTellsTheTruePeak)
{
    MakeSound("~A_0.wav", 1);
    MakeSound("~B_0.wav", 1);
    ScriptRequest request = RequestFor(1692, "submix merge", "", 1);
    request.Request.Infile2 = "~B_0.wav";
    Run(request);
    // The sum of two sounds has a peak of its own, so a header copied from either input would not
    // do.
    ExpectHeaderTellsTheTruePeak(Temp("~A_1.wav"));
    EXPECT_THAT(Files().keys(), ElementsAre("~A_0.wav", "~A_1.wav", "~B_0.wav"));
}

TEST_F(CellScriptsTest, EachSoundDealtOutToSeveralFilesTellsItsTruePeak)
{
    MakePlucks("~A_0.wav", 1); // the segments are found between envelope troughs
    ASSERT_TRUE(WriteLines(Temp("spans.txt"), {"0.1 0.3", "0.5 0.7"}));
    ScriptRequest segments = RequestFor(2778, "envspeak envspeak 10", "50 15", 1, 10);
    segments.RecordInPatch = false;
    for (const ScriptRequest& request :
         {RequestFor(2181, "partition partition 1", "2 4", 1), RequestFor(2103, "cantor set 1", "33 0.25 0.5 5 30", 1),
          RequestFor(2182, "isolate isolate 1", "spans.txt", 1),
          RequestFor(2062, "packet packet 2", "0.3 50 1 0", 1, 2),
          RequestFor(2754, "shrink shrink 5", "0.7 50 0.8 0.5 10", 1, 5), segments}) {
        Run(request);
        // Matches every file that starts with a tilde except those of ~A_0, so outputs are found
        // whatever row or name they were given.
        const QStringList outputs = Files().keys().filter(QRegularExpression("^~(?!A_0)"));
        EXPECT_FALSE(outputs.isEmpty()) << request.Request.ProgId;
        for (const QString& name : outputs) {
            ExpectHeaderTellsTheTruePeak(Temp(name), request.Request.ProgId);
            EraseFile(Temp(name));
        }
        // With the outputs erased, anything beyond the input and the text file is an intermediate
        // that the script forgot.
        EXPECT_THAT(Files().keys(), ElementsAre("spans.txt", "~A_0.wav"));
    }
}

TEST_F(CellScriptsTest, AMonoSoundIsWidenedForAStereoSecondInput)
{
    MakeSound("~A_0.wav", 1);
    MakeSound("~B_0.wav", 2);
    ScriptRequest request = RequestFor(1691, "submix balance", "", 1);
    request.Request.Infile2 = "~B_0.wav";
    Run(request);
    EXPECT_EQ(ChannelsOf("~A_1.wav"), 2);
    // The widening has to work on a copy: the cell's own sound stays mono for whatever reads it
    // next.
    EXPECT_EQ(ChannelsOf("~A_0.wav"), 1);
}

TEST_F(CellScriptsTest, RepeatsChannels)
{
    MakeSound("~A_0.wav", 2);
    for (const int channels : {2, 8}) {
        Run(RequestFor(323, "interlx", QString::number(channels), 2));
        EXPECT_EQ(ChannelsOf("~A_1.wav"), channels);
    }
}

TEST_F(CellScriptsTest, AFurtherOutputWaitsWhileItsCellIsOccupied)
{
    MakeSound("~A_0.wav", 4);
    MakeSound("~A_0_c1.wav", 1); // left from being a second input
    // These bytes are no sound, so anything written over them would show in the comparison at the
    // end.
    ASSERT_TRUE(WriteBytes(Temp("~C_1.wav"), "mine"));
    Run(RequestFor(215, "housekeep chans 2", "", 4));
    // Four channels are meant for rows A to D. C_1 is taken, so the third output is kept under a
    // waiting name while the fourth still reaches D. The old ~A_0_c1.wav is gone from the list.
    EXPECT_THAT(Files().keys(), ElementsAre("~A_0.wav", "~A_1.wav", WaitingOutputName("A_1", "C", ".wav"), "~B_1.wav",
                                            "~C_1.wav", "~D_1.wav"));
    EXPECT_EQ(Files()["~C_1.wav"], "mine");
}

TEST_F(CellScriptsTest, OutputsFromTheTenthOnReachTheirRows)
{
    MakeSound("~A_0.wav", 1);
    MakeSound("~B_0.wav", 1);
    ScriptRequest request = RequestFor(172, "submix inbetween 1", "11", 1);
    request.Request.Infile2 = "~B_0.wav";
    Run(request);
    // Rows count by letter, so A is output 1, J is 10 and K is 11. A script that read only the
    // last digit of 11 would never reach K.
    EXPECT_TRUE(FileExists(Temp("~K_1.wav")));
}

TEST_F(CellScriptsTest, NeverTouchesTheUsersFiles)
{
    MakeSound("~A_0.wav", 1);
    const QString folder = Scratch.Folder("my & 50%K files");
    // The names lie close to the ones asked for below: the outputs themselves, and names with the
    // same beginning that a careless wildcard or a fixed intermediate name would hit.
    const QStringList mine{"take.txt", "take.wav", "take_G.wav", "take_old.wav", "paninv.brk", "pan.brk"};
    for (const QString& name : mine)
        ASSERT_TRUE(WriteLines(folder + name, {"0 1", "1 -1"}));

    ScriptRequest print = RequestFor(235, "sndinfo prntsnd", "0 0.1", 1);
    print.Request.OutFile = folder + "take.txt";
    // take.txt exists already, so the output moves on to the next free name, take_1.txt, instead
    // of replacing it.
    EXPECT_EQ(Run(print).OutFile, folder + "take_1.txt");

    ScriptRequest mirror = RequestFor(1961, "modify space 3", "", 1);
    mirror.Request.SpareFile = folder + "pan.brk";
    // The name is made from the input, pan.brk giving paninv.brk; as that one is taken too, a
    // number follows.
    EXPECT_EQ(Run(mirror).OutFile, folder + "paninv_1.brk");

    for (ScriptRequest pieces :
         {RequestFor(218, "housekeep gate 1", "-z33", 1), RequestFor(2132, "sfedit randcuts", "0.3 1", 1),
          RequestFor(471, "speculate speculate", "400 500", 1)}) {
        pieces.RecordInPatch = false;
        // Here the name is only a beginning, to which the script adds a number and extension per
        // piece. Run gives back the beginning that was really used.
        pieces.Request.OutFile = folder + "take";
        const QString base = Run(pieces).OutFile;
        EXPECT_TRUE(FileExists(base + (pieces.Request.ProgId == 471 ? "_0.ana" : "_0.wav"))) << pieces.Request.ProgId;
    }
    // Each file still holds the two lines written at the start, so none was replaced, emptied or
    // added to.
    for (const QString& name : mine)
        EXPECT_THAT(LinesOf(folder + name), ElementsAre("0 1", "1 -1")) << name.toStdString();
    // Not even the two requests that leave RecordInPatch alone may enter the patch, since their
    // results go to the user's folder and not to a cell.
    EXPECT_TRUE(Engine.Writer.PatchMemo.IsEmpty());
}

TEST_F(CellScriptsTest, LooseSegmentsBelongToNoCell)
{
    MakePlucks("~A_0.wav", 1);
    ScriptRequest request = RequestFor(2778, "envspeak envspeak 10", "50 15", 1, 10);
    // Without a record in the patch the pieces get names of their own, such as ~outputs_000.wav,
    // in place of cell names.
    request.RecordInPatch = false;
    Run(request);
    // An ordinary run from the same cell replaces the outputs of that cell, and the loose pieces
    // must survive it.
    Run(Reverse(1));
    EXPECT_THAT(Files().keys(), Contains("~outputs_000.wav"));
}

TEST_F(CellScriptsTest, ALinkedCellWritesItsOwnFilesOnly)
{
    MakeSound("~A_0.wav", 1);
    ScriptRequest request = Reverse(1);
    // The output cell normally follows from the input's, here A_1. Setting it moves both the sound
    // and the script's name to C_7, and no ~A_1.wav may appear.
    request.OutputCell = "C_7";
    EXPECT_EQ(Run(request).ScriptName, "C_7.bat");
    EXPECT_THAT(Files().keys(), ElementsAre("~A_0.wav", "~C_7.wav"));
}

} // namespace
} // namespace kv::test
