/*
 * Drives the process forms through their buttons and lists inside the running application, and
 * checks the commands or the sound that come out. OnPage registers the work first and then runs
 * the process, so the work happens while the form is on screen. One fixture uses a double for the
 * sound programs and compares command texts; the other reads the rendered samples. Values set
 * through Page and buttons pressed on GenFm3 act on the same form.
 */
#include "platform/files/FileOperations.h"
#include "platform/files/TextFile.h"
#include "starter/signal/SignalFile.h"
#include "tests/support/application/ApplicationTest.h"
#include "tests/support/cells/Cells.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace kv::test {
namespace {

constexpr int kLoudness = 195;
constexpr int kCut = 206;

class PageTools : public ApplicationTest {
protected:
    using ApplicationTest::ApplicationTest;

    void OpenSound(int channels = 1)
    {
        // A failed ASSERT leaves just this helper, so the test itself would go on without a sound.
        ASSERT_TRUE(App->Engine.Loader.LoadFile(LoadKind::RowSource, WriteLevels(Scratch.Path("in.wav"), channels)));
    }

    void OnPage(int process, const std::function<void()>& work)
    {
        // The handler must be in place before RunProcess, which shows the form.
        WhenShown(App->GenFm3, work);
        App->Engine.Dispatch.RunProcess(process);
    }

    void Press(const QString& name) const { Click(App->GenFm3, name); }
    kv::Page& Page() const { return App->Engine.Form.Page; }
    QString Temp(const QString& name) const { return App->Engine.State.Folders.TempDir + name; }
};

class PageToolsOnDouble : public PageTools {
protected:
    PageToolsOnDouble() : PageTools(Cdp::Double) {}

    /// Starts the program anew and renders what `work` sets. Returns the command, and the data that it was given.
    QStringList RenderAfterRestart(const std::function<void()>& work)
    {
        // Restarting drops what was held in memory, so settings can come back just from what was
        // saved on disk.
        Restart();
        OpenSound();
        OnPage(kLoudness, [&] {
            work();
            Press("OKBtn");
        });
        const QString data = FileNamesIn(Temp("~A_1")).value(0);
        const QStringList result = TakeCommands().filter("modify loudness") + LinesOf(Temp("~A_1/" + data));
        // Emptying the folder gives the next render the same copy name; otherwise equal settings
        // would yield different commands.
        EraseFolder(Temp("~A_1"));
        return result;
    }
};

TEST_F(PageToolsOnDouble, SettingsWithADataFileComeBackAsTheSameCommand)
{
    const QString data = Scratch.Write("Fade In.brk", "0 -20\n0.25 0\n");
    const QString paramFile = Scratch.Path("kept.prm");
    const QStringList first = RenderAfterRestart([&] {
        Page().SelectMode(2);
        Page().SetDatafileMode(2, true);
        Page().SetDatafile(2, data);
        // Set in all three runs, so that the data reaches the command as it was written.
        Page().Switches.AutoScaleData = false;
        // The settings are stored, cleared and recalled before saving, so the saved file also
        // depends on the snapshot.
        Press("PBtn1");
        Press("ResetBtn");
        Press("Snap1");

        User.Paths = {paramFile, Page().Folders.UserDir + "Loudness/Loudness.dat"};
        User.Texts = {"kept", "a slow fade"};
        Press("SaveSnap0");
        User.Answers = {Answer::Yes};
        Press("AddBtn");
        QTest::keyClicks(&Find<QComboBox>(App->GenFm3, "PresetCombo"), "fade\r");
        EXPECT_TRUE(App->GenFm3.isVisible()) << "Enter must add the preset, not render";
    });
    ASSERT_THAT(first, testing::ElementsAre(Holds("Fade In.brk"), Holds("-20"), Holds("0.25")));
    // With the source gone, the later runs must get the data from what the parameter file and the
    // preset kept.
    EraseFile(data);

    EXPECT_EQ(first, RenderAfterRestart([&] {
                  Page().Switches.AutoScaleData = false;
                  User.Paths = {paramFile};
                  Press("LoadSnap0");
                  EXPECT_EQ(Find<QLineEdit>(App->GenFm3, "PresetEd").text(), " a slow fade");
              }));
    // Nothing is loaded here: the preset is picked from the list with the keyboard and must bring
    // the data along.
    EXPECT_EQ(first, RenderAfterRestart([&] {
                  Page().Switches.AutoScaleData = false;
                  auto& list = Find<QComboBox>(App->GenFm3, "PresetCombo");
                  QTest::keyClick(&list, Qt::Key_Down);
                  EXPECT_EQ(list.currentText(), "fade");
              }));
}

TEST_F(PageToolsOnDouble, RedrawAndHelpKeepTheSettingsAndASiblingIsWhatRuns)
{
    OpenSound();
    // The value is typed before switching to the sibling process, so finding 0.125 in a zcut
    // command shows that it survived the switch, the redraw and the help window.
    OnPage(kCut, [&] {
        Page().SetValue(1, "0.125");
        Press("Process2Btn");
        Press("Redraw1");
        WhenShown(App->UsageFm,
                  [&] { EXPECT_THAT(Find<QPlainTextEdit>(App->UsageFm, "UsageMemo").toPlainText(), Holds("zcut")); });
        Press("QuickHelp1");
        Press("OKBtn");
    });
    EXPECT_THAT(TakeCommands(), testing::Contains(testing::AllOf(Holds("sfedit zcut 1"), Holds(" 0.125 "))));
}

TEST_F(PageTools, MultiParamsGivesEachChannelItsOwnResult)
{
    OpenSound(2);
    // The page shows 0.5 when OK is pressed, so without MultiParams both channels would get that
    // factor. The snapshots give channel 1 a factor of 8 and channel 2 a factor of 0.5.
    OnPage(kLoudness, [&] {
        Page().SetValue(1, "8");
        Press("PBtn1");
        Page().SetValue(1, "0.5");
        Press("PBtn2");
        Press("MultiParams");
        Press("OKBtn");
    });
    const auto result = starter::ReadSignal(Temp("~A_1.wav").toStdString());
    ASSERT_EQ(result.Channels, 2);
    // Samples of the two channels alternate, so 200 and 201 are the same frame. Their input levels
    // are 1/32 and 2/32, giving 0.25 and 0.03125.
    EXPECT_NEAR(result.Samples[200], 8 * 1 / 32.0, 0.001);
    EXPECT_NEAR(result.Samples[201], 0.5 * 2 / 32.0, 0.001);
}

TEST_F(PageTools, TheTextureFormCostsNoControlsUntilOpenedAndKeepsItsOwnSnapshots)
{
    TTextFm& texture = App->TextFm;
    // Must come before the form is first shown, since opening it creates the controls.
    EXPECT_THAT(texture.findChildren<QWidget*>(), testing::IsEmpty());
    WhenShown(texture, [&] {
        Click(texture, "Process2Btn");
        Click(texture, "PBtn1");
    });
    // Process 126 is asked for, and 127 comes back because the handler switched to the sibling.
    EXPECT_EQ(texture.Form.ShowProcessForm({.ProcessNo = 126}).FormCommand.ProcessNo, 127);
    EXPECT_TRUE(texture.Snapshots.IsStored(1));
    EXPECT_FALSE(App->Engine.Snapshots.IsStored(1));
}

} // namespace
} // namespace kv::test
