#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"
#include "tests/support/application/ApplicationTest.h"

#include <QLineEdit>

namespace kv::test {
namespace {

using testing::ElementsAre;

class DataEditorWindow : public ApplicationTest {
protected:
    DataEditorResult Edit(const QString& file, const std::function<void(QWidget&)>& work)
    {
        WhenShown(App->ColFm, [&] { work(App->ColFm); });
        return App->Engine.DataEditor.OpenDataEditor({.InFile = file, .OutDir = Home, .BaseName = "any"});
    }

    const QString Table = Scratch.Write("my data & more/pitch_3.brk", "; curve\n0 60\n1.5 72\n");
};

TEST_F(DataEditorWindow, RunsOnOneColumnAndLeavesTheOtherAlone)
{
    const DataEditorResult result = Edit(Table, [](QWidget& page) {
        Click(page, "Group241_1");
        Find<QLineEdit>(page, "ScrEd1").setText("2,5");
        Click(page, "RunBtn");
        Click(page, "RadioButton2");
        Find<QLineEdit>(page, "ScrEd1").setText("2");
        Click(page, "RunExitBtn");
    });
    ASSERT_EQ(result.ResultFile, FolderOf(Table) + "pitch_5.brk");
    EXPECT_THAT(LinesOf(*result.ResultFile), ElementsAre("; curve", "0\t125.000000", "1.5\t149.000000"));
    EXPECT_THAT(result.CommandLine, Holds("-m2"));
    EXPECT_THAT(User.Shown, testing::IsEmpty());
}

TEST_F(DataEditorWindow, APitchOperationAlsoWorksOnOneColumnOfATable)
{
    const DataEditorResult result = Edit(Table, [](QWidget& page) {
        Click(page, "Group2401_9");
        Find<QLineEdit>(page, "ScrEd1").setText("2");
        Click(page, "RunExitBtn");
    });
    EXPECT_THAT(LinesOf(result.ResultFile.value_or("")), ElementsAre("; curve", "0\t60.000000", "1.5\t120.000000"));
    EXPECT_THAT(User.Shown, testing::IsEmpty());
}

TEST_F(DataEditorWindow, AColumnThatWasTakenOutGoesBackToItsPlace)
{
    const QString usersOwn = Scratch.Write("my data & more/pitch_3.col", "mine");
    User.Answers = {Answer::No, Answer::Yes};
    const DataEditorResult result = Edit(Table, [&](QWidget& page) {
        Click(page, "GetColBtn");
        EXPECT_EQ(ReadBytes(usersOwn), "mine");
        Click(page, "GetColBtn");
        Click(page, "Group241_1");
        Find<QLineEdit>(page, "ScrEd1").setText("1");
        Click(page, "RunBtn");
        Click(page, "PutColBtn");
    });
    EXPECT_THAT(LinesOf(result.ResultFile.value_or("")), ElementsAre("; curve", "0\t61.000000", "1.5\t73.000000"));
}

TEST_F(DataEditorWindow, AFailureThatShowsOnlyInTheExitStatusIsReportedAndLeavesNoFile)
{
    const QString program =
        Scratch.Write("cdp/columns", "#!/bin/sh\n: >\"$2\"\necho 'Invalid parameter' >&2\nexit 1\n");
    QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner);
    App->Engine.State.Folders.CDPDir = FolderOf(program);
    const QString list = Scratch.Write("list.txt", "1\n2\n");
    EXPECT_EQ(Edit(list, [](QWidget& page) { Click(page, "RunBtn"); }).ResultFile, std::nullopt);
    EXPECT_THAT(User.Shown, ElementsAre(Holds("Invalid parameter")));
    EXPECT_FALSE(FileExists(Scratch.Path("list_1.txt")));
}

} // namespace
} // namespace kv::test
