/*
 * Operates the real windows with keys and mouse clicks and reads the result from the engine's
 * state. Keys go to the launch window through Press; popups are named and closed by OpenPopupName,
 * and a timer closes modal windows that a request may raise. Parameter pages are replaced by an
 * empty function. StartAfresh has to run before a request whose outcome is read from the process
 * state, since records of an earlier one would look the same.
 */
#include "platform/files/TextFile.h"
#include "tests/support/application/ApplicationTest.h"
#include "tests/support/sound/Sounds.h"
#include "workspace/menus/rules/ProcessVariants.h"
#include "workspace/menus/tables/MenuEntries.h"
#include "workspace/menus/tables/ProcessFamilies.h"
#include "workspace/processes/ProcessNumbers.h"

#include <QApplication>
#include <QFile>
#include <QStatusBar>
#include <QTableWidget>
#include <QTimer>

namespace kv::test {
namespace {

using testing::Contains;
using testing::ElementsAre;

class MenuWindow : public ApplicationTest {
protected:
    MenuWindow() : ApplicationTest(Cdp::Double) {}

    void SetUp() override
    {
        ApplicationTest::SetUp();
        App->Engine.Form.Operate = [] {};
        // A modal window runs its own event loop and would hold up the test for good. The timer
        // still fires inside that loop and closes the window within about 10 ms.
        QObject::connect(&m_closer, &QTimer::timeout, [] {
            if (QWidget* editor = QApplication::activeModalWidget())
                editor->close();
        });
        m_closer.start(10);
    }

    // The window must be active before it gets the key, or shortcuts might not respond. Only the
    // first combination of a sequence is sent. A failed ASSERT leaves just this helper, and the
    // calling test goes on.
    void Press(const QString& key)
    {
        App->Launchfm.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&App->Launchfm));
        const QKeyCombination keys = QKeySequence(key)[0];
        QTest::keyClick(&App->Launchfm, keys.key(), keys.keyboardModifiers());
    }

    /// Leaves a mono sound alone in the patch, and no trace of an earlier request.
    void StartAfresh()
    {
        kv::Engine& engine = App->Engine;
        engine.Inputs.CancelInputs();
        engine.Clearer.ClearPatch();
        engine.Navigator.SelectGridCell({1, 0});
        engine.Loader.LoadFile(LoadKind::RowSource, m_sound);
        engine.State.Panels.SpareFile = m_data;
        engine.State.Panels.UseSpareFile = false;
        engine.State.Process.ProcessNo = 0;
        // Zero stands for no request, which is how the tests tell a recorded process from none.
        engine.State.Process.LastRepeatable = 0;
    }

    // Closes the popup while reading its name, so that the next key reaches the main window. The
    // name is empty when no popup is open or when it refuses to close.
    static QString OpenPopupName()
    {
        QWidget* popup = QApplication::activePopupWidget();
        return popup && popup->close() ? popup->objectName() : QString();
    }

private:
    const QString m_sound = WriteSound(Scratch.Path("in.wav"), {44100, 44100}, [](Frames, int) { return 0.5; });
    const QString m_data = Scratch.Write("pan.brk", "0 -1\n1 1\n");
    QTimer m_closer;
};

TEST_F(MenuWindow, EveryKeyRunsItsOwnItemsProcess)
{
    ProcessState& state = App->Engine.State.Process;
    // Stores the number as soon as an operation is requested, so that requests without a record
    // for "repeat" can be checked too.
    QObject::connect(&App->Engine.Menus, &MenuCommands::OperationRequested,
                     [&](int number) { state.ProcessNo = number; });
    for (const auto& [path, item] : AllMenuEntries()) {
        // The key of the paste belongs to the player, and needs a cut segment.
        if (!item->RunsProcess() || item->Key.isEmpty() || item->Process == process::PasteSegment)
            continue;
        SCOPED_TRACE(item->Key.toStdString());
        StartAfresh();
        // Another process is hinted first, so a key that ran the hinted item instead of its own
        // would show up.
        App->Engine.Hints.ShowMenuHint("[31]");
        Press(item->Key);

        // A request that is refused, or waits for more inputs, gets no further than the record for "repeat".
        const bool repeatable = state.LastRepeatable != 0;
        // The item may have been swapped for a variant, so any process behind it is accepted. The
        // record for "repeat" takes precedence when there is one.
        EXPECT_THAT(ProcessesBehindItem(item->Process), Contains(repeatable ? state.LastRepeatable : state.ProcessNo));
        EXPECT_TRUE(!repeatable || state.LastRepeatableMode == item->Mode);
    }
}

