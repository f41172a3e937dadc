/*
 * Takes process requests through the dispatcher and checks what they leave in the grid, the temp
 * folder, the patch memo and the command log. OpenSource loads a sound into a row, Render prepares
 * what the scripted page will answer, and Run sends the request. The page gives its answer away
 * once, so Render must come before a Run that needs it; without it the request ends as a cancel,
 * though Form.Setup still records what the page was offered. Reading the log with Commands or
 * TakeCommands also empties it, so a second reading holds only newer lines.
 */
#include "RunTest.h"

#include "starter/signal/SignalFile.h"

#include <QThread>

namespace kv::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kDistortAverage = 103;
constexpr int kBlur = 31;

// Uses the starter programs and compares the samples they write with the tone recomputed from
// Chirp, instead of looking at command lines.
struct StarterRun : RunTest {
    StarterRun() : RunTest(Cdp::Starter) {}

    /// The greatest difference between a cell's sound and the source's frames, away from the ends.
    double Distance(const QString& cell, const std::function<Frames(Frames)>& sourceFrame, Frames length)
    {
        const starter::Signal sound = starter::ReadSignal(Cell(cell).OutFile.toStdString());
        double distance = 0;
        // Leaves out 1024 frames at both ends and looks at channel 0 only. The length must be over
        // 2048 frames, or nothing is compared and the distance is 0.
        for (Frames frame = 1024; frame < length - 1024; ++frame)
            distance = std::max(distance, std::abs(sound.Value(frame, 0) - Chirp(sourceFrame(frame), 0)));
        return distance;
    }
};

TEST_F(StarterRun, ReverseCutAnalyseAndResynthesiseGiveTheExpectedSamples)
{
    OpenSource(1);
    ASSERT_TRUE(Run(process::Reverse));
    Select(0.2, 0.7);
    ASSERT_TRUE(Engine.Direct.RunProcessDirect(process::Cut));
    ASSERT_TRUE(Run(process::Analyse));
    ASSERT_TRUE(Run(process::Synthesise));

    EXPECT_THAT(User.Shown, IsEmpty());
    EXPECT_THAT(Grid.RunList.Names(), ElementsAre("A_0", "A_1", "A_2", "A_3", "A_4"));
    EXPECT_EQ(Cell("A_2").Length, "0.500000");
    EXPECT_EQ(Cell("A_3").Params, "-c1024 -o3");
    EXPECT_THAT(LinesOf(Temp("~A_2.prm")).mid(0, 3), ElementsAre("206", "1", Holds("0.2")));
    // Undoes the chain by arithmetic: the cut starts at frame 8820 of the reversed sound, so
    // result frame 1024 must equal source frame 44099 - 9844 = 34255. The limit is wider than the
    // 0.001 used after a plain reverse, because this sound has been analysed and resynthesised.
    EXPECT_LT(Distance(
                  "A_4", [](Frames frame) { return kRate - 1 - (kRate / 5 + frame); }, kRate / 2),
              0.005);
}

TEST_F(StarterRun, OnlyTheSelectionIsProcessed)
{
    OpenSource(1);
    Select(0.2, 0.6);
    ASSERT_TRUE(Run(process::Reverse));

    // The Selection covers frames 8820 to 26459. Inside it the order is mirrored, so frame 8820
    // takes source frame 26459; outside it frames keep their place.
    constexpr Frames start = kRate / 5, end = 3 * start;
    const auto source = [](Frames frame) { return frame >= start && frame < end ? start + end - 1 - frame : frame; };
    EXPECT_LT(Distance("A_1", source, kRate), 0.001);
    EXPECT_LT(Distance(
                  "A_0", [](Frames frame) { return frame; }, kRate),
              0.001);
    // The new cell takes over the Selection, so the next process would find the same stretch
    // marked.
    EXPECT_TRUE(Cell("A_1").Segment);
    EXPECT_DOUBLE_EQ(Cell("A_1").LoopEnd, 0.6);
}

