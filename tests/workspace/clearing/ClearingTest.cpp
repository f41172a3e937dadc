/*
 * Builds rows of real cells in a temporary folder and then clears, deletes, inserts or refuses to
 * do so, checking the files, the grid, the run list and the patch memo together. These four
 * describe the same cells, so an operation that changes one has to carry the others along.
 * Questions are answered from User.Answers and User.Paths, which a test must fill before it calls
 * the operation, and what was said to the user is read from User.Shown.
 */
#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"
#include "tests/support/cells/Cells.h"

namespace kv::test {
namespace {

using testing::ElementsAre;

class Clearing : public EngineTest {
protected:
    // Fills a row with a source and the given number of process cells; 0 leaves the source alone.
    // The cell is selected first because LoadFile takes no position and loads into the current
    // row.
    void MakeRow(int row, int processes)
    {
        Engine.Navigator.SelectGridCell({row, 0});
        Engine.Loader.LoadFile(LoadKind::RowSource, WriteLevels(Scratch.Path("source.wav")));
        for (int added = 0; added < processes; ++added)
            AddProcessCell(Engine);
    }
    QString Temp(const QString& name) const { return State.Folders.TempDir + name; }

    GridModel& Grid = Engine.Grid;
};

TEST_F(Clearing, ACellTakesOnlyItsOwnFilesWithIt)
{
    MakeRow(1, 3);
    const QString outside = Scratch.Write("mine/result.wav", "precious");
    Grid.Edit({1, 3}).OutFile = outside;
    // The link bears the name of the cell's own folder but leads to the user's folder. Clearing
    // has to remove the link without following it, or result.wav would go too.
    QFile::link(Scratch.Path("mine"), Temp("~A_3"));
    WriteLines(Temp("~A_3_c1.ana"), {});
    // This name shares only its beginning with A_3, so a match by plain prefix would erase it.
    WriteLines(Temp("~A_30.wav"), {});

    Engine.Clearer.ClearCell({1, 3});
    EXPECT_EQ(CellFiles(Engine).filter("A_3"), QStringList{"~A_30.wav"});
    EXPECT_TRUE(FileExists(outside));
    EXPECT_EQ(Grid.RunList.Names(), (QStringList{"A_0", "A_1", "A_2"}));
    EXPECT_EQ(Engine.Writer.PatchMemo.LastOutputCell(), "A_2");
}

TEST_F(Clearing, DeletingTheLastCellStepsBackOverAGap)
{
    MakeRow(1, 3);
    // With A_2 cleared the row holds A_0, A_1 and A_3. Deleting A_3 must therefore end on column
    // 1, not on the empty column 2.
    Engine.Clearer.ClearCell({1, 2});
    User.Answers = {Answer::Yes};
    Engine.Clearer.DeleteLastCell(1);
    EXPECT_THAT(User.Shown, ElementsAre("Delete Cell: A_3?"));
    EXPECT_EQ(Grid.Current(), (CellPos{1, 1}));
    EXPECT_EQ(Grid.LastCol(1), 1);
}

TEST_F(Clearing, ARowIsClearedOnlyOnceItsResultIsSavedOrGivenUp)
{
    MakeRow(1, 2);
    // The first Yes confirms the clearing and the second answer is for the offer to save. Cancel
    // stops there; Yes leads to the save dialog, which gets no path here, so nothing is saved and
    // the output has to stay.
    for (const Answer save : {Answer::Cancel, Answer::Yes}) {
        User.Answers = {Answer::Yes, save};
        Engine.Clearer.ClearRow();
        EXPECT_TRUE(FileExists(Temp("~A_2.wav")));
    }
    // Yes saves the final cell through the save dialog, and a saved row is cleared without asking again.
    User.Answers = {Answer::Yes, Answer::Yes};
    User.Paths = {Scratch.Path("kept.wav")};
    Engine.Clearer.ClearRow();
    EXPECT_FALSE(Grid.RowOccupied(1));
    EXPECT_TRUE(FileExists(Scratch.Path("kept.wav")));
    MakeRow(1, 1);
    // Saved beforehand, so a single Yes is enough for the clearing below.
    Engine.Saver.SaveCurrentFile();
    User.Answers = {Answer::Yes};
    Engine.Clearer.ClearRow();
    EXPECT_FALSE(Grid.RowOccupied(1));
    // Batch files may remain. Each also accepts an empty list.
    EXPECT_THAT(CellFiles(Engine), testing::Each(Holds(".bat")));
    EXPECT_TRUE(Engine.Writer.PatchMemo.IsEmpty());
}

TEST_F(Clearing, TheSourcesCanStayAndNoCellOutlivesItsRow)
{
    MakeRow(1, 2);
    MakeRow(2, 2);
    // Row 2 loses its source first, so nothing in it is worth keeping when the sources stay.
    Engine.Clearer.ClearCell({2, 0});
    State.Patch.IncludeSource = false;
    User.Answers = {Answer::Yes};
    Engine.Clearer.ClearPatchOrRow();
    EXPECT_THAT(User.Shown, ElementsAre(Holds("Clear whole patch, except sources?\n")));
    EXPECT_EQ(CellFiles(Engine).filter(".wav"), QStringList{"~A_0.wav"});
    EXPECT_FALSE(Grid.RowOccupied(2));
    // The choice to spare the sources lasts for one clearing and then returns to true.
    EXPECT_TRUE(State.Patch.IncludeSource());
}

TEST_F(Clearing, InsertedCellsPushTheRestAlongAndTheirReadersFollow)
{
    MakeRow(1, 9);
    MakeRow(2, 1);
    Grid.Edit({1, 9}).Segment = true;
    // B_1 reads two outputs of row 1. Only A_9 lies behind the insertion point, so only that name
    // may change, in the cell as well as in its batch file.
    Grid.Edit({2, 1}).Infile2 = "~A_9.wav ~A_7.wav";
    WriteLines(Temp("~B_1.bat"), {"join ~A_9.wav ~A_7.wav"});
    // A_8 and A_9 own folders that must move with them, while a left-over folder already occupies
    // the name that A_9's folder needs. Scratch.Write takes a path relative to the scratch folder,
    // hence the mid().
    for (const char* file : {"~A_8/first.brk", "~A_9/second.brk", "~A_11/left over.brk"})
        Scratch.Write(Temp(file).mid(Scratch.Path().size()));

    Engine.Navigator.SelectGridCell({1, 7});
    // Two cells go in after column 7: A_8 becomes A_10 and A_9 becomes A_11, while the new A_8 and
    // A_9 merely copy their predecessor.
    Engine.Shifter.InsertCells(2);
    EXPECT_EQ(Grid.Current(), (CellPos{1, 11}));
    EXPECT_EQ(Grid.Cell({1, 8}).ProgId, "500");
    EXPECT_EQ(Grid.Cell({1, 10}).InFile, Temp("~A_9.wav"));
    EXPECT_TRUE(Grid.Cell({1, 11}).Segment);
    EXPECT_TRUE(FileExists(Temp("~A_10/first.brk")) && FileExists(Temp("~A_11/second.brk")));
    EXPECT_THAT(LinesOf(Temp("~A_11.prm")), ElementsAre("made as A_9"));
    EXPECT_EQ(Grid.Cell({2, 1}).Infile2, "~A_11.wav ~A_7.wav");
    EXPECT_THAT(LinesOf(Temp("~B_1.bat")), ElementsAre("join ~A_11.wav ~A_7.wav"));
    EXPECT_EQ(Grid.RunList.Names().mid(7).join(' '), "A_7 A_8 A_9 A_10 A_11 B_0 B_1");
    // The run list begins with A_0, but the memo's entry at index 7 is the line of A_8.
    EXPECT_THAT(Engine.Writer.PatchMemo.Lines().mid(7, 4),
                ElementsAre(Holds("copy ~A_7.wav ~A_8.wav"), Holds("copy ~A_8.wav ~A_9.wav"),
                            "call ~A_10.bat %inchans% ~A 9 :: A_10", "call ~A_11.bat %inchans% ~A 10 :: A_11"));

    Engine.Navigator.SelectGridCell({1, 8});
    // Deletion starts at the selected cell itself: A_8 and A_9 go, and A_10 and A_11 move back
    // into their places.
    Engine.Shifter.DeleteCells(2);
    EXPECT_EQ(Grid.Cell({1, 8}).InFile, Temp("~A_7.wav"));
    EXPECT_EQ(Grid.Cell({2, 1}).Infile2, "~A_9.wav ~A_7.wav");
    EXPECT_EQ(Engine.Writer.PatchMemo.Lines().value(7), "call ~A_8.bat %inchans% ~A 7 :: A_8");
    EXPECT_THAT(CellFiles(Engine).filter("A_10") + CellFiles(Engine).filter("A_11"), testing::IsEmpty());
    EXPECT_EQ(Engine.History.Lines().last(), "Process :  DELETED 2 cell(s).");
}

TEST_F(Clearing, RefusedInsertionsAndDeletionsChangeNothing)
{
    MakeRow(1, 3);
    const QStringList before = CellFiles(Engine);
    // Each case gives the operation, the selected column, the count and a part of the refusal.
    // INT_MAX added to a column would overflow an int, so the limit has to be tested without that
    // sum.
    const std::tuple<void (CellShifter::*)(int), int, int, const char*> cases[] = {
        {&CellShifter::InsertCells, 3, 1, "already last"}, {&CellShifter::InsertCells, 1, INT_MAX, "over-full"},
        {&CellShifter::DeleteCells, 3, 1, "use UNDO"},     {&CellShifter::DeleteCells, 1, 3, "would clear row"},
        {&CellShifter::DeleteCells, 0, 1, "source cell"},
    };
    for (const auto& [operation, column, count, message] : cases) {
        Engine.Navigator.SelectGridCell({1, column});
        (Engine.Shifter.*operation)(count);
        // The exchange empties Shown, so the next case sees its own message alone.
        EXPECT_THAT(std::exchange(User.Shown, {}), ElementsAre(Holds(message)));
        EXPECT_EQ(CellFiles(Engine), before);
    }
}

TEST_F(Clearing, ShrinkingTheGridAsksBeforeItDropsRows)
{
    // Row 5 bears the letter E and would fall outside a grid of four rows.
    MakeRow(5, 0);
    EXPECT_FALSE(Engine.Navigator.ResizeGrid(4, 12));
    EXPECT_THAT(User.Shown, ElementsAre(Holds("Rows E will be deleted."), "Patchgrid resizing aborted."));
    EXPECT_TRUE(Grid.RowOccupied(5));
}

} // namespace
} // namespace kv::test
