/*
 * Checks how a ColumnsJob turns a column operation and its values into a command for the columns
 * program, mostly without running it. Prepare comes first: it writes the helper files, or the
 * result itself where no program is needed. Command and Redirection then say what to run, and
 * Finish deals with numbered outputs afterwards.
 */
#include "editors/column/page/ColumnsJob.h"

#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"
#include "tests/support/basics/Basics.h"

#include <QRegularExpression>

namespace kv::test {
namespace {

using testing::ElementsAre;

class Job : public testing::Test {
protected:
    ColumnsJob Make(int group, int operation, const ColumnValues& values, const QByteArray& input,
                    const QStringList& further = {})
    {
        // Operations are counted from 1 within their group. The group and the number must exist,
        // since neither lookup is checked here.
        return {*FindColumnGroup(group)->Operation(operation),
                values,
                Scratch.Write("in.txt", input),
                further,
                Scratch.Path("out.brk"),
                Scratch.Path("series.txt")};
    }

    ScratchFolder Scratch;
};

TEST_F(Job, GivesTheCommandThatWorksOnTheRealProgram)
{
    // Some words are worked out from the input, 2 and 10: four steps between them are 8 / 4 = 2
    // each, hence "-i=2.000000000000". The 2401 operations instead read a series 1, 2, 3 that
    // Prepare writes, and take the input's first value, 2, as their number.
    const struct {
        int Group;
        int Operation;
        ColumnValues Values;
        const char* Command;
    } cases[] = {
        {241, 1, {"5", "100", true}, "columns in.txt out.brk -a5 {100"},
        {241, 6, {}, "columns in.txt out.brk -R"},
        {242, 2, {"4"}, "columns in.txt out.brk -i=2.000000000000"},
        {2401, 9, {"3"}, "columns series.txt out.brk -m2"},
        {2401, 10, {"3"}, "columns series.txt out.brk -R2"},
        {245, 1, {"2"}, "columns in.txt out -S2"},
        {246, 8, {{}, "63"}, "columns in.txt -c }63"},
    };
    for (const auto& item : cases) {
        ColumnsJob job = Make(item.Group, item.Operation, item.Values, "2\n10\n");
        ASSERT_TRUE(job.Prepare());
        EXPECT_EQ(job.Command().join(' '), item.Command);
    }
    EXPECT_THAT(LinesOf(Scratch.Path("series.txt")), ElementsAre("1", "2", "3"));
}

// Forms that the real program refuses or answers wrongly: an unknown flag, keys and rates it rejects, zero
// steps and spans, harmonics that start at 0 or come out as zeros, a skip that always fails, a stray value.
bool RefusedByTheProgram(const QString& word)
{
    static const QRegularExpression refused("^-(D\\d.*|Mm0|mM0|st1|At0|Ad0|i=0(\\.0*)?|ic.*|Hr.*|sK.*|Ro.+)$");
    return refused.match(word).hasMatch();
}

TEST_F(Job, EveryOperationStartsFromAFormTheProgramAccepts)
{
    int count = 0;
    for (const ColumnGroup& group : ColumnGroups()) {
        for (int number = 1; const ColumnOperation& operation : group.Operations) {
            ++count;
            SCOPED_TRACE(QString("%1 %2 %3").arg(group.Code).arg(number).arg(operation.Flag).toStdString());
            const auto defaultOf = [](const std::optional<ColParamDesc>& param) {
                return param ? std::optional<QString>(param->Default) : std::nullopt;
            };
            // A parameter that the operation doesn't have is passed as no value, not as an empty
            // text.
            ColumnsJob job =
                Make(group.Code, number++, {defaultOf(operation.Param), defaultOf(operation.Threshold)}, "2\n10\n");
            ASSERT_TRUE(job.Prepare());
            for (const QString& word : job.Command())
                EXPECT_FALSE(RefusedByTheProgram(word)) << word.toStdString();
            // Answers that come on standard output are caught in the output file.
            if (const QString flag = operation.Flag; flag == "-c" || flag == "-cl" || flag == "-Mt") {
                EXPECT_THAT(job.Command(), testing::Not(testing::Contains("out.brk")));
            }
            // Only printed answers need their output redirected; the other operations name their
            // output file or write none through the shell.
            EXPECT_EQ(job.Redirection().isEmpty(), operation.Recipe != Recipe::Printed);
        }
    }
    // Guards against a loop that passes over groups unnoticed. Adding or removing an operation
    // means changing this number.
    EXPECT_EQ(count, 104);
}

TEST_F(Job, JoiningWorksOnACopy)
{
    ColumnsJob job = Make(245, 2, {}, "1\n", {"/else where/b.txt"});
    ASSERT_TRUE(job.Prepare());
    EXPECT_THAT(job.Command(), ElementsAre("columns", "out.brk", "/else where/b.txt", "-J"));
    // The command names out.brk as its first file, so Prepare has to put the input's content there
    // beforehand; in.txt itself isn't touched.
    EXPECT_EQ(ReadBytes(Scratch.Path("out.brk")), "1\n");
}

TEST_F(Job, SkippingAndFormattingNeedNoProgram)
{
    // With 2, two lines are kept and the third is dropped, over and over: 3 and 6 go.
    ASSERT_TRUE(Make(244, 4, {"2"}, "1\n2\n3\n4\n5\n6\n7\n").Prepare());
    EXPECT_THAT(LinesOf(Scratch.Path("out.brk")), ElementsAre("1", "2", "4", "5", "7"));
    // Three values to a line, parted by tabs; what is left over makes a shorter last line. Zero
    // values to a line is refused.
    ASSERT_TRUE(Make(245, 7, {"3"}, "1\n2\n3\n4\n").Prepare());
    EXPECT_THAT(LinesOf(Scratch.Path("out.brk")), ElementsAre("1\t2\t3", "4"));
    EXPECT_FALSE(Make(245, 7, {"0"}, "1\n").Prepare());
}

TEST_F(Job, NumberedOutputsAreGuardedAndGetTheChosenExtension)
{
    const ColumnsJob job = Make(245, 4, {"2"}, "1\n2\n");
    EXPECT_EQ(job.Obstacle(), "");
    // Dealing out to 2 files makes out.0 and out.1, so one that is already there is reported
    // before the run could overwrite it.
    Scratch.Write("out.1", "2\n");
    EXPECT_EQ(job.Obstacle(), Scratch.Path("out.1"));
    // out.0 is still missing. The failed call must leave out.1 in place, because the next one
    // needs both.
    EXPECT_FALSE(job.Finish());
    Scratch.Write("out.0", "1\n");
    ASSERT_TRUE(job.Finish());
    EXPECT_TRUE(FileExists(Scratch.Path("out_0.brk")) && FileExists(Scratch.Path("out_1.brk")));
}

} // namespace
} // namespace kv::test