TEST_F(StarterRun, ACellIsEditedAgainFromTheValuesOfItsPage)
{
    // Replaces the scripted page with the engine's own form. Operate renders at once, in place of
    // a user at the page, so the run goes through with the values the form holds.
    Engine.Hosts.Form = &Engine.Form;
    Engine.Form.Operate = [this] { Engine.Form.Render(); };
    OpenSource(1, 2);
    ASSERT_TRUE(Run(kBlur)) << User.Shown.join('\n').toStdString();
    EXPECT_EQ(Cell("A_1").OutFile, Temp("~A_1_c1.ana"));
    EXPECT_EQ(Cell("A_1").Channels, "2");

    QStringList values = LinesOf(Temp("~A_1.prm"));
    ASSERT_EQ(values.size(), 28);
    // The fourth line holds the blur value, as the cell's Params show at the end. The changed file
    // has to be read and put into the form before the run, or the old value would be rendered
    // again.
    values[3] = "7";
    WriteLines(Temp("~A_1.prm"), values);
    Engine.ParamFiles.ReadParamFile(Temp("~A_1.prm"));
    Engine.ParamFiles.ParamFileToForm(EditorKind::ShortForm);
    // In place, the result goes back into A_1; otherwise the run would move on to the next column.
    State.Process.RunInPlace = true;
    ASSERT_TRUE(Run(-kBlur));
    EXPECT_EQ(Current(), "A_1");
    EXPECT_EQ(Cell("A_1").Params.trimmed(), "7");
}

TEST_F(RunTest, ThePageGetsItsInputConvertedAndACancelLeavesNoTrace)
{
    OpenSource(1, 2);
    // Taken before the request, because converting the input runs programs of its own and none of
    // that may stay in the memo after a cancel.
    const QStringList recipe = Engine.Writer.PatchMemo.Lines();
    // Nothing was rendered, so the page returns an empty result and the request is cancelled after
    // its input has been converted.
    EXPECT_FALSE(Run(kBlur));
    EXPECT_EQ(Form.Setup.Infile, Temp("~A_0_c1.ana"));
    EXPECT_EQ(Form.Setup.PlayerFile, Temp("~A_0.wav"));
    EXPECT_EQ(Form.Setup.Analysis.AnalysisPoints, 1024);
    EXPECT_EQ(State.Status.State(), "PROCESS CANCELLED");
    EXPECT_EQ(Engine.Writer.PatchMemo.Lines(), recipe);
    EXPECT_EQ(Current(), "A_0");

    State.Options.AutoFFT = false;
    ASSERT_TRUE(Run(process::Analyse));
    // Shows that A_1 has no sound file yet, so the one offered to the loudness page below was made
    // for that request, even with AutoFFT off.
    EXPECT_THAT(Files("~A_1.wav"), IsEmpty());
    Run(process::Loudness);
    EXPECT_EQ(Form.Setup.Infile, Temp("~A_1.wav"));
    EXPECT_TRUE(FileExists(Form.Setup.Infile));
}

TEST_F(RunTest, EachChannelGetsItsOwnSetAndTheResultIsBalanced)
{
    OpenSource(1, 2);
    Render(kDistortAverage, "distort average ", "4");
    // The first set, 4, is in the form command and the second, 9, is here. The two channels take
    // them in that order, and the cell keeps both as 4|9|.
    Form.Result.ExtraCommands = {{.ProcessNo = kDistortAverage, .Program = "distort average ", .Params = "9"}};
    Form.Result.SnapshotSetCount = 2;
    Form.Result.MultiParams = Form.Result.BalanceOutput = true;
    Engine.Snapshots.SetStored(2, true);
    ASSERT_TRUE(Run(kDistortAverage));

    // Kept in a variable because the log is emptied by reading it, and two checks need the same
    // lines.
    const QStringList commands = Commands();
    EXPECT_THAT(commands.filter("distort"), ElementsAre(Holds("_c1.wav 4"), Holds("_c2.wav 9")));
    EXPECT_THAT(commands.last(), Holds("modify loudness 5"));
    EXPECT_EQ(Cell("A_1").Params, "4|9|");
    EXPECT_EQ(Cell("A_1").Balance, "B");
    EXPECT_THAT(Files("~A_1*.prm"), ElementsAre("~A_1.prm", "~A_1_c2.prm"));
}

