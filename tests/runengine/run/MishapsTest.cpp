/*
 * Makes runs, saves and conversions fail on purpose and checks that the user is told why and loses
 * nothing. Most tests open a source in A_0, reverse it into A_1, bring about the mishap and then
 * look at the messages, the cells and the files. Where sounds could be harmed, Contents is taken
 * before and after and must be equal. The mishaps are set up through the helpers of RunTest and
 * have to be lifted again before a later step is expected to succeed.
 */
#include "RunTest.h"

#include <functional>

namespace kv::test {
namespace {

using Mishaps = RunTest;
using testing::Not;

constexpr int kLoudness = 195;

/// Everything the user may lose: the source and the cells made so far, byte for byte.
QStringList Contents(const GridModel& grid, const QStringList& cells)
{
    QStringList contents;
    // A file that cannot be read gives the text "missing" instead, so a lost sound shows up as a
    // difference and not as a failure to compare.
    for (const QString& cell : cells)
        contents << QString::fromLatin1(ReadBytes(grid.Cell(CellOfName(cell)).OutFile).value_or("missing").toHex());
    return contents;
}

TEST_F(Mishaps, AProgramThatCrashesIsNamedAndTheRowStaysAsItWas)
{
    // The crashes have to be staged, which the real programs do not allow.
    KV_SKIP_ON_REAL_PROGRAMS();
    OpenSource(1);
    ASSERT_TRUE(Engine.Direct.RunProcessDirect(process::Reverse));
    const QStringList before = Contents(Grid, {"A_0", "A_1"});

    // A crash refuses the output whether it was cut short or whole; a damaged output is refused for what it is.
    const struct {
        const char* Name;
        std::function<void(const QByteArray&)> Spoil;
        const char* Said;
    } mishaps[] = {
        {"crash midway", [](const QByteArray& line) { CrashCommands(line); }, "cannot be read"},
        {"crash at the end", [](const QByteArray& line) { CrashCommands(line, Crash::AfterOutput); }, "crashed"},
        {"damaged output", JunkCommands, "cannot be read"},
    };
    for (const auto& mishap : mishaps) {
        SCOPED_TRACE(mishap.Name);
        User.Shown.clear();
        // The mishap is aimed at commands with this text, so the steps around the loudness program
        // run as usual.
        mishap.Spoil("modify loudness");
        Render(kLoudness, "modify loudness 1 ", "0.5");
        EXPECT_FALSE(Run(kLoudness));
        // An empty text lifts the mishap; without it the next round and the good run at the end
        // would be spoiled too.
        mishap.Spoil("");
        // The reason may stand in a message or in the report, so both are searched.
        EXPECT_THAT((User.Shown + Engine.Report.Lines()).join('\n'), Holds(mishap.Said));
        // Saying that the output was not found would hide the real cause.
        EXPECT_THAT(User.Shown.join('\n'), Not(Holds("was not found")));
        EXPECT_FALSE(Grid.CellOccupied({1, 2}));
        // The failed run must not move on to the empty cell it was meant to fill.
        EXPECT_EQ(Grid.Current(), CellPos(1, 1));
        EXPECT_EQ(Contents(Grid, {"A_0", "A_1"}), before);
    }

    Render(kLoudness, "modify loudness 1 ", "0.5");
    EXPECT_TRUE(Run(kLoudness)) << "a crash leaves nothing behind that spoils the next run";
    EXPECT_THAT(Engine.Report.Lines().join('\n'), Not(Holds("ERROR"))) << "the report of the good run stands alone";
}

TEST_F(Mishaps, AFullDiskStopsTheRunWithAMessageAndLosesNothing)
{
    OpenSource(1);
    ASSERT_TRUE(Engine.Direct.RunProcessDirect(process::Reverse));
    const QStringList before = Contents(Grid, {"A_0", "A_1"});

    // Room for scripts and reports, not for a second of sound.
    bool ran = true;
    {
        // The limit lasts to the end of this block, so the checks below run without it.
        const FullDisk full(20000);
        Render(kLoudness, "modify loudness 1 ", "0.5");
        ran = Run(kLoudness);
    }

    EXPECT_FALSE(ran);
    EXPECT_THAT((User.Shown + Engine.Report.Lines()).join('\n'), Holds("File size limit exceeded"));
    EXPECT_FALSE(Grid.CellOccupied({1, 2}));
    EXPECT_EQ(Contents(Grid, {"A_0", "A_1"}), before);
}

// Each place where the user's work is written: one message names the folder, and the sounds made so far stay as
// they were.
TEST_F(Mishaps, AnUnwritableFolderIsNamedOnceAndLosesNothing)
{
    OpenSource(1);
    ASSERT_TRUE(Engine.Direct.RunProcessDirect(process::Reverse));
    const QString locked = Scratch.Folder("locked");
    const QString history = State.Folders.UserDir + "HISTORY/";
    EnsureFolder(history);
    // Made before the folders are locked, so that loading it can fail only at the copy into the
    // temporary folder.
    const QString other = MakeSound("other.wav");

    struct Case {
        const char* Name;
        // The folder that is made unwritable for the case, which is also the text that the message
        // must contain.
        QString Folder;
        std::function<bool()> Act;
    };
    const Case cases[] = {
        {"a run", State.Folders.TempDir, [&] { return Engine.Direct.RunProcessDirect(process::Reverse); }},
        {"a new source", State.Folders.TempDir,
         [&] {
             Engine.Navigator.SelectGridCell({2, 0});
             return Engine.Loader.LoadFile(LoadKind::RowSource, other);
         }},
        {"a patch", locked,
         [&] {
             // The answers to the questions for path and description are laid out before the save
             // is called.
             User.Paths = {locked + "bells.knp"};
             User.Texts = {"bells"};
             return Engine.PatchSaver.SavePatch();
         }},
        {"a saved sound", locked,
         [&] {
             User.Paths = {locked + "keep.wav"};
             return Engine.Saver.SaveFileAs();
         }},
        {"the history on leaving", history,
         [&] {
             User.Answers = {Answer::Yes};
             return Engine.ShutDown();
         }},
    };
    for (const Case& mishap : cases) {
        SCOPED_TRACE(mishap.Name);
        // The case with a new source moves to row B, so each round has to go back to A_1.
        Engine.Navigator.SelectGridCell({1, 1});
        const QStringList before = Contents(Grid, {"A_0", "A_1"});
        User.Shown.clear();
        bool done = true;
        {
            // The folder can be written again when the block ends, before the results are
            // compared.
            const UnwritableFolder unwritable(mishap.Folder);
            done = mishap.Act();
        }
        EXPECT_FALSE(done);
        // Exactly one message may name the folder: none would leave the user guessing, and two
        // would report one fault twice.
        EXPECT_EQ(User.Shown.filter(mishap.Folder).size(), 1) << User.Shown.join("\n---\n").toStdString();
        // A run that stopped must not leave the waiting text in the status line.
        EXPECT_THAT(State.Status.State(), Not(Holds("PLEASE WAIT")));
        EXPECT_EQ(Contents(Grid, {"A_0", "A_1"}), before);
        // Neither a patch nor a sound may be left behind half written.
        EXPECT_TRUE(FileNamesIn(locked).isEmpty());
    }
}

TEST_F(Mishaps, ThePatchDescriptionOfAFailedSaveIsOfferedAgain)
{
    OpenSource(1);
    ASSERT_TRUE(Engine.Direct.RunProcessDirect(process::Reverse));
    const QString folder = Scratch.Folder("patches");
    User.Paths = {folder + "bells.knp"};
    User.Texts = {"two bells, reversed"};
    {
        const UnwritableFolder unwritable(folder);
        ASSERT_FALSE(Engine.PatchSaver.SavePatch());
    }
    // The path is given again but no text is, and Agreeing accepts what is offered. The
    // description can therefore only come from the failed save.
    User.Paths = {folder + "bells.knp"};
    User.Agreeing = true;
    ASSERT_TRUE(Engine.PatchSaver.SavePatch());
    EXPECT_EQ(State.Patch.PatchDescription(), "two bells, reversed");
}

TEST_F(Mishaps, ASoundWithoutPitchGivesNoRatioCellAndLeavesNoEmptyPitchFile)
{
    KV_SKIP_ON_REAL_PROGRAMS();
    OpenSource(1);
    // Pitch extraction is the first step towards the ratios, so its failure has to stop the
    // conversion before a cell is filled.
    FailCommands("repitch getpitch");
    Engine.Data.Brk2Ratio1Click();
    EXPECT_EQ(User.Shown.value(0), "Auto-conversion failed: cannot proceed.");
    EXPECT_FALSE(Grid.CellOccupied({1, 1}));
    EXPECT_THAT(Files("*.pch") + Files("*.brk"), testing::IsEmpty()) << "nothing is left for the next try to take";

    // With the failure lifted, the same click must now work from the sound itself.
    FailCommands("");
    Engine.Data.Brk2Ratio1Click();
    EXPECT_EQ(Cell("A_1").ProgId, "520");
    EXPECT_THAT(LinesOf(Temp("~A_0R.pch")), testing::ElementsAre("0.000000\t1", Holds("\t1")))
        << "the ratios are also kept beside their input";
    // The cell and the file beside the input hold the same lines.
    EXPECT_EQ(LinesOf(Cell("A_1").OutFile), LinesOf(Temp("~A_0R.pch")));

    // Leaving the cell and coming back makes the display read the length afresh.
    Engine.Navigator.SelectGridCell({1, 0});
    Engine.Navigator.SelectGridCell({1, 1});
    EXPECT_EQ(Engine.Display.Length(), LinesOf(Cell("A_1").OutFile).last().section('\t', 0, 0))
        << "the length is the time of the last line";
}

} // namespace
} // namespace kv::test
