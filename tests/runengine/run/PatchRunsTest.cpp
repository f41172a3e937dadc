#include "RunTest.h"

#include "tests/support/cells/Cells.h"

namespace kv::test {
namespace {

using testing::ElementsAre;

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
    EraseFile(Cell("B_1").OutFile);

    FailCommands("modify radical 1 ~A_0");
    Engine.PatchRuns.RunWholePatch();
    EXPECT_EQ(State.Status.State(), "* * *  CELLS THAT FAILED: A_1, A_2  * * *");
    EXPECT_TRUE(FileExists(Cell("B_1").OutFile)) << "the walk stopped at the failure";
    EXPECT_THAT(Engine.Report.Lines().join('\n'), Holds("ERROR"));
}

TEST_F(PatchRuns, ACopiedCellTakesOnlyItsOwnFilesWhateverTheLengthOfTheNames)
{
    Engine.Navigator.SelectGridCell({1, 0});
    Engine.Loader.LoadFile(LoadKind::RowSource, WriteLevels(Scratch.Path("a.wav")));
    for (int column = 1; column <= 10; ++column)
        AddProcessCell(Engine);
    Engine.Navigator.SelectGridCell({2, 0});
    Engine.Loader.LoadFile(LoadKind::RowSource, WriteLevels(Scratch.Path("b.wav")));
    Engine.CellCopier.EditableCopy = true;

    ASSERT_TRUE(Engine.CellCopier.CopyCell({1, 1}, {2, 1}));
    ASSERT_TRUE(Engine.CellCopier.CopyCell({1, 10}, {2, 2}));
    EXPECT_THAT(Files("~B_*"), ElementsAre("~B_0.bat", "~B_0.wav", "~B_1.bat", "~B_1.prm", "~B_1.wav", "~B_2.bat",
                                           "~B_2.prm", "~B_2.wav"));
    EXPECT_THAT(LinesOf(Temp("~B_1.prm")), ElementsAre("made as A_1"));
    EXPECT_THAT(LinesOf(Temp("~B_2.prm")), ElementsAre("made as A_10"));
}

} // namespace
} // namespace kv::test