TEST_F(RunTest, TheModeChosenOnThePageDecidesTheOutputType)
{
    constexpr int approximatePitch = 420;
    OpenSource(1);
    // The page answers with mode 2 while the request below goes out with mode 1. The .trn ending
    // shows that the page's mode wins.
    Render(approximatePitch, "repitch approx 2 ", "", 2);
    ASSERT_TRUE(Run(approximatePitch));
    EXPECT_EQ(Cell("A_1").OutFile, Temp("~A_1.trn"));
}

TEST_F(RunTest, APreviewIsAdoptedWithoutRunningAndItsCellCanRunAgain)
{
    OpenSource(1);
    // Puts a finished preview in place by hand; PreviewNo 1 belongs to the file ~X_1.
    CopyFilePlain(Temp("~A_0.wav"), Temp("~X_1.wav"));
    Render(process::Loudness, "modify loudness 1 ", "0.5");
    Form.Result.PreviewValid = true;
    Form.Result.PreviewNo = 1;
    ASSERT_TRUE(Run(process::Loudness));
    EXPECT_THAT(Commands(), IsEmpty());
    // No program ran, yet the batch file must hold the real command, since a later run of the
    // patch depends on it.
    EXPECT_THAT(LinesOf(Temp("~A_1.bat")), Contains(Holds("modify loudness 1")));
    EXPECT_THAT(Engine.Writer.PatchMemo.Lines(), Contains(Holds("~A_1.bat")));
}

TEST_F(RunTest, AFailedRunShowsItsReportAndLeavesNoCell)
{
    KV_SKIP_ON_REAL_PROGRAMS();
    OpenSource(1);
    FailCommands("modify radical");
    EXPECT_FALSE(Run(process::Reverse));
    EXPECT_THAT(User.Shown, ElementsAre(Holds("is empty: the program wrote nothing into it")));
    EXPECT_THAT(Engine.Report.Lines(), Contains(Holds("ERROR")));
    EXPECT_THAT(State.Status.State(), Holds("WARNING: Output file"));
    // A failed run must take back all it began: the current cell, the output file, the memo lines
    // and the busy state.
    EXPECT_EQ(Current(), "A_0");
    EXPECT_THAT(Files("~A_1.wav"), IsEmpty());
    EXPECT_THAT(Engine.Writer.PatchMemo.Lines().filter("A_1"), IsEmpty());
    EXPECT_FALSE(State.Status.Busy());
}

TEST_F(RunTest, InformationIsAboutTheSelectedCellOrItsSelection)
{
    constexpr int loudestChannel = 231, countWindows = 76, mixToMono = 2155;
    OpenSource(1, 2);
    ASSERT_TRUE(Run(mixToMono));
    // Goes back to the source after A_1 was made, so the report must follow the selected cell and
    // not the newest one.
    Engine.Navigator.SelectGridCell({1, 0});
    TakeCommands();
    EXPECT_TRUE(Run(loudestChannel));
    // Reads the log with TakeCommands because Commands drops lines that begin with sndinfo, and
    // this is one of them.
    EXPECT_THAT(TakeCommands(), Contains(Holds("sndinfo loudchan ~A_0.wav")));
    EXPECT_TRUE(Engine.Report.Showing());

    Engine.Navigator.SelectGridCell({1, 1});
    Select(0.25, 0.5);
    EXPECT_TRUE(Run(countWindows));
    // With a Selection the count is made on a temporary analysis, ~Q_1.ana, and not on the files
    // of A_1. No cell is added, so A_1 stays current.
    EXPECT_THAT(Commands().last(), Holds("specinfo windowcnt ~Q_1.ana"));
    EXPECT_EQ(Current(), "A_1");
}

TEST_F(RunTest, PitchDataTakesItsTimesFromTheMarkersThatTheUserPlaced)
{
    constexpr int fixPitch = 423;
    OpenSource(1);
    EXPECT_FALSE(Run(fixPitch));
    EXPECT_TRUE(Form.Setup.LoopStart.isEmpty()) << "markers at rest would erase the whole line";
    EXPECT_TRUE(Form.Setup.LoopEnd.isEmpty());

    // Only the start marker is placed; the end is then filled in with the length of the cell.
    Engine.Markers.SetFrom("0.25");
    EXPECT_FALSE(Run(fixPitch));
    EXPECT_EQ(Form.Setup.LoopStart, "0.25");
    EXPECT_EQ(Form.Setup.LoopEnd, Cell("A_0").Length);
}

