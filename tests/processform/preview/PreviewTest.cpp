/*
 * Drives the real process page through its buttons and keys, and checks how previews are made,
 * heard, kept, reused by RENDER and cleared away. Work loads a sound, arranges what shall happen
 * on the page and then runs the process. Previews are numbered files beginning with ~X_ in the
 * temporary folder, while finished outputs begin with ~A_. Whether a render reused a preview is
 * read from the log of commands, which has to be emptied just before.
 */
#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"
#include "tests/support/application/ApplicationTest.h"
#include "tests/support/sound/Sounds.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>

namespace kv::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kBlur = 31;
constexpr int kLoudness = 195;
constexpr int kMerge = 169;

/// The real page of a process on a steady sound at level 0.5.
class PreviewTest : public ApplicationTest {
protected:
    PreviewTest() : ApplicationTest(Cdp::Double) {}

    void Work(int process, const std::function<void()>& work, int channels = 1)
    {
        // Otherwise each preview would start to sound by itself.
        App->Engine.State.Options.Autoplay = false;
        const QString source =
            WriteSound(Scratch.Path("source.wav"), {8000, 44'100, channels}, [](Frames, int) { return 0.5; });
        App->Engine.Loader.LoadFile(LoadKind::RowSource, source);
        // This is arranged before RunProcess because the work has to happen while the page is
        // open.
        WhenShown(App->GenFm3, [&] {
            App->GenFm3.activateWindow();
            // Key presses go to the focused widget, and there is none until the window is active.
            ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &App->GenFm3; }));
            work();
        });
        App->Engine.Dispatch.RunProcess(process, 1);
    }

    /// Types the gain as the user would, and clicks PREVIEW.
    void Preview(const QString& gain)
    {
        // With the old text selected, typing replaces it instead of adding to it.
        Gain().selectAll();
        QTest::keyClicks(&Gain(), gain);
        Click("PreviewBtn");
    }

    void UseCurve(const QByteArray& curve)
    {
        Page().SetDatafileMode(1, true);
        Page().SetDatafile(1, Scratch.Write("curve.brk", curve));
    }

    /// Whether RENDER had to run the process again.
    bool RenderRan() { return !TakeCommands().filter("modify loudness").isEmpty(); }
    // The log is emptied first so that RenderRan sees just what this click starts. RenderRan takes
    // the commands out as well, so it can be asked once per render.
    void Render()
    {
        TakeCommands();
        Click("OKBtn");
    }

    // The first sample of the first channel, which is enough for a steady sound. A file that is
    // missing or cannot be read gives 0. The buffer has room for one stereo frame.
    float LevelOf(const QString& name)
    {
        float level[2]{};
        std::optional<SoundFile> sound = SoundFile::Open(Temp() + name);
        return sound && sound->Read(level) ? level[0] : 0;
    }

    kv::Page& Page() { return App->Engine.Form.Page; }
    QLineEdit& Gain() { return Find<QLineEdit>(App->GenFm3, "ScrEd1"); }
    void Click(const QString& name) { test::Click(App->GenFm3, name); }
    QString Temp() const { return App->Engine.State.Folders.TempDir; }
    QString CurveOnPage() { return Page().ResolveDatafilePath(Page().Param(1).Datafile); }
};

TEST_F(PreviewTest, RenderTakesThePreviewThatWasHeardLast)
{
    Work(kLoudness, [&] {
        Preview("0.5");
        Preview("0.25");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        // The source at 0.5 times the gain of 0.25 gives 0.125, so Space plays the second preview
        // and not the first. The mono sound reaches both speakers.
        EXPECT_THAT(Speakers.Listen(1), ElementsAre(0.125f, 0.125f));
        // Listening to the source in between must not change which preview RENDER takes.
        Click("PlaySrceChk");
        Click("PlayBtn");
        EXPECT_THAT(Speakers.Listen(1), ElementsAre(0.5f, 0.5f));
        Render();
    });
    EXPECT_FALSE(RenderRan());
    EXPECT_FALSE(Speakers.InUse());
    EXPECT_EQ(App->Engine.Grid.Cell({1, 1}).Params, "0.25");
    EXPECT_EQ(ReadBytes(App->Engine.Grid.Cell({1, 1}).OutFile), ReadBytes(Temp() + "~X_2.wav"));
    EXPECT_EQ(LevelOf("~A_1.wav"), 0.125f);
    EXPECT_THAT(User.Shown, IsEmpty());
}

