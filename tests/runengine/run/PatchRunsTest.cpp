/*
 * Reruns a small patch through the engine and checks what the rerun leaves in the cells: failure
 * marks, loops and saved names; two more tests cover the cell copier. A test builds a row with
 * OpenSource or the loader, adds cells with RunProcessDirect or AddProcessCell, changes one
 * condition and then calls RunWholePatch or the copier. Grid, status line, report and temp folder
 * are shared by the steps of a test, so the order counts: a fault set with FailCommands stays in
 * force for later runs until it is lifted.
 */
#include "RunTest.h"

#include "platform/text/Text.h"
#include "tests/support/cells/Cells.h"

#include <functional>

namespace kv::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Not;

using PatchRuns = RunTest;

TEST_F(PatchRuns, AWalkGoesOnAfterAFailedCellAndEndsByNamingTheFailures)
{
    KV_SKIP_ON_REAL_PROGRAMS();
    OpenSource(1);
    ASSERT_TRUE(Engine.Direct.RunProcessDirect(process::Reverse));
    ASSERT_TRUE(Engine.Direct.RunProcessDirect(process::Reverse));
    OpenSource(2);
    ASSERT_TRUE(Engine.Direct.RunProcessDirect(process::Reverse));
    const QString rowB = *ReadBytes(Cell("B_1").OutFile);
    // B_1's output is erased first, so the file can only be there afterwards if the walk got past
    // the failing row A and ran row B.
    EraseFile(Cell("B_1").OutFile);

    // The pattern names the input ~A_0, so it matches the command that makes A_1. A_2 reads A_1's
    // output and is expected to fail with it, although its own command does not match.
    FailCommands("modify radical 1 ~A_0");
    Engine.PatchRuns.RunWholePatch();
    EXPECT_EQ(State.Status.State(), "* * *  CELLS THAT FAILED: A_1, A_2  * * *");
    EXPECT_TRUE(FileExists(Cell("B_1").OutFile)) << "the walk stopped at the failure";
    EXPECT_THAT(Engine.Report.Lines().join('\n'), Holds("ERROR"));
}

TEST_F(PatchRuns, AFailedCellStaysFailedUntilItRunsWellAndSaysWhy)
{
    KV_SKIP_ON_REAL_PROGRAMS();
    OpenSource(1);
    ASSERT_TRUE(Engine.Direct.RunProcessDirect(process::Reverse));
    ASSERT_TRUE(Engine.Direct.RunProcessDirect(process::Reverse));

    // With ~A_1 as the input, the command that fails is the one that makes A_2. A_1 still runs
    // well, which gives one good and one failed cell to compare.
    FailCommands("modify radical 1 ~A_1");
    Engine.PatchRuns.RunWholePatch();
    // Lifted here so that the second walk, at the end of the test, can succeed.
    FailCommands("");
    EXPECT_FALSE(Grid.Failed(CellOfName("A_1")));
    EXPECT_TRUE(Grid.Failed(CellOfName("A_2")));
    EXPECT_THAT(Grid.FailureReport(CellOfName("A_2")).join('\n'), Holds("CANNOT ACHIEVE TASK"));

    // The walk has already written to the report. After the reset, whatever shows up comes from
    // the clicks: none for the good cell, the kept failure text for A_2.
    Engine.Report.Reset();
    Engine.Navigator.CellClicked(CellOfName("A_1"));
    EXPECT_FALSE(Engine.Report.Showing());
    Engine.Navigator.CellClicked(CellOfName("A_2"));
    EXPECT_TRUE(Engine.Report.Showing());
    EXPECT_THAT(Engine.Report.Lines().join('\n'), Holds("CANNOT ACHIEVE TASK"));
    EXPECT_THAT(State.Status.State(), AllOf(Holds("A_2 FAILED"), Holds("CANNOT ACHIEVE TASK")));
    EXPECT_EQ(Engine.Display.Channels().Count, 0) << "no figures of what the failed run left";

    // The same walk without the fault: success takes the mark off A_2, and a click no longer
    // reports a failure.
    Engine.PatchRuns.RunWholePatch();
    EXPECT_FALSE(Grid.Failed(CellOfName("A_2")));
    Engine.Navigator.CellClicked(CellOfName("A_2"));
    EXPECT_THAT(State.Status.State(), Not(Holds("FAILED")));
}

