/*
 * Checks how lines of text are counted, cut and rebuilt as columns, how ratio and filter lines are
 * derived, and how slider positions and starting values follow from an operation's description and
 * the data. Most cases compare text, so separators and number formats are part of what is checked.
 */
#include "editors/column/operations/ColumnOperations.h"
#include "editors/datatext/DataTable.h"
#include "editors/datatext/DerivedData.h"
#include "tests/support/basics/Basics.h"

namespace kv::test {
namespace {

using testing::ElementsAre;

TEST(DataTable, ColumnsAreTheNumbersOfDataLines)
{
    // The widest line decides and a word is no column, so "1 abc 2 3" counts as 3 and not 4.
    EXPECT_EQ(CountColumns({"1 2", "; 1", "1 2\t3 ", "", "1 abc 2 3", "1"}), 3);
    EXPECT_EQ(CountColumns({"1 2", "1 2 3", "1 2 3 4"}), 4);
    EXPECT_EQ(CountColumns({"# 1 2"}), 0);

    const QStringList table{"; times", "0 \t a 10", "", "1 b 20 5"};
    // Columns are numbered from 1 over the numbers alone: in "0 \t a 10" the word is passed over,
    // which makes 10 the second.
    EXPECT_THAT(*ExtractColumn(table, 2), ElementsAre("10", "20"));
    EXPECT_THAT(*PutColumn(table, 2, {"7", "8"}), ElementsAre("; times", "0\ta\t7", "", "1\tb\t8\t5"));
    EXPECT_FALSE(ExtractColumn(table, 3));
    // One value is needed for each of the two data lines; fewer or more refuse the whole change.
    EXPECT_FALSE(PutColumn(table, 2, {"7"}) || PutColumn(table, 2, {"7", "8", "9"}));
}

TEST(DerivedData, RatiosAndVaribankLines)
{
    // The divisor is the first value, not the one before: 100 / 200 gives 0.5. A line without a
    // second number stays as it is.
    EXPECT_THAT(RatioLines({"; note", "0 200", "1\t300 ;peak", "2 100", "3"}),
                ElementsAre("; note", "0\t1", "1\t1.5\t;peak", "2\t0.5", "3"));
    // A first value of 0 counts as 0.00001, hence 0.5 / 0.00001 = 50000.
    EXPECT_THAT(RatioLines({"0 0", "1 0.5"}), ElementsAre("0\t1", "1\t50000"));
    // Times left over reuse the last pitch line, while below a pitch line without a time is
    // dropped.
    EXPECT_THAT(VaribankLines({"0", "1.5", "3"}, {"440\t660", "330"}, "0.708"),
                ElementsAre("0  440 0.708 660 0.708", "1.5  330 0.708", "3  330 0.708"));
    EXPECT_THAT(VaribankLines({"0"}, {"440", "330"}, "1"), ElementsAre("0  440 1"));
}

TEST(ColumnSliders, ATwoSidedScaleHasItsMiddleValueAtPositionZero)
{
    const ColParamDesc& multiply = *FindColumnGroup(241)->Operation(2)->Param;
    EXPECT_EQ(ValueAtPosition(multiply, -5000), "0.5");
    EXPECT_EQ(ValueAtPosition(multiply, 0), "1");
    EXPECT_EQ(ValueAtPosition(multiply, 5000), "500");
    EXPECT_EQ(ValueAtPosition(multiply, -10000), std::nullopt);
    EXPECT_EQ(PositionOfValue(multiply, "0.5"), -5000);
    // A value beyond the scale is held at its end.
    EXPECT_EQ(PositionOfValue(multiply, "1e300"), 10000);
}

// At a fixed 0 these would cap every value to 0 or drop them all.
TEST(ColumnOperations, ThoseThatCapOrDropTheLargerValuesStartInsideTheData)
{
    const auto byFlag = [](std::string_view flag) {
        for (const ColumnGroup& group : ColumnGroups()) {
            for (const ColumnOperation& operation : group.Operations) {
                if (operation.Flag == flag)
                    return operation;
            }
        }
        throw std::logic_error("no such operation");
    };
    // The lowest and highest of all numbers are 0.5 and 300, and their midpoint is 150.25; the
    // mean would be 150.125.
    const QStringList data{"; pitches", "100 0.5", "300", "", "200"};
    const struct {
        const char* Flag;
        QStringList Lines;
        const char* Start;
    } cases[] = {
        {"-li", data, "150.25"},  {"-bg", data, "150.25"}, {"-eg", data, "150.25"},
        {"-eg", {"; none"}, "0"}, {"-fl", data, "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StartingValue(byFlag(c.Flag), c.Lines), c.Start) << c.Flag;
}

} // namespace
} // namespace kv::test