TEST_F(RunTest, ATextOutputBecomesTheSpareFileAndBlocksUndo)
{
    OpenSource(1);
    ASSERT_TRUE(Run(process::FindStart));
    EXPECT_EQ(State.Panels.SpareFile(), Temp("~start.txt"));
    Engine.Undo.Undo();
    EXPECT_THAT(User.Shown, ElementsAre(Holds("Can't undo a SPARE FILE")));
}

TEST_F(RunTest, ALevelViewIsShownInTheViewer)
{
    constexpr int kViewLevel = 2162;
    const QString seen = Scratch.Path("seen.txt");
    // The viewer is a small script that writes its first argument to a file, which lets the test
    // see what it was asked to open.
    State.Settings.Viewer = Scratch.Write("viewer", ("#!/bin/sh\necho \"$1\" > '" + seen + "'\n").toUtf8());
    QFile(State.Settings.Viewer).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    OpenSource(1);
    ASSERT_TRUE(Run(kViewLevel)) << User.Shown.join('\n').toStdString();

    // The viewer runs on its own, so the test waits for its file: at most 100 times 50 ms, or 5 s,
    // and less once the file has content.
    for (int wait = 0; wait < 100 && FileSize(seen) <= 0; ++wait)
        QThread::msleep(50);
    EXPECT_THAT(LinesOf(seen), ElementsAre(Temp("~A_0vu.wav")));
    EXPECT_EQ(State.Panels.SpareFile(), Temp("~A_0vu.wav"));
}

TEST_F(RunTest, ChannelsGoIntoTheRowsBelowAndAreUndoneTogether)
{
    OpenSource(2);
    ASSERT_TRUE(Run(process::Reverse));
    OpenSource(1, 3);
    // Three channels go to A_1, B_1 and C_1. B_1 is already taken by the reversed sound, so
    // exactly one question is expected and answered.
    User.Answers = {Answer::Yes};
    ASSERT_TRUE(Run(process::SplitChannels));
    EXPECT_THAT(User.Shown, ElementsAre("Output Cell B_1 is already occupied. Clear it?"));
    EXPECT_EQ(Cell("B_1").ProgId + Cell("C_1").ProgId, "502503");
    EXPECT_THAT(Files("~?_1*.wav"), ElementsAre("~A_1.wav", "~B_1.wav", "~C_1.wav"));
    EXPECT_EQ(Current(), "A_1");

    // One undo removes all three outputs. Row 3 is empty again and row 2 keeps only its source in
    // column 0; the earlier B_1 does not come back.
    Engine.Undo.Undo();
    EXPECT_THAT(Files("~?_1*"), IsEmpty());
    EXPECT_FALSE(Grid.RowOccupied(3));
    EXPECT_EQ(Grid.LastCol(2), 0);
    EXPECT_EQ(Engine.Undo.UndoCaption(), "[nil]");
}

TEST_F(RunTest, ASoundWhoseHeaderNamesItsLoudspeakersIsMixedDownWholeAndOnASelection)
{
    const std::pair<const char*, SoundShape> sounds[] = {
        {"pair.wav", {kRate, kRate, 2, Encoding::Bits24, true}},
        {"quad.wav", {kRate, kRate, 4, Encoding::Float, true}},
        {"octo.wav", {kRate, kRate, 8, Encoding::Bits16, true}},
        {"quad.aif", {kRate, kRate, 4, Encoding::Bits16}},
    };
    int row = 0;
    for (const auto& [name, shape] : sounds) {
        const QString sound = WriteSound(Scratch.Path(name), shape, Chirp);
        for (const bool onSelection : {false, true}) {
            // Gives each of the eight runs a row of its own, four sounds with and without a
            // Selection, so no run meets an occupied output cell.
            Engine.Navigator.SelectGridCell({++row, 0});
            ASSERT_TRUE(Engine.Loader.LoadFile(LoadKind::RowSource, sound));
            if (onSelection)
                Select(0.2, 0.6);
            EXPECT_TRUE(Run(process::MixToMono)) << name << Engine.Report.Lines().join('\n').toStdString();
            EXPECT_EQ(Grid.Cell({row, 1}).ChannelCount(), 1) << name;
        }
    }
    EXPECT_THAT(User.Shown, IsEmpty());
}

