/*
 * Tests two small windows: a box of choices and a viewer for usage texts. The box waits inside
 * Choose, so whatever is to happen in it must be scheduled with WhenShown beforehand. The viewer
 * is given its file by process number and shows only that process's section.
 */
#include "tests/support/basics/Basics.h"
#include "tests/support/basics/Windows.h"
#include "workspace/notices/TMessageFm.h"
#include "workspace/notices/TUsageFm.h"

#include <QPlainTextEdit>

namespace kv::test {
namespace {

TEST(ChoiceBox, ReturnsTheClickedCaptionOrCancel)
{
    TMessageFm box;
    // The empty second choice hides its button, but IMPORT keeps the third place.
    const ChoiceRequest request{.Choices = {{"NEW GRAPH", "Start anew"}, {}, {"IMPORT", "Take a file"}}};
    WhenShown(box, [&] {
        EXPECT_FALSE(Find<QWidget>(box, "Button2").isVisible());
        Click(box, "Button3");
    });
    EXPECT_EQ(box.Choose(request), "IMPORT");
    WhenShown(box, [&] { box.close(); });
    EXPECT_EQ(box.Choose(request), "CANCEL");
}

TEST(QuickUsage, ShowsTheSectionOfAProcessFromItsFile)
{
    const ScratchFolder scratch;
    // The longer number comes first in the file, so a search that accepted [1950] for 195 would
    // show "other". Section 196 is there but empty, which brings a message.
    scratch.Write("Usage2.txt", "[1950]\nother\n[195]\ngain\n[196]\n[197]");
    ScriptedDialogs user;
    TUsageFm usage(user);
    const auto shown = [&](int process) {
        usage.ShowUsage(process, UsageFileFor(process, scratch.Path()));
        return Find<QPlainTextEdit>(usage, "UsageMemo").toPlainText();
    };
    EXPECT_EQ(shown(195), "gain");
    EXPECT_THAT(shown(196), Holds("Usage not available yet."));
    EXPECT_EQ(shown(42), "");
    EXPECT_THAT(user.Shown, testing::ElementsAre(Holds("Usage1.txt\ndoes not exist.")));
}

} // namespace
} // namespace kv::test
