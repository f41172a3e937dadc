/*
 * Fills a menu with items that share or compete for keys, presses the keys and records which items
 * answer.
 */
#include "platform/ui/ShortcutTable.h"

#include "platform/ui/MenuBuilder.h"
#include "tests/support/basics/Basics.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QTest>

namespace kv::test {
namespace {

TEST(ShortcutTable, TheFirstItemWithAKeyAnswersItEvenWhenHidden)
{
    QMainWindow window;
    QStringList answered;
    const MenuBuilder menu(window.menuBar()->addMenu("&File"));
    const auto add = [&](const MenuBuilder& to, const QString& name, const QString& key) {
        return to.Item(name, name, key, [&answered, name] { answered << name; });
    };
    add(menu.Submenu("More"), "first", "Ctrl+K");
    add(menu, "second", "Ctrl+K");
    add(menu, "hidden", "F7")->setVisible(false);
    add(menu, "disabled", "F8")->setEnabled(false);
    // Alt+F is also the mnemonic of the "&File" menu, and the item must win.
    add(menu, "over the bar", "Alt+F");
    new ShortcutTable(&window, {window.menuBar()});
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    // Ctrl+K and Alt+F are pressed twice, as the answer must be the same again; F8 belongs to a
    // disabled item and adds nothing.
    for (const char* key : {"Ctrl+K", "Ctrl+K", "F7", "F8", "Alt+F", "Alt+F"})
        QTest::keySequence(&window, QKeySequence(key));
    EXPECT_THAT(answered, testing::ElementsAre("first", "first", "hidden", "over the bar", "over the bar"));
}

} // namespace
} // namespace kv::test
