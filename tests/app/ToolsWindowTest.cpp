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

} // namespace
} // namespace kv::test
