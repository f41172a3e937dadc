/*
 * Works the data editor's window as a user would, by clicking its buttons and typing into its
 * fields, and checks the files that come out. Edit sets up the clicks, opens the editor and hands
 * back its result. The first tests follow single paths through the window, including a program
 * that fails; the parameterised suite then runs each operation on one file with its default values
 * and looks for complaints and for a result.
 */
#include "editors/column/operations/ColumnOperations.h"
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
        // Has to be set up before the editor is opened, because the call below returns only with
        // the finished result.
        WhenShown(App->ColFm, [&] { work(App->ColFm); });
        return App->Engine.DataEditor.OpenDataEditor({.InFile = file, .OutDir = Home, .BaseName = "any"});
    }

    // The folder's name holds blanks and an ampersand, so a path that is not quoted on its way to
    // the program shows up here. The time column and the remark must come through unchanged.
    const QString Table = Scratch.Write("my data & more/pitch_3.brk", "; curve\n0 60\n1.5 72\n");
};

TEST_F(DataEditorWindow, RunsOnOneColumnAndLeavesTheOtherAlone)
{
    const DataEditorResult result = Edit(Table, [](QWidget& page) {
        Click(page, "Group241_1");
        // A decimal comma is accepted. The runs build on each other: 60 + 2.5 = 62.5, and doubled
        // that is 125; 72 gives 74.5 and then 149.
        Find<QLineEdit>(page, "ScrEd1").setText("2,5");
        Click(page, "RunBtn");
        Click(page, "RadioButton2");
        Find<QLineEdit>(page, "ScrEd1").setText("2");
        Click(page, "RunExitBtn");
    });
    // The number in the name is counted on: pitch_3 gives pitch_4 after the first run and pitch_5
    // after the second.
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
    // The operation gives multiples of the first value, 60 and 120, as many as the table has rows;
    // the old 72 plays no part.
    EXPECT_THAT(LinesOf(result.ResultFile.value_or("")), ElementsAre("; curve", "0\t60.000000", "1.5\t120.000000"));
    EXPECT_THAT(User.Shown, testing::IsEmpty());
}

TEST_F(DataEditorWindow, AColumnThatWasTakenOutGoesBackToItsPlace)
{
    const QString usersOwn = Scratch.Write("my data & more/pitch_3.col", "mine");
    // One answer for each click on GetColBtn: the first leaves the user's own pitch_3.col alone,
    // the second lets it be replaced.
    User.Answers = {Answer::No, Answer::Yes};
    const DataEditorResult result = Edit(Table, [&](QWidget& page) {
        Click(page, "GetColBtn");
        EXPECT_EQ(ReadBytes(usersOwn), "mine");
        Click(page, "GetColBtn");
        Click(page, "Group241_1");
        Find<QLineEdit>(page, "ScrEd1").setText("1");
        // Works on the column alone, 60 + 1 and 72 + 1; PutColBtn then sets the new values beside
        // the old times.
        Click(page, "RunBtn");
        Click(page, "PutColBtn");
    });
    EXPECT_THAT(LinesOf(result.ResultFile.value_or("")), ElementsAre("; curve", "0\t61.000000", "1.5\t73.000000"));
}

TEST_F(DataEditorWindow, AFailureThatShowsOnlyInTheExitStatusIsReportedAndLeavesNoFile)
{
    // Stands in for the columns program: it creates its output file, named by the second argument,
    // before it fails. So the test also shows that a file left half made is removed.
    const QString program =
        Scratch.Write("cdp/columns", "#!/bin/sh\n: >\"$2\"\necho 'Invalid parameter' >&2\nexit 1\n");
    // Without the right to execute it the script couldn't be started, and the test would meet
    // another failure than the one it is about.
    QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner);
    App->Engine.State.Folders.CDPDir = FolderOf(program);
    const QString list = Scratch.Write("list.txt", "1\n2\n");
    EXPECT_EQ(Edit(list, [](QWidget& page) { Click(page, "RunBtn"); }).ResultFile, std::nullopt);
    EXPECT_THAT(User.Shown, ElementsAre(Holds("Invalid parameter")));
    EXPECT_FALSE(FileExists(Scratch.Path("list_1.txt")));
}

