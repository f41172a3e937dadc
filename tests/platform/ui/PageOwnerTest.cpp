#include "platform/ui/DesktopDialogs.h"
#include "tests/support/basics/Basics.h"

#include <QTest>
#include <QWidget>
#include <QWindow>

namespace kv::test {
namespace {

// Owners in a circle make the toolkit hang as soon as a modal box shows.
TEST(PageOwner, IsItsCallerWithoutAnyCircleOfOwners)
{
    QWidget page;
    QWidget editor;
    editor.setWindowModality(Qt::ApplicationModal);
    page.show();
    page.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    PlaceAsPage(&editor, false);
    EXPECT_EQ(editor.windowHandle()->transientParent(), page.windowHandle());

    page.hide();
    editor.show();
    PlaceAsPage(&page, false);
    EXPECT_EQ(page.windowHandle()->transientParent(), editor.windowHandle());
    EXPECT_EQ(editor.windowHandle()->transientParent(), nullptr);

    PlaceAsPage(&editor, false);
    EXPECT_EQ(editor.windowHandle()->transientParent(), nullptr) << "never its own owner";
}

} // namespace
} // namespace kv::test
