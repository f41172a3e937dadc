/*
 * Fills in a process page, renders it, and checks the command text, the data files copied for it
 * and the other results handed back. Rendered runs the form and lists the flags and parameters of
 * the main command, followed by those of the extra ones. Data files reach the command as copies in
 * the cell's folder under Temp, so many tests read the copy as well as the path. Setup has to be
 * changed before Open, and tests with several cases delete a copy before the next case needs its
 * name.
 */
#include "platform/files/FileOperations.h"
#include "platform/files/TextFile.h"
#include "processform/command/DatafileCopies.h"
#include "processform/page/PageSnapshots.h"
#include "processform/validation/Validation.h"
#include "tests/support/page/PageTest.h"
#include "tests/support/sound/Sounds.h"

namespace kv::test {
namespace {

using testing::ElementsAre;

class Render : public PageTest {
protected:
    /// "flags|params" of every set.
    QStringList Rendered()
    {
        // A failed render is reported with the boxes that were shown, but the test goes on, so the
        // comparison that follows may fail as well.
        EXPECT_TRUE(Form.Render()) << User.Shown.join('\n').toStdString();
        QStringList texts;
        for (const ComStrRec& command : QList{Form.Result().FormCommand} + Form.Result().ExtraCommands)
            texts << command.Flags + "|" + command.Params;
        return texts;
    }

