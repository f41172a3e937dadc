/*
 * Prepares a program folder and the environment that the command-line programs inherit, then lets
 * a test read back their commands and choose which go wrong. Fixture and programs share no
 * objects: switches travel as environment variables, and command lines return through a log in the
 * scratch folder.
 */
#include "tests/support/engine/EngineTest.h"

#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"
#include "workspace/settings/QuietSetup.h"

namespace kv::test {

constexpr const char* kCommandLog = "commands.log";
constexpr const char* kRealPrograms = "KV_TEST_CDP";

namespace {

/// Each real program behind a stand-in that adds its command line to the log, then becomes the program.
QString LoggedRealPrograms(const Installation& build, const ScratchFolder& scratch, const QString& log)
{
    // Made absolute because the value is handed on to programs that may run in another folder.
    const QString real = AsFolder(QDir(qEnvironmentVariable(kRealPrograms)).absolutePath());
    // A folder of its own: the symbolic links must never be written through by a test that makes a program.
    const QString folder = AsFolder(scratch.Folder("logged real programs"));
    qputenv("KV_SWEEP_PROGRAMS", real.toUtf8());
    qputenv("KV_SWEEP_LOG", log.toUtf8());
    for (const QFileInfo& program : QDir(real).entryInfoList(QDir::Files | QDir::Executable))
        QFile::link(build.Prefix + "bin/kelvarinote-sweep-standin", folder + program.fileName());
    return folder;
}

} // namespace

HomeTest::HomeTest(Cdp cdp)
{
    qputenv("KV_DOUBLE_LOG", Scratch.Path(kCommandLog).toUtf8());
    // The environment belongs to the process and outlives a fixture, so an earlier test may have
    // left these set.
    qunsetenv("KV_DOUBLE_FAIL");
    qunsetenv("KV_DOUBLE_CRASH");
    qunsetenv("KV_DOUBLE_OUTPUTS");
    const Installation build = BuildInstallation();
    // A test that asks for the starter programs gets them even when KV_TEST_CDP is set; the
    // variable only replaces the double.
    const QString programs = cdp == Cdp::Starter ? build.StarterDir()
                             : OnRealPrograms()  ? LoggedRealPrograms(build, Scratch, Scratch.Path(kCommandLog))
                                                 : build.Prefix + "tests/cdp/";
    EXPECT_TRUE(WriteSelfContainedSettings(Home, programs));
}

bool HomeTest::OnRealPrograms()
{
    return !qEnvironmentVariableIsEmpty(kRealPrograms);
}

QStringList HomeTest::TakeCommands() const
{
    const QStringList commands = LinesOf(Scratch.Path(kCommandLog));
    // Erasing the log makes the next call return only newer commands. Call this once the programs
    // have ended, or a line logged between reading and erasing is lost.
    EraseFile(Scratch.Path(kCommandLog));
    return commands;
}

void HomeTest::FailCommands(const QByteArray& beginning)
{
    qputenv("KV_DOUBLE_FAIL", beginning);
}

void HomeTest::JunkCommands(const QByteArray& beginning)
{
    qputenv("KV_DOUBLE_JUNK", beginning);
}

void HomeTest::CrashCommands(const QByteArray& beginning, Crash when)
{
    qputenv("KV_DOUBLE_CRASH", beginning);
    // Written on each call, so that an earlier AfterOutput does not carry over into a MidOutput
    // crash.
    qputenv("KV_DOUBLE_CRASH_LATE", when == Crash::AfterOutput ? "1" : "");
}

} // namespace kv::test