TEST_F(PatchRuns, ACopiedCellTakesOnlyItsOwnFilesWhateverTheLengthOfTheNames)
{
    Engine.Navigator.SelectGridCell({1, 0});
    Engine.Loader.LoadFile(LoadKind::RowSource, WriteLevels(Scratch.Path("a.wav")));
    // Ten cells are needed because the name A_1 is also the beginning of A_10. A copy that picked
    // files by that beginning would take those of both cells.
    for (int column = 1; column <= 10; ++column)
        AddProcessCell(Engine);
    Engine.Navigator.SelectGridCell({2, 0});
    Engine.Loader.LoadFile(LoadKind::RowSource, WriteLevels(Scratch.Path("b.wav")));
    Engine.CellCopier.EditableCopy = true;

    ASSERT_TRUE(Engine.CellCopier.CopyCell({1, 1}, {2, 1}));
    ASSERT_TRUE(Engine.CellCopier.CopyCell({1, 10}, {2, 2}));
    // The full list is compared, so a stray file from A_10 in the copy of A_1 would show up as an
    // extra name.
    EXPECT_THAT(Files("~B_*"), ElementsAre("~B_0.bat", "~B_0.wav", "~B_1.bat", "~B_1.prm", "~B_1.wav", "~B_2.bat",
                                           "~B_2.prm", "~B_2.wav"));
    // The text inside tells which cell a file was made for, so a mix-up of contents under the
    // right names is caught as well.
    EXPECT_THAT(LinesOf(Temp("~B_1.prm")), ElementsAre("made as A_1"));
    EXPECT_THAT(LinesOf(Temp("~B_2.prm")), ElementsAre("made as A_10"));
}

/// The starter programs give results of their true length.
class StarterPatchRuns : public RunTest {
protected:
    StarterPatchRuns() : RunTest(Cdp::Starter) {}
};

// A loop that took in the whole of a result takes in the whole of a longer one; a Selection inside it stays.
TEST_F(StarterPatchRuns, ARerunCellLoopsItsNewSoundWhole)
{
    const struct {
        const char* Name;
        double Start, End;
        // An End of -1 means that no Selection is made. The whole loop must then grow from the 1 s
        // of the first sound to 3 s, while the Selection keeps 0.2 to 0.6.
        double HeardStart, HeardEnd;
    } cases[] = {{"whole loop", 0, -1, 0, 3}, {"Selection", 0.2, 0.6, 0.2, 0.6}};
    for (const auto& loop : cases) {
        SCOPED_TRACE(loop.Name);
        Engine.Clearer.ClearPatch();
        OpenSource(1);
        ASSERT_TRUE(Engine.Direct.RunProcessDirect(process::Reverse));
        Engine.Navigator.SelectGridCell({1, 1});
        if (loop.End > 0)
            Select(loop.Start, loop.End);
        // Without a Selection, it is this short playing that puts a loop end into A_1. The rerun
        // needs that old loop, or there would be nothing to widen.
        Engine.Player.Play();
        Engine.Player.Transport.Stop();
        ASSERT_GT(Cell("A_1").LoopEnd, 0) << "playing keeps the loop in the cell";

        Engine.Navigator.SelectGridCell({1, 0});
        User.Answers = {Answer::No};
        // 3 * kRate frames at kRate make 3 s, three times the sound that OpenSource loaded.
        const QString longer = WriteSound(Scratch.Path("longer.wav"), {3 * kRate, kRate, 1, Encoding::Bits16}, Chirp);
        ASSERT_TRUE(Engine.Loader.LoadFile(LoadKind::RowSource, longer));
        Engine.PatchRuns.RunWholePatch();
        ASSERT_EQ(ToReal(Cell("A_1").Length), 3.0);

        Engine.Navigator.SelectGridCell({1, 1});
        Engine.Player.OpenPlayer();
        EXPECT_DOUBLE_EQ(Engine.Player.Transport.LoopStart(), loop.HeardStart);
        EXPECT_NEAR(Engine.Player.Transport.LoopEnd(), loop.HeardEnd, 1e-3);
    }
}