TEST_F(PreviewTest, WithAutoPlayAPreviewIsHeardAsSoonAsItIsMadeAndOtherwiseThePageSaysHow)
{
    Work(kLoudness, [&] {
        Preview("0.5");
        EXPECT_FALSE(Speakers.InUse());
        EXPECT_THAT(Page().Status.Help(), Holds("press PLAY or Space to hear it"));

        App->Engine.State.Options.Autoplay = true;
        Preview("0.25");
        EXPECT_TRUE(Speakers.InUse());
        EXPECT_THAT(Speakers.Listen(1), ElementsAre(0.125f, 0.125f));
        Click("CancelBtn");
    });
    EXPECT_THAT(User.Shown, IsEmpty());
}

TEST_F(PreviewTest, AnEarlierPreviewComesBackWithItsSettings)
{
    Work(kLoudness, [&] {
        for (const char* gain : {"0.5", "0.25", "1.5"})
            Preview(gain);
        // As many pairs as the page writes to a file of the user's, the short form's own and then zeros.
        const QStringList kept = LinesOf(Temp() + "~X_1.prm");
        // 64 lines are 32 pairs. The first 28 lines are the 14 pairs of the short form, and the
        // other 36 are zeros.
        ASSERT_EQ(kept.size(), 64);
        EXPECT_EQ(kept.mid(0, 4), QStringList({"195", "1", "0", "0.5"}));
        EXPECT_EQ(kept.mid(28), QStringList(36, "0"));
        User.Answers = {Answer::Yes};
        // Deleting the third preview brings back the second with its gain of 0.25, and no file
        // numbered 3, 0 or -1 may remain.
        Click("PrevuDelete1");
        EXPECT_EQ(Gain().text(), "0.25");
        EXPECT_THAT(FileNamesIn(Temp(), {"~X_3*", "~X_0*", "~X_-1*"}), IsEmpty());

        Find<QSpinBox>(App->GenFm3, "PrevuUD").stepDown();
        EXPECT_EQ(Gain().text(), "0.5");
        Render();
    });
    EXPECT_FALSE(RenderRan());
    // The first preview was chosen last: 0.5 times its gain of 0.5 gives 0.25.
    EXPECT_EQ(LevelOf("~A_1.wav"), 0.25f);
}

TEST_F(PreviewTest, RenderRunsAgainAfterAnyChange)
{
    // Without a change the preview is reused. The other cases switch the data file off, rewrite it
    // under the same name, ask for balancing and delete the preview's sound. They look up the page
    // when called, which is after the restart.
    const std::pair<std::function<void()>, bool> cases[] = {
        {[] {}, false},
        {[&] { Page().SetDatafileMode(1, false); }, true},
        {[&] {
             WriteLines(CurveOnPage(), {"0 1", "0.1 2"});
         },
         true},
        {[&] { Page().Setup.OfferBalance = true, Page().Switches.BalanceOutput = true; }, true},
        {[&] { EraseFile(Temp() + "~X_1.wav"); }, true},
    };
    for (const auto& [change, runsAgain] : cases) {
        Restart();
        // The change is captured by a name of its own because a lambda cannot capture a structured
        // binding directly in C++17.
        Work(kLoudness, [&, change = change] {
            Page().Switches.AutoScaleData = false;
            UseCurve("0 1\n0.1 0.5\n");
            Click("PreviewBtn");
            change();
            Render();
        });
        EXPECT_EQ(RenderRan(), runsAgain);
        EXPECT_TRUE(App->Engine.Grid.CellOccupied({1, 1}));
    }
}

TEST_F(PreviewTest, ASpectralProcessIsHeardWithEveryChannelOfThisInputOnly)
{
    Work(
        kBlur,
        [&] {
            // A leftover third channel must not be taken for part of this stereo input, so it has
            // to be gone once the preview is made.
            WriteBytes(Temp() + "~X_-1_c3.ana", "of another input");
            Click("PreviewBtn");
            EXPECT_THAT(FileNamesIn(Temp(), {"~X*.ana"}), ElementsAre("~X_1_c1.ana", "~X_1_c2.ana"));
            EXPECT_EQ(App->Engine.PagePlayer.Transport.Path(), Temp() + "~X_1.wav");
            Render();
        },
        2);
    EXPECT_THAT(TakeCommands().filter("blur"), IsEmpty());
    // Every channel has to be carried over, so the second one is compared and not just the first.
    EXPECT_EQ(ReadBytes(Temp() + "~A_1_c2.ana"), ReadBytes(Temp() + "~X_1_c2.ana"));
    EXPECT_THAT(User.Shown, IsEmpty());
}

