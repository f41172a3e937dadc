/*
 * Drives the graph editor without a user at its window: a test writes a small breakpoint file,
 * loads it through GraphFile, edits the Graph and compares the points, or the saved file, as text.
 * The fixture's Write and Joined turn commas into line ends and back, so that a whole curve fits
 * in one string such as "0 1,5 20". Editor, Graph and File are parts of one engine and share its
 * state, and the answers, texts and paths that dialogs would ask for are set in User before the
 * call that needs them.
 */
#include "editors/breakpoint/session/GraphEditor.h"

#include "editors/breakpoint/model/AdjustSteps.h"
#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"
#include "tests/support/engine/EngineTest.h"

namespace kv::test {
namespace {

using testing::Contains;
using testing::ElementsAre;

constexpr GraphScale kTenByTen{.XHigh = 10, .YMid = 5, .YHigh = 10};

class GraphEditing : public EngineTest {
protected:
    /// Points are separated by commas.
    QString Write(const QString& points, const QString& name = "a curve.brk")
    {
        // With the default name each call overwrites the previous curve, so a test that needs two
        // files at once has to name one of them.
        return Scratch.Write(name, QString(points).replace(',', '\n').toUtf8());
    }
    // Saved lines may part their columns with a tab; the expected strings use a blank.
    static QString Joined(const QStringList& lines) { return lines.join(',').replace('\t', ' '); }
    QString Points() const { return Joined(BuildBrkLines(Graph.Points(), Columns::Both)); }
    GraphFile::Loaded Load(const QString& points, LoadMode mode = LoadMode::Import)
    {
        return File.Begin({.Scale = kTenByTen, .Load = mode, .DataDecidesSign = true, .EditFile = Write(points)});
    }