    // Switches the parameter over to a file before naming it. Word parameters in these tests take
    // their text through SetDatafile directly, without that mode.
    void UseDatafile(int param, const QString& path)
    {
        Page.SetDatafileMode(param, true);
        Page.SetDatafile(param, path);
    }
};

TEST_F(Render, WritesTheItemsWhereEachProgramWantsThem)
{
    // One page is rendered for three processes, which differ in what goes before the bar: nothing
    // for 1, the plain switches for 238, and the flagged value too for 310. The unused -w
    // parameter leaves an empty place, hence the two spaces after the 1.
    const ProcessText plain{0, {{"A"}, {"-wB", kOptional}, {"-vC", kOptional}}, {"1,-2,-3,11,12"}, {"-xX", "-fF"}};
    for (const auto& [process, expected] :
         {std::pair{1, "|1  -v3 -x -f"}, {238, "-x -f|1  -v3"}, {310, "-v3 -x -f|1"}}) {
        ProcessText text = plain;
        text.Number = process;
        // Process 238 gets a first parameter with a default of 44100 and a range to match. The
        // comparison below turns that number back into 1, so that the three expected texts can
        // look alike.
        text.Params[0].Values = process == 238 ? "1,0,1,0,9,0,1,2,0,0,99999,44100" : text.Params[0].Values;
        Open(text);
        Page.SetValue(3, " 3 ");
        Page.SetOption(1, true);
        Page.SetOption(2, true);
        EXPECT_EQ(Rendered().first().replace("44100", "1"), expected);
        EXPECT_EQ(Form.Result().FormCommand.Program, "prog sub 1");
    }
}

TEST_F(Render, EachValueIsOneArgumentUnlessItIsAList)
{
    // Process 35 joins its first two words with a hyphen, and quotes go around just the part that
    // contains a space. "1 2" is no number, so the queued Yes is needed to get past validation.
    Open({35, {{"FROM", kWord}, {"TO", kWord}, {"GROUP"}}});
    Page.SetDatafile(2, "cb a");
    Page.SetValue(3, "1 2");
    User.Answers = {Answer::Yes};
    EXPECT_THAT(Rendered(), ElementsAre("|abc-\"cb a\" \"1 2\""));

    // For 309 the second word is a list: its entries stay separate arguments, without quotes, and
    // the double space is reduced to one.
    Open({309, {{"-oBASE", kWord}, {"CHANNELS", kWord}}});
    Page.SetDatafile(2, "1  3 4");
    EXPECT_THAT(Rendered(), ElementsAre("-oabc|1 3 4"));
}

TEST_F(Render, ThousandsOfSamplesAreMultipliedOnce)
{
    // Mode 2 uses parameters 2 and 4. The default 1 becomes 1000, and 2.5004 becomes 2500.
    // Validating first and rendering a second time must leave the page's own values alone: if the
    // product were stored there, the second render would multiply it again.
    Setup.Mode = 2;
    Open({206, SameParams(4, kTimeVarying), {"1,3", "2,4"}});
    Page.SetValue(4, "2.5004");
    ASSERT_TRUE(ValidateParams(Page));
    EXPECT_THAT(Rendered(), ElementsAre("|1000 2500"));
    Setup.ReEditCell = true;
    Form.PrepareForProcess(Setup);
    EXPECT_THAT(Rendered(), ElementsAre("|1000 2500"));
}

TEST_F(Render, DataFilesOfTheSameNameGetDistinctCopies)
{
    // This file already occupies the plain copy name, so the first parameter's copy becomes _2 and
    // the second's _3. The third parameter names the file itself, with a backslash, and uses it
    // where it lies. Overwriting it would change the data of that parameter, which the last check
    // rules out.
    const QString earlierCopy = Scratch.Write("Temp/~A_1/~My Data.brk", "0 3\n");
    Open({1, SameParams(3, kTimeVarying)});
    UseDatafile(1, Scratch.Write("One/My Data.brk", "0 1\n"));
    Scratch.Write("My Data/My Data.brk", "0 2\n");
    // A bare name is looked up in the user's data folder, and its case need not match.
    UseDatafile(2, "my data.brk");
    UseDatafile(3, "~A_1\\~My Data.brk");
    EXPECT_THAT(Rendered(), ElementsAre(R"(|"~A_1/~My Data_2.brk" "~A_1/~My Data_3.brk" "~A_1/~My Data.brk")"));
    EXPECT_EQ(ReadBytes(Scratch.Path("Temp/~A_1/~My Data_2.brk")), "0 1\n");
    EXPECT_EQ(ReadBytes(Scratch.Path("Temp/~A_1/~My Data_3.brk")), "0 2\n");
    EXPECT_EQ(ReadBytes(earlierCopy), "0 3\n");
}

// The program of 1102 crashes on a section time at the end of its input.
TEST_F(Render, AnExampleOfTimesInTheInputIsFittedToAShortSoundOrSelection)
{
    // Both files hold the same times, so the folder is what tells an example from the user's own
    // data.
    const QString example = Scratch.Write("Examples/times.txt", "0.5\n1\n1.5\n");
    const QString own = Scratch.Write("My Data/times.txt", "0.5\n1\n1.5\n");
    const struct {
        bool OnSelection;
        QString File;
        const char* Copied;
    } cases[] = {
        {false, example, "0.5\n1\n1.5\n"},
        {true, example, "0.4000\n0.8000\n1.2000\n"},
        {true, own, "0.5\n1\n1.5\n"},
    };
    // The selection lasts 1.5 s, exactly the last time in the example. All times are multiplied by
    // 0.8, giving 0.4, 0.8 and 1.2, which brings the last one inside. The user's own file is
    // copied unchanged even though it has the same problem.
    for (const auto& c : cases) {
        Setup.UseLoopPoints = c.OnSelection;
        Setup.LoopStart = "0.5";
        Setup.LoopEnd = "2.0";
        Open({1102, {{"DURATION"}, {"CUTS", "1,9,0,0,0,0,1,2,0,0,10,,,times.txt"}}});
        UseDatafile(2, c.File);
        EXPECT_THAT(Rendered(), ElementsAre(R"(|1 "~A_1/~times.txt")"));
        EXPECT_EQ(ReadBytes(Scratch.Path("Temp/~A_1/~times.txt")), c.Copied) << c.OnSelection;
        // If the copy stayed, the next case would find the name taken and get a numbered one.
        EraseFile(Scratch.Path("Temp/~A_1/~times.txt"));
    }
    // Times in the output may well pass the end of the input.
    Open({2724, {{"BEATS"}, {"TEMPO"}, {"OFFSET"}, {"TIMES", "1,9,0,0,0,0,1,2,0,0,10,,,times.txt"}}});
    // The 1.5 s selection of the last case is still set here, so the unchanged copy shows that the
    // process decides, not the length.
    UseDatafile(4, example);
    Rendered();
    EXPECT_EQ(ReadBytes(Scratch.Path("Temp/~A_1/~times.txt")), "0.5\n1\n1.5\n");
}

// CLOSE GAPS needs times inside the silences of its input, which no example can know.
TEST_F(Render, TheExampleOfGapsToCloseNamesTheSilencesOfTheSound)
{
    const QString example = Scratch.Write("Examples/gaps.txt", "0.01\n");
    // Silent at the start, from 0.5 to 0.6 s, and from 0.9 s to the end.
    Setup.Infile = WriteSound(Scratch.Path("events.wav"), {8000, 8000, 2, Encoding::Bits16}, [](Frames frame, int) {
        // At 8000 Hz, frames 4000 to 4800 are the one silence with sound on both sides. Its
        // middle, frame 4400, is 0.55 s. Within a selection that starts at 0.25 s the same point
        // is 0.3 s.
        return frame < 400 || (frame >= 4000 && frame < 4800) || frame >= 7200 ? 0.0 : 0.5;
    });
    ProcessText text{2779, SameParams(11, kOptional), {"11"}};
    // The list counts from 0 and the page from 1, so entry 10 is the parameter that UseDatafile
    // calls 11.
    text.Params[10] = {"GAPS", "1,9,0,0,0,0,1,2,0,0,10,,,gaps.txt"};
    for (const auto& [onSelection, copied] : {std::pair{false, "0.5500\n"}, {true, "0.3000\n"}}) {
        Setup.UseLoopPoints = onSelection;
        Setup.LoopStart = "0.25";
        Setup.LoopEnd = "1.0";
        Open(text);
        UseDatafile(11, example);
        EXPECT_THAT(Rendered(), ElementsAre(R"(|"~A_1/~gaps.txt")"));
        EXPECT_EQ(ReadBytes(Scratch.Path("Temp/~A_1/~gaps.txt")), copied) << onSelection;
        EraseFile(Scratch.Path("Temp/~A_1/~gaps.txt"));
    }
    // Samples too faint for the program to tell from silence, at the start and near the end, join the silences there
    // to the edges of the sound, which the program cannot close.
    Setup.Infile = WriteSound(Scratch.Path("faint.wav"), {8000, 8000, 1, Encoding::Float}, [](Frames frame, int) {
        // Four faint frames split the quiet ending at 7600. If they counted as sound, the stretch
        // from 7200 to 7600 would look like a gap between two sounds and be listed too. Float
        // samples are used because 1e-6 is smaller than one step of 16 bits.
        const bool faint = frame < 4 || (frame >= 7600 && frame < 7604);
        const bool sounding = (frame >= 800 && frame < 4000) || (frame >= 4800 && frame < 7200);
        return faint ? 1e-6 : sounding ? 0.5 : 0.0;
    });
    // The loop above ended with a selection, which would shift the expected time to 0.3000.
    Setup.UseLoopPoints = false;
    Open(text);
    UseDatafile(11, example);
    EXPECT_THAT(Rendered(), ElementsAre(R"(|"~A_1/~gaps.txt")"));
    EXPECT_EQ(ReadBytes(Scratch.Path("Temp/~A_1/~gaps.txt")), "0.5500\n");
}

// SWITCH's own times need a column for each input, and a score a pitch for each on its first line, however many
// the run has; a score's notes go to the inputs in turn.
TEST_F(Render, TheExamplesWithAnEntryForEachSoundHaveOneForEachInput)
{
    // Further lists the inputs after the first, so three names make four inputs, and a quoted name
    // with a space counts as one. Columns repeat in turn: 0.5 0.4 becomes 0.5 0.4 0.5 0.4. For
    // three inputs the score's first line gains a third pitch, and its notes are numbered 1, 2, 3
    // in place of 1, 2, 1.
    const struct {
        int Process;
        const char* Example;
        const char* Content;
        const char* Further;
        const char* Copied;
    } cases[] = {
        {2142, "edit-switch-columns.txt", "0 0\n0.5 0.4\n", "~B_0.wav", "0 0\n0.5 0.4\n"},
        {2142, "edit-switch-columns.txt", "0 0\n0.5 0.4\n", "~B_0.wav \"~C 0.wav\" ~D_0.wav",
         "0 0 0 0\n0.5 0.4 0.5 0.4\n"},
        {1202, "score-two-sounds.seq", "60 62\n1 0 60 1 1\n2 0.5 64 0.8 1\n", "~B_0.wav",
         "60 62\n1 0 60 1 1\n2 0.5 64 0.8 1\n"},
        {1202, "score-two-sounds.seq", "60 62\n1 0 60 1 1\n2 0.5 64 0.8 1\n1 1 67 0.8 1\n", "~B_0.wav \"~C 0.wav\"",
         "60 62 60\n1 0 60 1 1\n2 0.5 64 0.8 1\n3 1 67 0.8 1\n"},
    };
    for (const auto& c : cases) {
        const QString example = Scratch.Write(QString("Examples/") + c.Example, c.Content);
        const QString copy = Scratch.Path(QString("Temp/~A_1/~") + c.Example);
        Setup.Infile2 = c.Further;
        ProcessText text{c.Process, SameParams(2, kOptional), {"2"}};
        text.Params[1] = {"DATA", QString("1,9,0,0,0,0,1,2,0,0,10,,,") + c.Example};
        Open(text);
        UseDatafile(2, example);
        EXPECT_TRUE(Rendered().join(' ').contains("~A_1/~" + QString(c.Example))) << Rendered().join(' ').toStdString();
        EXPECT_EQ(ReadBytes(copy), c.Copied) << c.Example << " with " << c.Further;
        EraseFile(copy);
    }
}

TEST_F(Render, StopsWhenADataFileIsMissingOrCannotBeCopied)
{
    Open({1, SameParams(2, kTimeVarying)});
    UseDatafile(2, Scratch.Path("gain.brk"));
    EXPECT_FALSE(Form.Render());
    Scratch.Write("gain.brk", "0 1\n");
    // A plain file under the folder's name keeps the folder from being created, so the copy fails
    // although the data file now exists.
    Scratch.Write("Temp/~A_1", "a file where the folder should be");
    EXPECT_FALSE(Form.Render());
    EXPECT_THAT(User.Shown, ElementsAre(Holds("Parameter 2: data file does not exist"), Holds("could not be copied")));
    EXPECT_TRUE(Form.IsOpen());
}

TEST_F(Render, KeepsAPreviewWhoseDataItMovesToTheCell)
{
    Open({1, {{"A", kTimeVarying}}});
    UseDatafile(1, Scratch.Write("gain.brk", "0 1\n"));
    // Puts the data in another folder first, as for a preview. Rendering then moves it to the
    // cell's folder, and that change of path must not cancel the preview.
    ASSERT_TRUE(CheckDatafilesExist(Page, "~X_1"));
    Page.Preview = {true, 1, 1};
    EXPECT_THAT(Rendered(), ElementsAre("|\"~A_1/~gain.brk\""));
    EXPECT_TRUE(Form.Result().PreviewValid);
}

TEST_F(Render, BuildsASetForEachChannelOrMode)
{
    // Three channels meet two stored snapshots, so the last set serves the third channel as well:
    // 5, 6, 6. The count handed back is that of the stored sets, and slot 0 ends up with the first
    // set, not with the 6 last typed on the page.
    Setup.InChannels = 3;
    Open({1, {{"A"}}});
    for (const int slot : {1, 2}) {
        Page.SetValue(1, QString::number(slot + 4));
        StoreSnapshot(Page, slot);
        Snapshots.SetStored(slot, true);
    }
    Page.Switches.MultiParams = true;
    EXPECT_THAT(Rendered(), ElementsAre("|5", "|6", "|6"));
    EXPECT_EQ(Form.Result().SnapshotSetCount, 2);
    EXPECT_EQ(Snapshots.Slot(0)[Snapshots::ValueIndex(1)], "5");

    // With ModeSet each mode makes a command from its own parameters. The second parameter belongs
    // to mode 2, yet it is shown from the start, since that mode will be rendered too.
    Open({.Number = 6010, .Params = {{"A"}, {"-bB"}}, .Modes = {"1", "2"}, .ModeSet = true});
    EXPECT_TRUE(Page.Param(2).Shown);
    EXPECT_THAT(Rendered(), ElementsAre("|1", "|-b1"));
    EXPECT_EQ(Form.Result().FormCommand.Program, "prog sub 2");
}

TEST_F(Render, ReportsTheOutputChannels)
{
    Setup.OutChannels = -1;
    // The value is not taken over blindly: 313 turns 3 into 4 and 10 into 8, and 2216 gives 2
    // whatever the 6 says. Process 1 reports 0, not the -1 that was handed in.
    for (const auto& [process, value, channels] :
         {std::tuple{1964, "6", 6}, {313, "3", 4}, {313, "10", 8}, {2216, "6", 2}, {1, "6", 0}}) {
        Open({process, {{"CHANS"}}});
        Page.SetValue(1, value);
        Rendered();
        EXPECT_EQ(Form.Result().FormCommand.OutChannels, channels) << process;
    }
}

TEST_F(Render, HandsBackTheExtractionDefaults)
{
    // Mode 1 has no threshold, so 0.5 is handed back in its place, and the window loses its
    // trailing space. Process 439 returns its six values as they are.
    Open({151, {{"WINDOW"}, {"THRESHOLD"}}, {"1", "1,2"}});
    Page.SetValue(1, "8 ");
    Rendered();
    EXPECT_THAT(Form.Result().EnvelopeDefaults, ElementsAre("8", "0.5"));
    Open({439, SameParams(6, kTimeVarying)});
    Rendered();
    EXPECT_EQ(Form.Result().PitchDefaults, QStringList(6, "1"));
}

} // namespace
} // namespace kv::test