TEST_F(MenuWindow, EveryOpenersKeyPopsUpItsFamilyWhichCanBeRecalled)
{
    for (const ProcessFamily& family : ProcessFamilies()) {
        for (const auto& [path, item] : AllMenuEntries()) {
            if (item->Family != family.Name || item->Key.isEmpty())
                continue;
            Press(item->Key);
            EXPECT_EQ(OpenPopupName(), family.MenuName);
            // The popup was closed when its name was read, so this key has to bring the same
            // family back.
            Press("Ctrl+Shift+Z");
            EXPECT_EQ(OpenPopupName(), family.MenuName);
        }
    }
}

TEST_F(MenuWindow, EveryMenuFitsASmallScreen)
{
    for (const QMenu* menu : App->Launchfm.findChildren<QMenu*>()) {
        if (menu == App->Launchfm.Menus().Menu(MainMenu::Shortcuts))
            continue;
        // The size hint is the height the menu asks for, so nothing needs to be shown to measure
        // it.
        EXPECT_LE(menu->sizeHint().height(), 700) << (menu->objectName() + menu->title()).toStdString();
    }
}

TEST_F(MenuWindow, TheStatusBarOpensTheHelpOfTheHighlightedItem)
{
    struct Browser : Desktop {
        Outcome OpenConsole(const CommandLine&, const QString&) override { return {}; }
        // The address has just been appended, so the list is not empty and the result is true: the
        // document counts as opened.
        bool OpenDocument(const QUrl& document) override { return !(Opened << document.toString()).isEmpty(); }
        QStringList Opened;
    } browser;
    App->Engine.Runner.SetDesktop(&browser);

    Click(App->Launchfm, "LevelBtn");
    auto& popup = Find<QMenu>(App->Launchfm, "LevelMenu");
    // The second press moves the highlight to the second entry, and its hint has to survive the
    // closing of the menu.
    QTest::keyClick(&popup, Qt::Key_Down);
    QTest::keyClick(&popup, Qt::Key_Down);
    popup.close();
    EXPECT_EQ(App->Engine.State.Process.HintedProcess, process::Loudness);

    // The two clicks are one pixel apart, on either side of an edge in the status bar, and only
    // one of them may open the help.
    for (const int x : {280, 281})
        QTest::mouseClick(App->Launchfm.statusBar(), Qt::LeftButton, {}, {x, 8});
    EXPECT_THAT(browser.Opened, ElementsAre(Holds("CDPREF")));
    EXPECT_TRUE(App->Engine.State.Status.State().startsWith("LOUDNESS:"));
}

TEST_F(MenuWindow, ACellOfTheProcessGridRunsItsOwnNumber)
{
    // The grid is written to the home folder before the key is pressed, so that opening the window
    // shows these two cells.
    WriteLines(Home + "ProcessGrid2.txt", {"*Cuts", "[208] Zero Cut;", "[206] Cut;"});
    auto& grid = Find<QTableWidget>(App->ProcsFm, "ProcessGrid");
    const auto clickCell = [&grid](int row, int column) {
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualItemRect(grid.item(row, column)).center());
    };
    // A reference, so each later check reads the current record and not a copy from the start.
    const int& requested = App->Engine.State.Process.LastRepeatable;
    StartAfresh();

    Press("Alt+2");
    EXPECT_EQ(App->ProcsFm.windowTitle(), "CDP PROCESSES: SOUNDFILES");
    clickCell(1, 0);
    // A click in column 0 runs nothing and leaves the window open. The second cell of the file,
    // [206], is in column 2.
    EXPECT_TRUE(App->ProcsFm.isVisible());
    clickCell(1, 2);
    EXPECT_EQ(requested, process::Cut);
    EXPECT_FALSE(App->ProcsFm.isVisible());

    Press("Alt+2");
    // No cell was clicked since the window was reopened, so Return runs the one that is current on
    // opening, [208].
    QTest::keyClick(&grid, Qt::Key_Return);
    EXPECT_EQ(requested, process::ZeroCut);

    QFile::remove(Home + "ProcessGrid3.txt");
    Press("Alt+3");
    EXPECT_THAT(User.Shown, Contains("Sorry! Grid File ProcessGrid3.txt not found."));
    // Even without its file the grid opens, and a click in it then closes the window.
    clickCell(0, 0);
    EXPECT_FALSE(App->ProcsFm.isVisible());
}

} // namespace
} // namespace kv::test