TEST_F(RunTest, ACellThatIsNotOneOfTheOutputsIsLeftAlone)
{
    OpenSource(3);
    ASSERT_TRUE(Run(process::Reverse));
    const TCellRec kept = Cell("C_1");
    const auto sound = ReadBytes(kept.OutFile);
    OpenSource(1, 4);

    // Channels 2 and 4 make two outputs, placed in rows 1 and 2 and not in the rows of their
    // channel numbers. C_1 is therefore not touched and no question is asked.
    User.Texts = {"2 4"};
    ASSERT_TRUE(Run(process::ExtractChannels));
    EXPECT_TRUE(Grid.Text({2, 1}).endsWith('4'));
    Engine.Undo.Undo();
    // A full split needs rows 1 to 4. The No at C_1 keeps that cell as it was, and channel 4 does
    // not reach row 4 either.
    User.Answers = {Answer::No};
    ASSERT_TRUE(Run(process::SplitChannels));

    EXPECT_EQ(User.Shown.filter("already occupied").size(), 1);
    EXPECT_EQ(Cell("C_1"), kept);
    EXPECT_EQ(ReadBytes(kept.OutFile), sound);
    EXPECT_FALSE(Grid.RowOccupied(4));
}

TEST_F(RunTest, SeveralOutputsCanStayOffTheGrid)
{
    constexpr int cutMany = 2091;
    OpenSource(1);
    // The first run uses up the Cancel and stops before the page opens, so ProcessNo is still 0.
    // The second takes the No, which keeps the outputs off the grid.
    User.Answers = {Answer::Cancel, Answer::No};
    EXPECT_FALSE(Run(cutMany));
    EXPECT_EQ(Form.Setup.ProcessNo, 0);

    Render(cutMany, "sfedit cutmany 1 ", Scratch.Write("spans.txt", "0 0.2\n0.3 0.5\n0.6 0.9\n") + " 15");
    Form.Result.OutfilePath = Temp("bits.wav");
    EXPECT_TRUE(Run(cutMany));
    EXPECT_EQ(Files("bits*").size(), 3);
    EXPECT_EQ(Current(), "A_0");
    // The No holds for one run: the setting is true again for the next request.
    EXPECT_TRUE(State.Process.OutputsToGrid);
}

TEST_F(RunTest, TheEndOfARowContinuesOnTheNext)
{
    OpenSource(1);
    // With a single process column, the reverse below fills row A to its end.
    Grid.Resize(2, 1);
    ASSERT_TRUE(Run(process::Reverse));
    // The test takes over the engine's handler for the virtual copy. Its own widens the grid by a
    // column and makes B_1 share the cell record of A_1.
    QObject::disconnect(&Engine.Finder, &InputFinder::VirtualCopyRequested, nullptr, nullptr);
    QObject::connect(&Engine.Finder, &InputFinder::VirtualCopyRequested, [this](CellPos from, CellPos to) {
        Grid.Resize(2, 2);
        Grid.Edit(to) = Grid.Cell(from);
        Grid.SetText(to, "* A_1");
    });

    // The No belongs to the first request, which then does nothing; the Yes lets the second one
    // continue on row B.
    User.Answers = {Answer::No, Answer::Yes};
    EXPECT_FALSE(Run(process::Reverse));
    TakeCommands();
    ASSERT_TRUE(Run(process::Reverse));
    // The input is still ~A_1.wav, since B_1 only stands for that cell and has no sound file of
    // its own here.
    EXPECT_THAT(Commands(), ElementsAre("modify radical 1 ~A_1.wav ~B_2.wav"));
    EXPECT_EQ(Current(), "B_2");
    EXPECT_FALSE(Run(process::Reverse));
    EXPECT_THAT(User.Shown.last(), Holds("End of final patch row"));
}