TEST_F(PreviewTest, AFailedRunShowsItsReportAndUsesNoNumber)
{
    // The failure is arranged through FailCommands, which the real programs would not follow.
    KV_SKIP_ON_REAL_PROGRAMS();
    FailCommands("modify loudness");
    Work(kLoudness, [&] {
        Preview("0.5");
        const auto& report = Find<QPlainTextEdit>(App->GenFm3, "RptMemo");
        EXPECT_TRUE(report.isVisible());
        EXPECT_THAT(report.toPlainText(), Holds("ERROR"));
        // A failed preview must not use up a number, so the count is still zero.
        EXPECT_EQ(Page().Preview.Count, 0);

        // This closes the report and leaves the page open.
        Click("CancelExit1");
        EXPECT_FALSE(report.isVisible());
        EXPECT_TRUE(App->GenFm3.isVisible());
    });
    EXPECT_THAT(User.Shown, ElementsAre("*** CDP ERROR***\nPREVIEW NOT POSSIBLE"));
}

TEST_F(PreviewTest, ClearingThePreviewsKeepsTheDataThatThePageUses)
{
    Work(kLoudness, [&] {
        UseCurve("0 1\n0.1 0.5\n");
        Click("PreviewBtn");
        Click("ClearXfiles1");
        // The folder of the first preview has to go, yet the page's curve must still be readable
        // with both its lines, because the next preview needs it.
        EXPECT_FALSE(FolderExists(Temp() + "~X_1"));
        EXPECT_EQ(LinesOf(CurveOnPage()).size(), 2);
        Click("PreviewBtn");
        Click("CancelBtn");
    });
    EXPECT_THAT(FileNamesIn(Temp(), {"~X*"}) + FolderNamesIn(Temp()).filter("~X"), IsEmpty());
}

TEST_F(PreviewTest, TheSecondInputServesEveryPreviewAndTheRunAfterThem)
{
    App->Engine.State.Options.Autoplay = false;
    const auto level = [](double value) { return [value](Frames, int) { return value; }; };
    App->Engine.Loader.LoadFile(LoadKind::RowSource, WriteSound(Scratch.Path("first.wav"), {8000}, level(0.5)));
    // The second sound belongs in row 2. The selection then returns to row 1, where the process is
    // to start.
    App->Engine.Navigator.SelectGridCell({2, 0});
    App->Engine.Loader.LoadFile(LoadKind::RowSource, WriteSound(Scratch.Path("second.wav"), {8000}, level(0.25)));
    App->Engine.Navigator.SelectGridCell({1, 0});
    TakeCommands();

    // Arranged ahead of RunProcess, although the page opens only after the second input has been
    // picked and accepted further down.
    WhenShown(App->GenFm3, [&] {
        Click("PreviewBtn");
        Click("PreviewBtn");
        auto& delay = Find<QLineEdit>(App->GenFm3, "ScrEd1");
        delay.selectAll();
        QTest::keyClicks(&delay, "0");
        Click("OKBtn");
    });
    App->Engine.Dispatch.RunProcess(kMerge, 1);
    App->Engine.Navigator.CellClicked({2, 0});
    App->Engine.Inputs.Accept();

    const QStringList merges = TakeCommands().filter("submix merge");
    // The second input was picked once, yet every merge has to name it. Typing a new delay makes
    // the last preview outdated, hence the third run.
    ASSERT_EQ(merges.size(), 3) << "two previews and the run after a change";
    for (const QString& merge : merges)
        EXPECT_THAT(merge, Holds("~B_0.wav"));
    // Half of 0.5 plus half of 0.25 is 0.375.
    EXPECT_EQ(LevelOf("~A_1.wav"), 0.375f) << "both sounds, each at half its level";
}

TEST_F(PreviewTest, MarkersComeFromTheMainWindowAndGoBackAfterARun)
{
    App->Engine.Markers.Assign({"0.1"});
    Work(kLoudness, [&] {
        EXPECT_EQ(Find<QLineEdit>(App->GenFm3, "ToEd").text(), "0.1");
        Click("EndTimeBtn");
        Render();
    });
    // The markers 0 and 0.1 were there before, and the button for the end time adds the third.
    EXPECT_EQ(App->Engine.Markers.Count(), 3);
}

} // namespace
} // namespace kv::test
