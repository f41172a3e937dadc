/*
 * Runs one column conversion through the data editor twice, finished the first time and cancelled
 * the second, and compares the spare file that the panels hold after each run. A handler for the
 * window is armed before RunProcess, which does not return until the handler has pressed a button.
 */
#include "platform/files/TextFile.h"
#include "tests/support/application/ApplicationTest.h"

#include <QAbstractButton>

namespace kv::test {
namespace {

using DataEditor = ApplicationTest;

constexpr int kConvertPitches = 240;

TEST_F(DataEditor, ItsResultBecomesTheSpareFileAndACancelKeepsTheOldOne)
{
    Engine& engine = App->Engine;
    const QString notes = Scratch.Path("notes.txt");
    ASSERT_TRUE(WriteLines(notes, {"60", "69"}));
    engine.Opener.RouteOpenedFile(notes);
    WhenShown(App->ColFm, [&] { Click(App->ColFm, "RunExitBtn"); });
    ASSERT_TRUE(engine.Dispatch.RunProcess(kConvertPitches, 1)) << User.Shown.join(QChar(10)).toStdString();

    const QString result = engine.State.Panels.SpareFile();
    ASSERT_NE(result, notes);
    // MIDI pitch 69 is 440 Hz and 60 is 261.6256 Hz, so the match on 261.62 needs the digits
    // unrounded.
    EXPECT_THAT(LinesOf(result), testing::ElementsAre(Holds("261.62"), Holds("440")));
    EXPECT_TRUE(engine.State.Panels.UseSpareFile());
    EXPECT_THAT(engine.History.Lines().join('\n'), Holds("columns"));

    WhenShown(App->ColFm, [&] { Click(App->ColFm, "CancelBtn"); });
    engine.Dispatch.RunProcess(kConvertPitches, 1);
    EXPECT_EQ(engine.State.Status.State(), "PROCESS CANCELLED");
    EXPECT_EQ(engine.State.Panels.SpareFile(), result);
}

} // namespace
} // namespace kv::test
