/*
 * Enters numbers of points in the analysis settings window, finishing once and cancelling once,
 * then reads the batch file of an analysis to see which number reached the command line.
 */
#include "platform/files/TextFile.h"
#include "tests/support/application/ApplicationTest.h"
#include "tests/support/sound/Sounds.h"
#include "workspace/processes/ProcessNumbers.h"

#include <QComboBox>
#include <QLineEdit>

namespace kv::test {
namespace {

using FftSettings = ApplicationTest;

constexpr int kAnalyse = 202;

// Selects the old text first, so that the typed digits replace it instead of joining it.
void SetPoints(TPvocFm& window, const QString& points)
{
    auto& box = Find<QComboBox>(window, "PointsBox");
    box.lineEdit()->selectAll();
    QTest::keyClicks(box.lineEdit(), points);
}

TEST_F(FftSettings, TheNextAnalysisTakesThePointsThatWereDoneAndNotThoseCancelled)
{
    App->Engine.Opener.RouteOpenedFile(
        WriteSound(Scratch.Path("tone.wav"), {8000, 8000, 1, Encoding::Bits16}, Counting));
    TPvocFm& window = App->PvocFm;
    WhenShown(window, [&] {
        // 16384 is over the limit of 8192, so DoneBtn shows a message and leaves the window open,
        // and the same handler can go on to enter 2048.
        SetPoints(window, "16384");
        Click(window, "DoneBtn");
        ASSERT_TRUE(window.isVisible());
        SetPoints(window, "2048");
        Click(window, "DoneBtn");
    });
    App->Engine.Menus.Run(process::PvocSettings, 1);
    EXPECT_THAT(User.Shown, testing::ElementsAre("The CDP program pvoc accepts at most 8192 points."));

    WhenShown(window, [&] {
        SetPoints(window, "4096");
        Click(window, "CancelBtn");
    });
    App->Engine.Menus.Run(process::PvocSettings, 1);
    EXPECT_EQ(App->Engine.State.Analysis.PvocPoints, 2048);

    App->Engine.Dispatch.RunProcess(kAnalyse, 1);
    const QString batch = LinesOf(App->Engine.State.Folders.TempDir + "~A_1.bat").join('\n');
    EXPECT_THAT(batch, Holds("pvoc anal 1"));
    // The cancelled 4096 must not show here: the batch carries the 2048 of the last DoneBtn.
    EXPECT_THAT(batch, Holds("-c2048 -o3"));
}

} // namespace
} // namespace kv::test
