#include "tests/support/engine/EngineTest.h"

#include "platform/files/FileOperations.h"
#include "platform/files/TextFile.h"
#include "workspace/settings/QuietSetup.h"

namespace kv::test {

constexpr const char* kCommandLog = "commands.log";

HomeTest::HomeTest(Cdp cdp)
{
    qputenv("KV_DOUBLE_LOG", Scratch.Path(kCommandLog).toUtf8());
    qunsetenv("KV_DOUBLE_FAIL");
    qunsetenv("KV_DOUBLE_CRASH");
    qunsetenv("KV_DOUBLE_OUTPUTS");
    const Installation build = BuildInstallation();
    EXPECT_TRUE(
        WriteSelfContainedSettings(Home, cdp == Cdp::Starter ? build.StarterDir() : build.Prefix + "tests/cdp/"));
}

QStringList HomeTest::TakeCommands() const
{
    const QStringList commands = LinesOf(Scratch.Path(kCommandLog));
    EraseFile(Scratch.Path(kCommandLog));
    return commands;
}

void HomeTest::FailCommands(const QByteArray& beginning)
{
    qputenv("KV_DOUBLE_FAIL", beginning);
}

void HomeTest::CrashCommands(const QByteArray& beginning)
{
    qputenv("KV_DOUBLE_CRASH", beginning);
}

} // namespace kv::test