TEST_F(PatchRuns, ARowRangeIsCopiedOnlyFromOccupiedColumnsInOrder)
{
    OpenSource(1);
    AddProcessCell(Engine);
    AddProcessCell(Engine);
    Engine.Navigator.SelectGridCell({1, 1});
    CellCopier& copier = Engine.CellCopier;
    copier.ShowCopyRangePanel();
    ASSERT_EQ(copier.ProposedRange(), (CellCopier::Range{1, 1, 2}));

    // Columns 1 and 2 hold processes and column 3 is empty. For 3 to 3 both ends are empty and the
    // starting column is the one named; 0 to 0 is refused although column 0 holds the source.
    const struct {
        int first, last;
        const char* fault;
    } refused[] = {
        {2, 1, "Starting Column 2 is later than Final Column."},
        {3, 3, "Starting Column 3 appears to be unoccupied."},
        {1, 3, "Final Column 3 appears to be unoccupied."},
        {0, 0, "Final Column 0 is zero."},
    };
    for (const auto& [first, last, fault] : refused) {
        User.Shown.clear();
        copier.AcceptRange(first, last);
        EXPECT_THAT(User.Shown, ElementsAre(QString("COPY RANGE: ") + fault + "\nPlease try again."));
        EXPECT_TRUE(copier.ProposedRange().has_value()) << "the panel stays open";
        EXPECT_FALSE(State.Patch.CopyPending());
    }

    // The panel has survived four refusals and still takes a good range. Accepting only makes the
    // copy pending; the destination is chosen by a later click.
    copier.AcceptRange(1, 2);
    EXPECT_FALSE(copier.ProposedRange().has_value());
    EXPECT_TRUE(State.Patch.CopyPending());
    EXPECT_EQ(State.Status.State(), "COPY CELL/ROW: Click on (first) destination cell, or Cancel button");
}

TEST_F(PatchRuns, ACellRunAgainNoLongerNamesTheFileItWasSavedAs)
{
    OpenSource(1);
    ASSERT_TRUE(Engine.Direct.RunProcessDirect(process::Reverse));
    const QString saved = Scratch.Path("voice44_1.wav");
    const std::pair<const char*, std::function<void()>> reruns[] = {
        {"the whole patch", [this] { Engine.PatchRuns.RunWholePatch(); }},
        {"the cell in place",
         [this] {
             // Running in place works on the current cell, so A_1 is selected first. The flag is
             // put back, since the engine is shared with the rest of the test.
             Grid.SetCurrent({1, 1});
             State.Process.RunInPlace = true;
             Engine.Direct.RunProcessDirect(process::Reverse);
             State.Process.RunInPlace = false;
         }},
    };
    for (const auto& [name, rerun] : reruns) {
        SCOPED_TRACE(name);
        // Both passes save under the same path, so the file of the first pass is removed before
        // the second one saves.
        EraseFile(saved);
        Engine.Navigator.SelectGridCell({1, 1});
        User.Paths = {saved};
        ASSERT_TRUE(Engine.Saver.SaveFileAs());
        // Makes sure that the name was set, so that the empty name below is the work of the rerun.
        ASSERT_EQ(Cell("A_1").SavedAs, saved);
        rerun();
        EXPECT_EQ(Cell("A_1").SavedAs, QString());
        EXPECT_EQ(Current(), "A_1");
    }
}

} // namespace
} // namespace kv::test
