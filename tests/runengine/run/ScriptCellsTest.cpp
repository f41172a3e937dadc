/*
 * Runs Csound scripts, batch files and typed command lines through ScriptCells and checks the
 * sound, the messages and the grid that result. A test first queues what the user will answer in
 * User.Texts, User.Paths and User.Answers, then calls the click handler that asks for it, so the
 * queues have to be filled before the click. Messages collect in User.Shown, which also serves as
 * the failure text of many expectations. Each successful run moves the current cell on, and the
 * next run takes its input from there. The last test calls the naming and stretching helpers
 * without an engine.
 */
#include "runengine/tools/ScriptCells.h"

#include "RunTest.h"
#include "platform/audio/SoundFile.h"

namespace kv::test {
namespace {

/// Csound scripts that write csout.wav: a tone, or half the level of the sound that the script finds as csin.wav.
QByteArray CsoundScript(const QString& instrument)
{
    // The score plays instrument 1 from 0 for 0.5 seconds, so a script built here lasts half a
    // second however long its input is. The instrument text has to set a1, since the line after it
    // sends a1 out.
    return ("<CsoundSynthesizer>\n<CsOptions>\n-o csout.wav -W\n</CsOptions>\n<CsInstruments>\nsr = 44100\nksmps = "
            "32\nnchnls = 1\n0dbfs = 1\ninstr 1\n" +
            instrument + "\nout a1\nendin\n</CsInstruments>\n<CsScore>\ni1 0 0.5\n</CsScore>\n</CsoundSynthesizer>\n")
        .toUtf8();
}

class ScriptCellsTest : public RunTest {
protected:
    ScriptCellsTest() : RunTest(Cdp::Starter) {}

    void SetUp() override
    {
        RunTest::SetUp();
        State.Options.RunCsd = true;
        State.Folders.CsoundDir = FolderOf(FindProgramOnPath("csound"));
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // Csound.
        ASSERT_FALSE(State.Folders.CsoundDir.isEmpty()) << "Csound is not installed";
    }

    // A file that cannot be opened counts as 0.0 seconds, so a missing output fails the comparison
    // of lengths instead of dereferencing an empty optional.
    double Seconds(const QString& cell) const
    {
        const std::optional<SoundFile> sound = SoundFile::Open(Cell(cell).OutFile);
        return sound ? sound->Format().Seconds() : 0.0;
    }

