/*
 * Starts each listed command as a process of its own, once with --help and once with an option it
 * can't know, and checks the exit code and, for the help, the text. All runs share one scratch
 * home folder, which must still be empty at the end.
 */
#include "platform/files/FileOperations.h"
#include "platform/shell/Shell.h"
#include "tests/support/basics/Basics.h"

namespace kv::test {
namespace {

/// Every command of the program, as a user would type it.
struct Command {
    const char* Name;
    QString Path;
};

std::vector<Command> Commands()
{
    const Installation build = BuildInstallation();
    return {{"kelvarinote", build.Prefix + "bin/kelvarinote"},
            {"kelvarinote-setup", build.Prefix + "bin/kelvarinote-setup"},
            {"cmd", build.InterpreterDir() + "cmd"},
            {"mf2t", build.ShippedDataDir() + "BIN/mf2t"},
            {"a starter program", build.StarterDir() + "modify"}};
}

TEST(Commands, EachAnswersHelpAndRefusesWhatItDoesNotKnowWithoutTouchingTheProgramFolder)
{
    ScratchFolder scratch;
    const QString home = scratch.Folder("home");
    // Set in this process, and inherited by the commands it starts. The offscreen platform lets
    // those with windows run without a display.
    qputenv("KELVARINOTE_HOME", home.toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    for (const Command& command : Commands()) {
        const CapturedRun help = RunCaptured({command.Path, {"--help"}}, scratch.Path());
        EXPECT_EQ(help.ExitCode, 0) << command.Name;
        // Lower-cased first, so "Usage:" and "USAGE" both pass.
        EXPECT_THAT(help.Text.toLower(), Holds("usage")) << command.Name;

        const CapturedRun unknown = RunCaptured({command.Path, {"--no-such-option"}}, scratch.Path());
        EXPECT_NE(unknown.ExitCode, 0) << command.Name << ": " << unknown.Text.toStdString();
    }
    EXPECT_EQ(FileNamesIn(home), QStringList());
    qunsetenv("KELVARINOTE_HOME");
}

} // namespace
} // namespace kv::test
