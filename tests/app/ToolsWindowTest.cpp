#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"
#include "tests/support/application/ApplicationTest.h"

namespace kv::test {
namespace {

using ToolsWindow = ApplicationTest;

TEST_F(ToolsWindow, TheEditorButtonAndF2OpenTheToolFileInTheEditor)
{
    WorkspaceState& state = App->Engine.State;
    state.Settings.Viewer = Scratch.Write("editor");
    state.Panels.SpareFile = Scratch.Path("gone.wav");
    state.Panels.UseSpareFile = true;

    Click(App->Launchfm, "ViewSFBtn");
    QTest::keyClick(&App->Launchfm, Qt::Key_F2);
    EXPECT_EQ(User.Shown, QStringList(2, "SPARE FILE: No valid soundfile to view."));
}

TEST_F(ToolsWindow, TheHiddenPlayItemListsTheDevicesFirstAndEndsReadyForTheNextSound)
{
    WorkspaceState& state = App->Engine.State;
    const QString list = App->Engine.Devices.ListPath();
    EraseFile(list);
    state.Status.State = "RUNNING";
    state.Status.Caption = "KELVARINOTE: playing";

    Click(App->Launchfm, "PlaySF1");
    EXPECT_TRUE(FileExists(list));
    EXPECT_EQ(state.Status.State(), kSelectSoundStatus);
    EXPECT_EQ(state.Status.Caption(), kCaptionBase);
}

} // namespace
} // namespace kv::test
