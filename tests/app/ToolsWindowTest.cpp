/*
 * Works the launch window's items and reads the outcome from the engine's shared state: messages
 * to the user, status and caption texts, the device list on disk and the grid's cells. That state
 * is set up before the clicks, so that what is found afterwards can be put down to them.
 */
#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"
#include "tests/support/application/ApplicationTest.h"
#include "tests/support/sound/Sounds.h"

#include <utility>

namespace kv::test {
namespace {

using ToolsWindow = ApplicationTest;

TEST_F(ToolsWindow, TheEditorButtonAndF2OpenTheToolFileInTheEditor)
{
    WorkspaceState& state = App->Engine.State;
    state.Settings.Viewer = Scratch.Write("editor");
    // Nothing is written at this path, so both ways of opening must end in the message.
    state.Panels.SpareFile = Scratch.Path("gone.wav");
    state.Panels.UseSpareFile = true;

    Click(App->Launchfm, "ViewSFBtn");
    QTest::keyClick(&App->Launchfm, Qt::Key_F2);
    // Two equal entries, one for the button and one for the key.
    EXPECT_EQ(User.Shown, QStringList(2, "SPARE FILE: No valid soundfile to view."));
}

TEST_F(ToolsWindow, ThePlayItemsEndReadyForTheNextSoundAndTheSoundPlayerListsTheDevicesFirst)
{
    WorkspaceState& state = App->Engine.State;
    const QString list = App->Engine.Devices.ListPath();
    const QString playing = "*** PLAYING SOUNDFILE (CTRL+C TO STOP) ***";
    for (const auto& [item, playsSound] : {std::pair("PlaySF1", true), std::pair("PVPlay1", false)}) {
        SCOPED_TRACE(item);
        // Erased in both rounds, or PVPlay1 would find the list that PlaySF1 left.
        EraseFile(list);
        state.Status.State = "RUNNING";
        state.Status.Caption = "KELVARINOTE: playing";
        QObject watch;
        QStringList shown;
        // Records the texts in passing, since the status is back at its ready text once Click
        // returns.
        state.Status.State.OnChange(&watch, [&shown](const QString& text) { shown << text; });

        Click(App->Launchfm, item);
        EXPECT_EQ(FileExists(list), playsSound);
        // value(0) is an empty string if nothing was shown, so PVPlay1 passes with no text at all.
        EXPECT_EQ(shown.value(0) == playing, playsSound);
        EXPECT_EQ(state.Status.State(), kSelectSoundStatus);
        EXPECT_EQ(state.Status.Caption(), kCaptionBase);
    }
}

TEST_F(ToolsWindow, HiddenItemsDoWhatTheySay)
{
    Engine& engine = App->Engine;
    engine.Navigator.SelectGridCell({1, 0});
    engine.Opener.RouteOpenedFile(WriteSound(Scratch.Path("bell.wav"), {8000, 44100}, Counting));
    engine.Navigator.SelectGridCell({2, 0});
    Click(App->Launchfm, "Lastfile1");
    EXPECT_EQ(engine.Grid.Cell({2, 0}).InFile, engine.Grid.Cell({1, 0}).InFile);

    // The status texts of the two menus that are never shown.
    engine.Hints.MenuOpened("Processes");
    EXPECT_EQ(engine.State.Status.State(), "Grid-style Process Selectors");
    engine.Hints.MenuOpened("PANEL KEYBOARD CONTROLS:");
    EXPECT_EQ(engine.State.Status.Caption(), kCaptionBase + " Accessibility");
}

} // namespace
} // namespace kv::test
