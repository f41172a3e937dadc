/*
 * Presses one button of the main window again and again, and what it does depends on the report:
 * it asks for pitches, refuses an empty or uneven entry, and at last writes the varibank file.
 */
#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"
#include "tests/support/application/ApplicationTest.h"

#include <QPlainTextEdit>

namespace kv::test {
namespace {

using testing::ElementsAre;

using DataFiles = ApplicationTest;

TEST_F(DataFiles, VaribankDataIsMadeFromTheMarkersAndThePitchesTypedIntoTheReport)
{
    Engine& engine = App->Engine;
    engine.Markers.Assign({"1.5", "3"});
    Click(App->Launchfm, "VFilts1");
    auto& memo = Find<QPlainTextEdit>(App->Launchfm, "RptMemo");
    ASSERT_TRUE(engine.Report.Showing());
    EXPECT_THAT(User.Shown.last(), Holds("In the Report Window enter some frequency OR MIDI-pitch values."));

    Click(App->Launchfm, "VFilts1");
    EXPECT_EQ(User.Shown.last(), "No pitch or freq. data entered!");

    memo.setFocus();
    QTest::keyClicks(&memo, "440 660");
    QTest::keyClick(&memo, Qt::Key_Return);
    QTest::keyClicks(&memo, "330");
    const QString file = Scratch.Path("bank.txt");
    // Set once, before the press that is refused, and still used by the later press that saves.
    User.Paths = {file};
    Click(App->Launchfm, "VFilts1");
    EXPECT_THAT(User.Shown.last(), Holds("Line 2 holds 1 values and line 1 holds 2"));
    EXPECT_FALSE(FileExists(file));

    QTest::keyClicks(&memo, " 495");
    Click(App->Launchfm, "VFilts1");
    // Time 0 comes before the markers, which makes three times for two typed lines: the second
    // line serves 1.5 and is repeated for 3.
    EXPECT_THAT(LinesOf(file),
                ElementsAre("0  440 0.708 660 0.708", "1.5  330 0.708 495 0.708", "3  330 0.708 495 0.708"));
    EXPECT_EQ(engine.State.Status.State(), "Varibank data saved to file: " + file);
}

} // namespace
} // namespace kv::test