    ScriptCells& Scripts = Engine.Scripts;
};

TEST_F(ScriptCellsTest, CsoundMakesASourceProcessesItAndStretchesIt)
{
    User.Paths = {Scratch.Write("tone.csd", CsoundScript("a1 oscili 0.3, 440"))};
    Scripts.RunCsnd0Click();
    EXPECT_NEAR(Seconds("A_0"), 0.5, 0.01) << User.Shown.join('\n').toStdString();

    // The answer picks the naming of the input, and it has to agree with the file that the script
    // opens: CSIN goes with csin.wav, SOUNDIN with soundin.1.
    User.Texts = {"CSIN"};
    User.Paths = {Scratch.Write("half.csd", CsoundScript("a1 diskin2 \"csin.wav\", 1\na1 = a1 * 0.5"))};
    Scripts.RunCsnd1Click();
    EXPECT_NEAR(Seconds("A_1"), 0.5, 0.01) << User.Shown.join('\n').toStdString();
    EXPECT_EQ(Current(), "A_1");

    Render(process::Paulstretch, "csound", "");
    QStringList values(Snapshots::kSlotSize);
    values[Snapshots::ValueIndex(1)] = "4";
    values[Snapshots::ValueIndex(2)] = "2";
    Engine.Snapshots.SetSlot(Snapshots::kWorkingCopy, values);
    Scripts.Pstretch1Click();
    // The input is A_1 with its 0.5 seconds, and the first value is the stretch: 4 * 0.5 gives the
    // 2.000 of the score line.
    EXPECT_THAT(LinesOf(Temp("~A_2.csd")), testing::Contains("i1 0 2.000"));
    EXPECT_NEAR(Seconds("A_2"), 2.0, 0.05) << User.Shown.join('\n').toStdString();
}

TEST_F(ScriptCellsTest, CsoundAndBatchCellsRunAgainFromASavedPatch)
{
    OpenSource(1);
    User.Paths = {Scratch.Write("copy.bat", "copysfx %inf% %outf%\n")};
    Scripts.RunUserBAT1Click();
    // Asserted, not merely expected, because the Csound cell that follows reads this sound.
    ASSERT_TRUE(FileExists(Cell("A_1").OutFile)) << User.Shown.join('\n').toStdString();
    User.Texts = {"SOUNDIN"};
    User.Paths = {Scratch.Write("half.csd", CsoundScript("a1 diskin2 \"soundin.1\", 1\na1 = a1 * 0.5"))};
    Scripts.RunCsnd1Click();
    ASSERT_NEAR(Seconds("A_2"), 0.5, 0.01) << User.Shown.join('\n').toStdString();

    const QString patch = Scratch.Path("studio.knp");
    User.Paths = {patch};
    User.Texts = {"two outside cells"};
    ASSERT_TRUE(Engine.PatchSaver.SavePatch()) << User.Shown.join('\n').toStdString();
    // Only the source is kept with the patch, so the cells must be made anew.
    EXPECT_THAT(FileNamesIn(Scratch.Path("studio"), {"*.wav"}), testing::ElementsAre("~A_0.wav"));
    User.Answers = {Answer::Yes, Answer::Yes, Answer::Yes};
    ASSERT_TRUE(Engine.PatchLoader.LoadPatch(patch)) << User.Shown.join('\n').toStdString();
    EXPECT_NEAR(Seconds("A_2"), 0.5, 0.01) << User.Shown.join('\n').toStdString();
    EXPECT_TRUE(FileExists(Cell("A_1").OutFile));
}

TEST_F(ScriptCellsTest, ABatchThatWritesNothingLeavesTheNextCellEmptyAndSaysWhichFileIsMissing)
{
    OpenSource(1);
    // The batch itself runs without an error, so only a look for the output file afterwards can
    // tell that nothing was made.
    User.Paths = {Scratch.Write("silent.bat", "echo nothing written\n")};
    Scripts.RunUserBAT1Click();
    const QString output = Temp("~A_1.wav");
    EXPECT_THAT(User.Shown, testing::Contains("Expected output file \n" + output + "\nwas not found."));
    EXPECT_EQ(State.Status.State(), "WARNING: Output file " + output + " not found.");
    EXPECT_FALSE(Grid.CellOccupied({1, 1}));
    EXPECT_EQ(Current(), "A_0");
}

TEST_F(ScriptCellsTest, ATypedCommandLineRunsOnTheCurrentSoundIntoTheNextCell)
{
    OpenSource(1);
    // Program and Params answer the two questions in turn, and Refusal is a piece of the message
    // expected. The second row names a real program, but its parameters hold a redirection that
    // would write outside the folder.
    const struct {
        const char* Program;
        const char* Params;
        const char* Refusal;
    } refused[] = {
        {"nosuch 1", "2", "There is no CDP program \"nosuch\""},
        {"modify loudness 1", "0.5 > ../elsewhere.wav", "may not hold"},
    };
    for (const auto& command : refused) {
        // Emptied in each round, so that the message of the first row cannot satisfy the second.
        User.Shown.clear();
        User.Answers = {Answer::Ok};
        User.Texts = {command.Program, command.Params};
        Scripts.CommandLine1Click();
        EXPECT_THAT(User.Shown.join('\n'), Holds(command.Refusal));
        EXPECT_FALSE(Grid.CellOccupied({1, 1}));
    }

    User.Answers = {Answer::Ok};
    User.Texts = {"modify loudness 1", "0.5"};
    Scripts.CommandLine1Click();
    ASSERT_TRUE(FileExists(Cell("A_1").OutFile)) << User.Shown.join('\n').toStdString();
    // A typed command is recorded as a user batch, not under the number of the process that it
    // names.
    EXPECT_EQ(Cell("A_1").ProgId, QString::number(process::UserBatch));
    EXPECT_EQ(Current(), "A_1");
    EXPECT_NEAR(Seconds("A_1"), 1.0, 0.01);

    // Cancel at the first question runs nothing.
    Scripts.CommandLine1Click();
    // A_1 is current by now, so a run would have filled column 2.
    EXPECT_FALSE(Grid.CellOccupied({1, 2}));
}

TEST_F(ScriptCellsTest, AScriptWithSixFurtherInputsGetsFourThroughItsBatchAndTwoCopied)
{
    OpenSource(1);
    User.Texts = {"CSIN"};
    // This click only opens the panel of inputs; the script runs at Accept, once the list is
    // filled and the path is queued.
    Scripts.RunCsnd2Click();
    ASSERT_TRUE(State.Panels.InputsShowing());
    for (int i = 0; i < 6; ++i)
        ASSERT_TRUE(Engine.Inputs.List.Add(MakeSound(QString("extra %1.wav").arg(i))));
    // The current sound is csin.wav and extra i becomes number i + 2, so i = 5 is csin7.wav.
    // Playing the last one shows that the inputs beyond the batch's four arrived too.
    User.Paths = {Scratch.Write("last.csd", CsoundScript("a1 diskin2 \"csin7.wav\", 1"))};
    Engine.Inputs.Accept();
    EXPECT_NEAR(Seconds("A_1"), 0.5, 0.01) << User.Shown.join('\n').toStdString();
    EXPECT_THAT(FileNamesIn(Temp("~A_1"), {"csin*.wav"}),
                testing::UnorderedElementsAre("csin.wav", "csin2.wav", "csin3.wav", "csin4.wav", "csin5.wav",
                                              "csin6.wav", "csin7.wav"));
}

TEST_F(ScriptCellsTest, RefusesWithoutTheOptionOrOnTheWrongCell)
{
    State.Options.RunCsd = false;
    Scripts.RunCsnd0Click();
    Scripts.RunCsnd1Click();
    Scripts.Pstretch1Click();
    // All three clicks have to give the same message. With nothing shown, value(0) is an empty
    // string that occurs 0 times, so the check fails then as well.
    EXPECT_EQ(User.Shown.count(User.Shown.value(0)), 3);
    EXPECT_THAT(User.Shown.value(0), Holds("Run Csound Scripts"));

    State.Options.RunCsd = true;
    OpenSource(1);
    User.Shown.clear();
    Scripts.RunCsnd0Click();
    EXPECT_THAT(User.Shown.value(0), Holds("For synthesis"));
    User.Texts = {"SAVED"};
    Scripts.RunCsnd1Click();
    // Shown was last emptied before the synthesis click, so index 2 counts its message too.
    EXPECT_THAT(User.Shown.value(2), Holds("treated as a new source"));
}

TEST(CsoundNames, FollowTheChosenNaming)
{
    // The first csin has no number and the later ones count from 1, so index 5 gives csin6;
    // soundin numbers even the first.
    EXPECT_EQ(CsoundInputName(CsoundNaming::Csin, 0, {}, {}), "csin.wav");
    EXPECT_EQ(CsoundInputName(CsoundNaming::Csin, 5, {}, {}), "csin6.wav");
    EXPECT_EQ(CsoundInputName(CsoundNaming::Soundin, 0, {}, {}), "soundin.1");
    EXPECT_EQ(CsoundInputName(CsoundNaming::Source, 0, "/my/voice.wav", {}), "voice.wav");
    EXPECT_EQ(CsoundInputName(CsoundNaming::Saved, 0, {}, {}), "");
    // Stretch 8 times 2.5 seconds gives 20.000. The score line is looked up by its place, so a
    // line added above it in the script moves the index.
    EXPECT_EQ(PaulstretchScript("8", "2", 2.5)[21], "i1 0 20.000");
}

} // namespace
} // namespace kv::test
