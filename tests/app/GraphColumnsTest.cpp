#include "editors/breakpoint/model/GraphData.h"
#include "platform/files/TextFile.h"
#include "tests/support/application/ApplicationTest.h"

#include <QLineEdit>

namespace kv::test {
namespace {

struct ColumnRun {
    const char* Name;
    /// What sends the graph to the DATA EDITOR, and what brings the result back.
    const char* Send;
    const char* Return;
    /// The operation of the first group of mathematics, and its constant.
    const char* Operation;
    const char* Constant;
    QString Points;
};

void PrintTo(const ColumnRun& run, std::ostream* out)
{
    *out << run.Name;
}

// A fade of a voice over two seconds, whose last X stays at the end of the graph whatever becomes of the column.
const ColumnRun kColumnRuns[] = {
    {"HalvedLevels", "Column2", "ToColumnBtn", "RadioButton2", "0.5", "0 0.1,0.5 0.5,2 0.3"},
    {"EarlierTimes", "Column1", "ToColumnBtn", "RadioButton2", "0.5", "0 0.2,0.25 1,2 0.6"},
    {"LoweredLevels", "SendColumnBtn", "ToColumnBtn", "RadioButton1", "-0.1", "0 0.1,0.5 0.9,2 0.5"},
    {"BothColumns", "SendXYBtn", "ReturnXYBtn", "RadioButton2", "2", "0 0.4,0.5 2,2 1.2"},
};

class GraphColumns : public ApplicationTest, public testing::WithParamInterface<ColumnRun> {
protected:
    GraphColumns() : ApplicationTest(Cdp::Double) {}
};

/// Each way of sending the graph's columns through the DATA EDITOR, and back into the graph.
TEST_P(GraphColumns, ComeBackChangedByTheDataEditor)
{
    const ColumnRun& run = GetParam();
    const QString curve = Scratch.Write("my curves/voice fade.brk", "0 0.2\n0.5 1\n2 0.6\n");
    GraphEditor& editor = App->Engine.GraphEditor;
    QStringList points;
    WhenShown(App->BrkFm, [&] {
        WhenShown(App->ColFm, [&] {
            Click(App->ColFm, "Group241_1");
            Click(App->ColFm, run.Operation);
            Find<QLineEdit>(App->ColFm, "ScrEd1").setText(run.Constant);
            Click(App->ColFm, "RunExitBtn");
        });
        Click(App->BrkFm, run.Send);
        Click(App->BrkFm, run.Return);
        for (const GraphPoint& point : editor.Graph.Points())
            points << QString::number(point.X()) + ' ' + QString::number(point.Y());
        Click(App->BrkFm, "ExitCancel1");
    });
    editor.ShowGraphEditor({.Scale = {.XHigh = 2, .YMid = 1, .YHigh = 2}, .Load = LoadMode::Open, .EditFile = curve});
    EXPECT_EQ(points.join(','), run.Points) << User.Shown.join('\n').toStdString();
    EXPECT_EQ(LinesOf(curve).join(','), "0 0.2,0.5 1,2 0.6") << "the file edited is left as it was";
}

INSTANTIATE_TEST_SUITE_P(Editor, GraphColumns, testing::ValuesIn(kColumnRuns),
                         [](const auto& test) { return std::string(test.param.Name); });

} // namespace
} // namespace kv::test