    // References bind in the order of their declaration, so Editor has to stay ahead of Graph and
    // File, which are reached through it.
    GraphEditor& Editor = Engine.GraphEditor;
    kv::Graph& Graph = Editor.Graph;
    GraphFile& File = Editor.File;
};

TEST_F(GraphEditing, FilesSurviveALoadAndSaveUnchangedInValue)
{
    // Numbers may be tidied but not rounded: 0.500 becomes 0.5 and "2." becomes 2.0, while
    // 0.123456789 and 1.50e-10 keep all their digits. Notes and blank lines are dropped, and a
    // file of one column stays one column.
    const std::pair<QString, QString> cases[] = {
        {",; note,0 0.123456789,  0.500   2. ; why,10\t1.50e-10", "0 0.123456789,0.5 2.0,10 1.50e-10"},
        {"0.25 3,7.1234567 4", "0.25 3,7.1234567 4"},
        {"0.5,2,12.25", "0.5,2,12.25"},
        {"7,3,5", "7,3,5"},
        {"4 4", "4 4"},
    };
    for (const auto& [text, saved] : cases) {
        // Rescale is left out because it changes the times on purpose. Load writes the text
        // afresh, so no pass starts from what the one before it saved.
        for (const LoadMode mode : {LoadMode::Open, LoadMode::OpenX, LoadMode::Import}) {
            ASSERT_EQ(Load(text, mode), GraphFile::Loaded::Yes);
            ASSERT_TRUE(File.SaveOnExit());
            EXPECT_EQ(Joined(LinesOf(Scratch.Path("a curve.brk"))), saved) << int(mode);
        }
    }
}

TEST_F(GraphEditing, EachWayOfLoadingFitsWhatItShould)
{
    struct Case {
        LoadMode Mode;
        QString Text, Points;
        double XHigh, YLow, YHigh;
    };
    // Open fits the axes to the data: a lowest value of -3 and a highest of 5 give -5 to 5, 4.2 is
    // rounded up to 5, a flat curve keeps 0 to 10, and a missing start is added at 0. Import keeps
    // the given axes: 20 is cut to 10 and the last value is carried on to the end, though a time
    // of 12 still widens X. Rescale stretches the times, here by 5, and leaves the values alone.
    const Case cases[] = {
        {LoadMode::Open, "0 -3,2 5", "0 -3,2 5", 2, -5, 5},
        {LoadMode::Open, "0.5 0.5,2 4.2", "0 0.00,0.5 0.5,2 4.2", 2, 0, 5},
        {LoadMode::Open, "0 1,2 1", "0 1,2 1", 2, 0, 10},
        {LoadMode::Import, "0 1,5 20", "0 1,5 10,10 10", 10, 0, 10},
        {LoadMode::Import, "0 1,12 2", "0 1,12 2", 12, 0, 10},
        {LoadMode::Rescale, "0 1,1 2,2 3", "0 1,5 2,10 3", 10, 0, 10},
    };
    for (const Case& expected : cases) {
        Load(expected.Text, expected.Mode);
        EXPECT_EQ(Points(), expected.Points);
        EXPECT_EQ(std::tie(Graph.Scale().XHigh, Graph.Scale().YLow, Graph.Scale().YHigh),
                  std::tie(expected.XHigh, expected.YLow, expected.YHigh));
    }
}

TEST_F(GraphEditing, AFileOfRoundNumbersDoesNotCoarsenTheAxes)
{
    // The middle of the height stands for YMid, not for the mean of both ends. A height of 0.05 is
    // a tenth of the lower half, which runs from 0 to 1, so it reads 0.100 and not 0.200.
    constexpr GraphScale kGains{.XHigh = 3, .Sign = YSign::AroundMid, .YLow = 0, .YMid = 1, .YHigh = 4, .YDecimals = 3};
    const std::tuple<GraphScale, LoadMode, double, QString> cases[] = {
        {kTenByTen, LoadMode::Open, 0.025, "1.500,0.25"},
        {kTenByTen, LoadMode::OpenX, 0.025, "1.500,0.25"},
        {kGains, LoadMode::Open, 0.05, "1.500,0.100"},
    };
    for (const auto& [scale, mode, height, point] : cases) {
        File.Begin({.Scale = scale, .Load = mode, .EditFile = Write("0.000 0,3.000 0")});
        Graph.InsertPointAt({0.5, height});
        EXPECT_EQ(Joined({Graph.CurrentPoint().XText, Graph.CurrentPoint().YText}), point) << int(mode);
    }
    // Finer data does add decimals: the four of 0.1234 are taken over for Y, while X keeps 3
    // although 2.25 has only two.
    Load("0 0.1234,2.25 1", LoadMode::Open);
    EXPECT_EQ(std::pair(Graph.Scale().XDecimals, Graph.Scale().YDecimals), std::pair(3, 4));
}

TEST_F(GraphEditing, AFileThatCannotBeDrawnIsNeverOverwritten)
{
    // In turn: times that run backwards, a negative time, an odd count of numbers, and a word that
    // is no number.
    for (const QString text : {"0 1,2 1,1 1", "-1 1,2 1", "0 1 2", "0 x"}) {
        EXPECT_TRUE(Editor.ShowGraphEditor({.Load = LoadMode::Open, .EditFile = Write(text)}).DataError);
        File.Open(Write(text));
        // True here doesn't mean that anything was written; the next line shows that the file
        // still has its old text.
        EXPECT_TRUE(File.SaveOnExit());
        EXPECT_EQ(Joined(LinesOf(Scratch.Path("a curve.brk"))), text);
    }
}

TEST_F(GraphEditing, TooManyPointsAreThinnedOnlyWithConsent)
{
    QStringList lines;
    for (int i = 0; i < 3000; ++i)
        lines << QString::number(i) + (i == 1777 ? " 9" : " 1");
    // No answer is set yet, and that counts as a refusal.
    EXPECT_EQ(Load(lines.join(',')), GraphFile::Loaded::Declined);

    User.Answers = {Answer::Yes};
    Load(lines.join(','));
    EXPECT_EQ(Graph.Count(), kMaxGraphPoints);
    EXPECT_THAT(Points(), testing::AllOf(Holds("1776 1,1777 9,1778 1"), Holds("2999 1")));
    EXPECT_FALSE(Graph.InsertPointAt({0.5, 0.5}));
    EXPECT_EQ(User.Shown.last(), "Maximum 1000 points!");
}

TEST_F(GraphEditing, PointsKeepTheirOrderWhateverIsDoneToThem)
{
    Load("0 2,4.12345 4,10 0");
    // Positions are fractions of the axes, so 1 means the time 10, where a point already stands.
    EXPECT_FALSE(Graph.InsertPointAt({1, 0.5}));
    Graph.InsertPointAt({0.2, 0.5});
    // Asks for the time 9, beyond the next point at 4.12345. The point stops one step of 0.001
    // short of it, at 4.122.
    Graph.DragCurrentTo({0.9, 1});
    EXPECT_EQ(Points(), "0 2,4.122 10.00,4.12345 4,10 0");
    Graph.HoldY = true;
    // With HoldY the height asked for is ignored and the point takes the value of its left
    // neighbour, 2.
    Graph.DragCurrentTo({0.1, 0});
    Graph.Select(3);
    Graph.HoldY = false;
    // The last point moves only up and down: its time stays 10 and its value becomes 1.00. Nor can
    // it be deleted, so the next call changes nothing.
    Graph.DragCurrentTo({0.5, 0.1});
    Graph.DeleteCurrent();
    EXPECT_EQ(Points(), "0 2,1.000 2,4.12345 4,10 1.00");

    Graph.Select(2);
    Graph.DeleteCurrent();
    Graph.UndoDelete();
    Graph.AllY = true;
    Graph.ByProportion = true;
    // The current point goes from 4 to 8, and by proportion the others are doubled too: 2 becomes
    // 4.00 and 1.00 becomes 2.00.
    Graph.ApplyYEdit(8);
    EXPECT_EQ(Points(), "0 4.00,1.000 4.00,4.12345 8.00,10 2.00");

    // Asked for the time 0, the point ends at 1.001, one step after its left neighbour.
    Graph.ApplyXEdit(0);
    User.Answers = {Answer::Yes};
    File.SaveOnExit();
    EXPECT_EQ(Points(), "0 4.00,1.000 4.00,1.001 8.00,10 2.00");
}

TEST_F(GraphEditing, RangesChangeOnlyWhereTheyHoldThePoints)
{
    Load("0 2,4 4,10 6");
    // The axes are judged apart. X grows to 20 and gets a closing point with the last value, while
    // Y is refused because the value 2 lies below 3.
    Editor.ChangeRanges({.XHigh = 20, .YLow = 3, .YHigh = 10});
    EXPECT_EQ(Points(), "0 2,4 4,10 6,20 6");
    EXPECT_EQ(Graph.Scale().YLow, 0);
    EXPECT_THAT(User.Shown, ElementsAre(Holds("Y value incompatible"), Holds("Y values are unsuitable")));

    Editor.StartNewGraph();
    Editor.ChangeRanges({.XHigh = 4, .YLow = -8, .YHigh = 8});
    EXPECT_TRUE(File.Signed());
    Graph.Select(1);
    Graph.ApplyYEdit(8);
    User.Texts = {"3"};
    // Three points between 0 and 4 fall on the times 1, 2 and 3, on the straight line up to 8.
    Editor.AskAndGeneratePoints(Spacing::Equal);
    EXPECT_EQ(Points(), "0.000 0.00,1.000 2.00,2.000 4.00,3.000 6.00,4.000 8.00");
}

TEST_F(GraphEditing, FilterBanksHaveTheirBandsAndSlidersReachBothEndsOfEveryPreset)
{
    QList<qsizetype> counts;
    for (const FilterBank& bank : FilterBanks())
        counts << MakeFilterBank(bank).Points.size();
    // The counts follow the order of FilterBanks(), so a bank that is added or moved changes this
    // list.
    EXPECT_THAT(counts, ElementsAre(2, 2, 30, 15, 30, 16, 128, 65, 65));

    for (const YPreset& preset : YPresets()) {
        const AdjustSteps steps = AdjustSteps::ForY(ApplyPresetRange({}, preset).Scale);
        EXPECT_EQ(steps.ValueAt(steps.Min()), preset.Low) << preset.Caption;
        EXPECT_EQ(steps.ValueAt(steps.Max()), preset.High) << preset.Caption;
        EXPECT_EQ(steps.PositionOf(steps.ValueAt(steps.Min() + 7)), steps.Min() + 7) << preset.Caption;
    }
}

TEST_F(GraphEditing, NothingReplacesAnotherFileUnasked)
{
    const QString earlier = Write("0 1,1 1", "~earlier.brk");
    File.Begin({.EditFile = earlier, .SaveFile = earlier});

    const QString amp = State.Folders.UserDir + "Amp.brk";
    WriteLines(amp, {"mine"});
    // Starting again without files must also forget the earlier save name, or the preset would
    // land in the earlier curve.
    File.Begin({});
    Editor.ApplyPreset(YPresets().front());
    EXPECT_FALSE(File.SaveOnExit());
    EXPECT_THAT(LinesOf(amp), ElementsAre("mine"));
    EXPECT_EQ(Joined(LinesOf(earlier)), "0 1,1 1");

    Load("0 2,1 3,2 8", LoadMode::Open);
    const QString ratios = Write("mine", "a curveR.brk");
    User.Answers = {Answer::No, Answer::No};
    File.Brk2Ratio1Click();
    EXPECT_EQ(Points(), "0 2,1 3,2 8");
    // Only the second answer differs from the run before, so it is the one that allows the ratio
    // file to be replaced. The ratios are the values divided by the first: 2, 3 and 8 give 1, 1.5
    // and 4.
    User.Answers = {Answer::No, Answer::Yes};
    File.Brk2Ratio1Click();
    EXPECT_EQ(Joined(LinesOf(ratios)), "0 1,1 1.5,2 4");
}

TEST_F(GraphEditing, AColumnIsMergedWholeOrNotAtAll)
{
    Load("0 1,5 1,10 1");
    // The x in the first column spoils all of it, even the good 3 before it. In the second, 20 is
    // cut to the top of the axis, 10, and the times stay as they were.
    User.Paths = {Write("3,x,4", "bad.col"), Write("3,20,4", "good.col")};
    Editor.Exchange.ChooseAndMergeColumn();
    EXPECT_EQ(Points(), "0 1,5 1,10 1");
    Editor.Exchange.ChooseAndMergeColumn();
    EXPECT_EQ(Points(), "0 3,5 10,10 4");
}

TEST_F(GraphEditing, TheMainWindowOpensDataFilesOnTheirOwnRanges)
{
    // Takes the place of the user at the window: it saves and returns at once.
    Editor.Operate = [this](const GraphRequest&) { return File.SaveOnExit(); };
    State.Panels.UseSpareFile = true;
    State.Panels.SpareFile = Write("0 -3,2 5");
    Engine.Graphs.GraphEdBtnClick();
    EXPECT_EQ(Graph.Scale().Sign, YSign::AroundZero);

    State.Panels.SpareFile = Write("", "drum.wav");
    Engine.Menus.Run(1502);
    EXPECT_EQ(Graph.Scale().YHigh, 1);
    EXPECT_TRUE(FileExists(Scratch.Path("drum.brk")));
    Engine.Graphs.GraphBrk1Click();
    EXPECT_THAT(User.Shown, Contains(Holds("Cannot graph this type of file")));
}

} // namespace
} // namespace kv::test
