/*
 * Sends help requests through the engine to a desktop that records each address instead of opening
 * it. The fixture hands that desktop to the engine's runner, and the tests then read or empty its
 * list of addresses. Process numbers come from map files whose lines start with a number in
 * brackets, one map for local pages and one for online ones.
 */
#include "workspace/help/HelpDocuments.h"

#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"
#include "tests/support/engine/EngineTest.h"

#include <QUrl>

namespace kv::test {
namespace {

struct OpenedDocuments : Desktop {
    QList<QUrl> Opened;
    Outcome OpenConsole(const CommandLine&, const QString&) override { return Outcome::Success(); }
    bool OpenDocument(const QUrl& document) override
    {
        Opened << document;
        return true;
    }
};

class HelpDocumentsTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The runner only gets a pointer, so the desktop is a member of the fixture and lives as
        // long as the test body.
        Engine.Runner.SetDesktop(&Desktop);
    }

    OpenedDocuments Desktop;
};

TEST_F(HelpDocumentsTest, EveryProcessOpensAPageThatExistsWithoutCdpsDocuments)
{
    State.Options.UseWebDocs = false;
    const QString folder = State.Folders.HomeDir + "docs/Kelvarinote/CDPREF/";
    const QStringList map = LinesOf(folder + "CDPRef.txt");
    // A map that is missing or cut short would otherwise let the loop pass with little or nothing
    // checked.
    ASSERT_GT(map.size(), 400);
    for (const QString& line : map) {
        // For a line that starts with [206], the cut at the bracket gives "[206" and mid(1) leaves
        // 206.
        const int process = line.section(']', 0, 0).mid(1).toInt();
        Engine.Help.ShowCdpHelpForProcess(process);
        ASSERT_EQ(Desktop.Opened.size(), 1) << line.toStdString() << User.Shown.join('\n').toStdString();
        // Taking the address out empties the list, so the size of 1 checked above counts this
        // process alone.
        EXPECT_TRUE(FileExists(Desktop.Opened.takeFirst().toLocalFile())) << line.toStdString();
    }
    EXPECT_THAT(User.Shown, testing::IsEmpty());

    Engine.Help.ShowManual();
    ASSERT_EQ(Desktop.Opened.size(), 1);
    EXPECT_EQ(FileNameOnly(Desktop.Opened.first().toLocalFile()), "MANUAL.html");
}

TEST_F(HelpDocumentsTest, OnlineHelpUsesTheAddressOfTheSettings)
{
    State.Options.UseWebDocs = true;
    State.Settings.WebDocsBase = "https://example.org/cdp";
    const QString line = LinesOf(State.Folders.BatDir + "CDPURL.txt").value(0);
    const int process = line.section(']', 0, 0).mid(1).toInt();
    Engine.Help.ShowCdpHelpForProcess(process);
    ASSERT_EQ(Desktop.Opened.size(), 1);
    // The base was set without a closing slash, yet the address must have one before the page.
    EXPECT_EQ(Desktop.Opened.first().toString(), "https://example.org/cdp/" + line.section(']', 1).trimmed());
}

TEST_F(HelpDocumentsTest, EveryOnlinePageIsADocumentAndTheMixProcessesOpenTheirOwnSection)
{
    for (const QString& line : LinesOf(State.Folders.BatDir + "CDPURL.txt"))
        EXPECT_TRUE(line.section(']', 1).trimmed().section('#', 0, 0).endsWith(".htm")) << line.toStdString();

    State.Options.UseWebDocs = true;
    const std::pair<int, const char*> pages[] = {
        {240, "csysutil.htm#columns"}, {2461, "csysutil.htm#columns"},   {174, "cgromixr.htm#getlevel"},
        {179, "cgromixr.htm#mix"},     {180, "cgromixr.htm#syncattack"}, {1791, "cgromc.htm#newmix"},
    };
    for (const auto& [process, page] : pages) {
        Engine.Help.ShowCdpHelpForProcess(process);
        ASSERT_EQ(Desktop.Opened.size(), 1) << process;
        EXPECT_EQ(Desktop.Opened.takeFirst().toString(), State.Settings.WebDocsBase + page) << process;
    }
}

} // namespace
} // namespace kv::test