TEST_F(RunTest, RepeatTakesTheModeOfTheRepeatedProcess)
{
    constexpr int showLength = 224;
    Engine.Dispatch.RepeatLastProcess();
    EXPECT_THAT(User.Shown, ElementsAre("No process to repeat!"));

    OpenSource(1);
    Run(process::Loudness, 3);
    Run(showLength);
    // Cleared so that the values checked below can only come from the repeat. The length query in
    // between is passed over in favour of loudness and its mode 3.
    Form.Setup = {};
    Engine.Dispatch.RepeatLastProcess();
    EXPECT_EQ(Form.Setup.ProcessNo, process::Loudness);
    EXPECT_EQ(Form.Setup.Mode, 3);
}

TEST_F(RunTest, RefusedRequestsRunNothing)
{
    constexpr int synthWave = 237, psowStretch = 251, mixSpacewarp = 178;
    OpenSource(1);
    const struct {
        int Process;
        const char* Message;
    } cases[] = {{synthWave, "already occupied"},
                 {psowStretch, "PITCH SYNCHRONOUS"},
                 {process::MultichannelIterate, "MCHITER"},
                 {mixSpacewarp, "Please select a mix file"},
                 {process::SplitChannels, "Stereo or Multi-channel"},
                 {process::MirrorPanFile, "Please select a breakpoint file"}};
    for (const auto& [process, message] : cases) {
        User.Shown.clear();
        EXPECT_FALSE(Run(process));
        EXPECT_THAT(User.Shown, ElementsAre(Holds(message))) << process;
    }
    State.Patch.CopyPending = true;
    EXPECT_FALSE(Run(process::Reverse));
    // Covers all seven requests at once: none ran a program, and none got as far as the page.
    EXPECT_THAT(Commands(), IsEmpty());
    EXPECT_EQ(Form.Setup.ProcessNo, 0);
}

TEST_F(RunTest, AMixfileProcessTakesOnlyAMixfileOfMonoAndStereoSounds)
{
    constexpr int mixShuffle = 176;
    OpenSource(1);
    const QString multichannel = Scratch.Path("ring.mmx");
    const QString stereo = Scratch.Path("pair.mix");
    WriteLines(multichannel, {"8", Cell("A_0").OutFile + " 0.0 1 1:3 0.5"});
    WriteLines(stereo, {Cell("A_0").OutFile + " 0.0 1 1.0 C"});

    State.Panels.SpareFile = multichannel;
    EXPECT_FALSE(Run(mixShuffle));
    EXPECT_THAT(User.Shown, ElementsAre(Holds("is a multichannel mixfile")));
    EXPECT_EQ(Form.Setup.ProcessNo, 0);

    State.Panels.SpareFile = stereo;
    User.Answers = {Answer::Ok};
    // Nothing is rendered, so the outcome of the run is not checked; the input that the page was
    // offered is enough.
    Run(mixShuffle);
    EXPECT_EQ(Form.Setup.Infile, stereo);
}

TEST_F(RunTest, AReplacementProcessMayWriteIntoAnOccupiedCellOnce)
{
    OpenSource(1);
    ASSERT_TRUE(Run(process::Reverse));
    // Back on the source, the next output would fall on A_1, which the reverse has filled.
    Engine.Navigator.SetCurrentCell({1, 0});
    EXPECT_FALSE(Run(process::Analyse));
    State.Process.SkipOutputCheck = true;
    EXPECT_TRUE(Run(process::Analyse));
    EXPECT_EQ(Cell("A_1").OutFile, Temp("~A_1.ana"));
    // The run clears the permission itself, so a later request has to ask for it again.
    EXPECT_FALSE(State.Process.SkipOutputCheck);
}

TEST_F(RunTest, SynthesisStartsARow)
{
    constexpr int synthWave = 237;
    // The grid is empty: synthesis needs no input and puts its result into column 0, where a
    // source would be.
    Render(synthWave, "synth wave 1 ", "44100 2 0.5 440");
    ASSERT_TRUE(Run(synthWave));
    EXPECT_EQ(Current(), "A_0");
    EXPECT_EQ(Cell("A_0").Channels, "2");
    EXPECT_TRUE(Run(process::Reverse));
}