struct Operation {
    int Group;
    int Number;
    GroupInput Input;
    const char* Button;
};

// GoogleTest finds this by its name and uses it to describe the parameter; otherwise a failure
// would show the bytes of the struct.
void PrintTo(const Operation& operation, std::ostream* out)
{
    *out << operation.Group << '_' << operation.Number << ' ' << operation.Button;
}

/// Every operation of every group that works on one column or on a whole file.
std::vector<Operation> SingleFileOperations()
{
    std::vector<Operation> operations;
    for (const ColumnGroup& group : ColumnGroups()) {
        // These need further files besides the input, which this suite doesn't supply.
        if (group.Input == GroupInput::SeveralFiles)
            continue;
        // Counted from 1, as Operation(number) expects, while the vector is indexed from 0.
        for (qsizetype number = 1; number <= qsizetype(group.Operations.size()); ++number)
            operations.push_back({group.Code, int(number), group.Input, group.Operations[number - 1].Button});
    }
    return operations;
}

/// Against the test double, and with KV_TEST_CDP against the real programs: each operation with its default value
/// makes its result without a complaint.
class DataEditorOperations : public ApplicationTest, public testing::WithParamInterface<Operation> {
protected:
    DataEditorOperations() : ApplicationTest(Cdp::Double) {}
};

TEST_P(DataEditorOperations, RunWithTheirDefaults)
{
    const Operation& operation = GetParam();
    // Rising pitches of a melody, in MIDI, for most; the generators take their few starting values, and the readers
    // of note names a list of them.
    static const std::map<QString, QByteArray> kOwnInputs{
        {"2402_8", "0.1\n0.5\n4\n"}, {"2402_9", "0.1\n0.5\n"},   {"242_2", "60\n72\n"},
        {"242_3", "100\n1000\n"},    {"242_4", "60\n72\n"},      {"242_5", "1\n10\n2\n"},
        {"244_9", "-3\n-1\n2\n5\n"}, {"2461_2", "C3\nE3\nG3\n"}, {"2461_3", "C3\nE3\nG3\n"},
    };
    const auto own = kOwnInputs.find(QString("%1_%2").arg(operation.Group).arg(operation.Number));
    const QString input = own != kOwnInputs.end() ? Scratch.Write("my data/melody.txt", own->second)
                          : operation.Input == GroupInput::OneColumn
                              ? Scratch.Write("my data/melody.txt", "60\n62\n64\n65\n67\n69\n71\n72\n")
                              : Scratch.Write("my data/melody.brk", "0 60\n0.5 62\n1 67\n1.5 72\n");
    // The request already names the group and operation, so one click runs it with the default
    // values and closes the window.
    WhenShown(App->ColFm, [&] { Click(App->ColFm, "RunExitBtn"); });
    const DataEditorResult result = App->Engine.DataEditor.OpenDataEditor({.InFile = input,
                                                                           .OutDir = Home,
                                                                           .BaseName = "melody",
                                                                           .Group = operation.Group,
                                                                           .Operation = operation.Number});
    // Messages as such are allowed, since some operations answer with one; only those that contain
    // a word of failure count.
    EXPECT_THAT(User.Shown.filter(QRegularExpression("ERROR|Invalid|INVALID|cannot|Cannot|failed")), ElementsAre())
        << result.CommandLine.toStdString() << '\n'
        << User.Shown.join('\n').toStdString();
    const OperationType type = FindColumnGroup(operation.Group)->Operation(operation.Number)->Type;
    // Operations of type Info need not leave a file, so only the others are held to a result that
    // isn't empty.
    if (type != OperationType::Info) {
        ASSERT_TRUE(result.ResultFile.has_value()) << result.CommandLine.toStdString();
        EXPECT_GT(QFileInfo(*result.ResultFile).size(), 0) << result.CommandLine.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Everyone, DataEditorOperations, testing::ValuesIn(SingleFileOperations()),
                         [](const auto& test) {
                             // Test names must be unique and made of plain characters; group and
                             // number give "241_1", the same form as the keys of kOwnInputs.
                             return std::to_string(test.param.Group) + "_" + std::to_string(test.param.Number);
                         });

} // namespace
} // namespace kv::test
