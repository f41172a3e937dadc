/*
 * Starts the built interpreter inside a ConsoleWindow and acts as its user, by key presses and by
 * reading the text shown. Start runs a script with "/c" or "/k"; Shows and Closes then wait up to
 * 30 seconds while events go on being handled.
 */
#include "platform/console/ConsoleWindow.h"

#include "tests/support/basics/Basics.h"

#include <QFile>
#include <QTest>

namespace kv::test {
namespace {

class ConsoleWindowTest : public testing::Test {
protected:
    void Start(const QString& mode, const QByteArray& script)
    {
        const QString path = Scratch.Write("run.bat", "@echo off\n" + script);
        ASSERT_TRUE(Console.Start({BuildInstallation().InterpreterDir() + "cmd", {mode, path}}, Scratch.Path()));
        Console.show();
    }

    bool Shows(const QString& text)
    {
        return QTest::qWaitFor([&] { return Console.toPlainText().contains(text); }, 30000);
    }
    bool Closes()
    {
        return QTest::qWaitFor([&] { return !Console.isVisible(); }, 30000);
    }

    ScratchFolder Scratch;
    ConsoleWindow Console;
};

TEST_F(ConsoleWindowTest, ShowsOutputAsItComesAndCtrlCStopsTheScript)
{
    // The carriage return moves back to the start of the line, so "2" replaces the "1" and "2 sec"
    // shows.
    const QString player = Scratch.Write("player", "#!/bin/sh\nprintf '1 sec\\r2'\nexec sleep 600\n");
    QFile::setPermissions(player, QFile::ReadOwner | QFile::ExeOwner);
    Start("/c", "player\necho x>after");
    ASSERT_TRUE(Shows("2 sec"));
    QTest::keyClick(&Console, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(Closes());
    // The line after the player must not run: the key stops the script too.
    EXPECT_FALSE(QFile::exists(Scratch.Path("after")));
}

TEST_F(ConsoleWindowTest, StaysOpenForCommandsUntilExit)
{
    Start("/k", "set word=kept");
    // The prompt tells that the script is done and commands are read.
    ASSERT_TRUE(Shows("> "));
    QTest::keyClicks(&Console, "echo was %word%");
    QTest::keyClick(&Console, Qt::Key_Return);
    EXPECT_TRUE(Shows("was kept"));
    QTest::keyClicks(&Console, "exit");
    QTest::keyClick(&Console, Qt::Key_Return);
    EXPECT_TRUE(Closes());
}

} // namespace
} // namespace kv::test