TEST_F(RunTest, ARecordingBecomesASourceOnlyWhenTheUserWantsIt)
{
    if (OnRealPrograms())
        GTEST_SKIP() << "the real programs have no recsf on Linux";
    // No comes first, while A_0 is still empty, so an occupied cell in the second pass can only
    // come from the Yes.
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        Render(process::Record, "recsf ", "1");
        Form.Result.OutfilePath = State.Folders.UserDir + (answer == Answer::Yes ? "take 2.wav" : "take 1.wav");
        User.Answers = {answer};
        Run(process::Record);
        EXPECT_EQ(Grid.CellOccupied({1, 0}), answer == Answer::Yes);
    }
    // The recording was made in the user's folder, but the cell works on a file of its own in the
    // temp folder.
    EXPECT_EQ(Cell("A_0").OutFile, Temp("~A_0.wav"));
}

TEST_F(RunTest, AFailedWaveExConversionKeepsTheSound)
{
    KV_SKIP_ON_REAL_PROGRAMS();
    OpenSource(1, 4);
    const auto sound = ReadBytes(Temp("~A_0.wav"));
    FailCommands("copysfx");
    Engine.Utilities.ConvertSelectedToWaveEx();
    // The conversion writes to ~X.wav and not over its input, which is why a failed program leaves
    // the source bytes unchanged.
    EXPECT_THAT(Commands(), ElementsAre("copysfx -t1 ~A_0.wav ~X.wav"));
    EXPECT_EQ(ReadBytes(Temp("~A_0.wav")), sound);
}

TEST_F(RunTest, NewExtractionDefaultsReachTheNextRun)
{
    OpenSource(1);
    Render(process::PitchDefaults, {}, {});
    Form.Result.PitchDefaults = {"1", "2", "60", "5", "10", "2750"};
    ASSERT_TRUE(Run(process::PitchDefaults));
    ASSERT_TRUE(Run(process::GetPitch, 2));
    // The third default, 60, comes back as -s60 in the command of the next extraction.
    EXPECT_THAT(Commands().filter("getpitch"), ElementsAre(Holds(".frq -s60")));
}

TEST_F(RunTest, AParameterFileOpensItsProcessWithItsValues)
{
    OpenSource(1);
    Engine.ParamRun.LoadParamFileAndRun(Scratch.Write("bad.prm", "loud\n1\n"));
    // After the comment line come the process, the mode and the values. Mode 0 is replaced by 1
    // with a message, where the word in place of a number in the first file was refused.
    Engine.ParamRun.LoadParamFileAndRun(Scratch.Write("quiet.prm", "; softer\n195\n0\n1\ngain.brk\n"));
    EXPECT_THAT(User.Shown, ElementsAre(Holds("ID no. is invalid"), Holds("Assuming Mode 1")));
    EXPECT_TRUE(Form.Setup.ReEditCell);
    // A bare file name among the values is looked up in the folder of the parameter file, so
    // gain.brk gets its full path.
    EXPECT_EQ(Engine.Snapshots.Slot(0)[3], Scratch.Path("gain.brk"));

    Run(process::Loudness);
    EXPECT_FALSE(Form.Setup.ReEditCell);
}

TEST_F(RunTest, APresetsFileIsListedWithoutItsContinuationRecords)
{
    QByteArray record(680, '\0');
    // The byte 4 in front of each text is its length. The second record is all zeros: it counts
    // towards the 2 records but adds no line to the list.
    record.replace(0, 1, "\xC3").replace(8, 5, "\x04soft").replace(59, 5, "\x04half");
    Engine.PresetFiles.ListPresetFile(Scratch.Write("mine.dat", record + QByteArray(680, '\0')));
    EXPECT_THAT(Engine.Report.Lines(), ElementsAre(Holds("mine.dat"), "No. of records: 2", Holds("\tsoft"), "  half"));
}

} // namespace
} // namespace kv::test
