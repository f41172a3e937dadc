/*
 * Checks how ScriptRunner runs batch scripts: the report it returns and writes, the flags it sets,
 * and what it tells when a script or program cannot start or end. Run writes the given lines to a
 * script in the temp folder and hands it over with a RunKind, which decides whether the output is
 * read or a console is opened. Tests steer the runner through the engine's shared State, such as
 * the process number and the folder of the interpreter.
 */
#include "runengine/runner/ScriptRunner.h"

#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"
#include "tests/support/engine/EngineTest.h"

#include <QTest>

namespace kv::test {
namespace {

using testing::Contains;
using testing::ElementsAre;

// Notes the arguments of each console asked for and reports success, so that no window opens.
struct RecordingDesktop : Desktop {
    Outcome OpenConsole(const CommandLine& command, const QString&) override
    {
        Consoles << command.Arguments.join(' ');
        return Outcome::Success();
    }
    bool OpenDocument(const QUrl&) override { return true; }

    QStringList Consoles;
};

class ScriptRunnerTest : public EngineTest {
protected:
    RunReport Run(const QStringList& lines, RunKind kind)
    {
        EXPECT_TRUE(WriteScratchLines(Temp + "~test.bat", QStringList{"@echo off"} + lines));
        // The name goes in with a blank at its end, while the console test expects the command
        // without one, so the runner has to trim it.
        return Runner.RunScript(Temp, "~test.bat ", kind);
    }
    QString ReportPath() const { return State.Folders.RunFilesDir() + kReportFileName; }

    RecordingDesktop Screen;
    ScriptRunner& Runner = Engine.Runner;
    const QString& Temp = State.Folders.TempDir;
};

TEST_F(ScriptRunnerTest, AGeneratedScriptInAnAwkwardFolderTouchesNothingOutsideIt)
{
    // What the folder's name falls apart into when it is not one argument.
    const QStringList neighbours{Scratch.Write("my/keep.wav"), Scratch.Write("my sounds/keep.wav")};
    // Outside quotes an ampersand ends one command and starts the next, so this name tests the
    // quoting of the file as well as of the folder.
    const QString tone = Temp + "a & b.wav";
    const QString quotedTemp = QuoteArgument(Temp).value();
    ASSERT_TRUE(Engine.Writer.WriteCopyScript("synth wave 1 " + QuoteArgument(tone).value() + " 44100 1 0.1 440",
                                              "mkdir ~X_1 & erase /Q " + quotedTemp + "~X*.* & rmdir /S /Q " +
                                                  quotedTemp + "~X_1"));

    const RunReport report = Runner.RunScript(Temp, "~copy.bat", RunKind::Utility);

    EXPECT_THAT(report.Lines, Contains(Holds("CDP FINISHED")));
    EXPECT_FALSE(report.ErrorSeen);
    EXPECT_TRUE(FileExists(tone));
    EXPECT_FALSE(FolderExists(Temp + "~X_1"));
    EXPECT_THAT(neighbours, testing::Each(testing::Truly(FileExists)));
    EXPECT_EQ(FolderNamesIn(Scratch.Path()).size(), 3);
    EXPECT_TRUE(FileNamesIn(Scratch.Path()).isEmpty());
}

TEST_F(ScriptRunnerTest, BlanksTheProgressOfAProcessButKeepsItsError)
{
    // Each é takes two bytes in UTF-8, so the line is 120000 bytes long; decoding it piece by
    // piece without care could split a letter.
    const QString longLine(60000, u'é');
    // The second progress text runs straight into the error with no line break. The time has to be
    // cut away and the rest of the line kept, which leaves "ERROR: bad".
    ASSERT_TRUE(WriteBytes(Temp + "out.txt", "0 min  2.97 sec\r0 min  2.99 secERROR: bad\n" + longLine.toUtf8()));
    Run({"type out.txt"}, RunKind::Process);
    EXPECT_TRUE(Runner.RunFinished && Runner.CdpErrorSeen);
    EXPECT_TRUE(LinesOf(ReportPath()) == QStringList({"", "ERROR: bad", longLine}));
    EXPECT_EQ(State.Status.Caption(), kCaptionBase + "  PROCESSING FILE...");

    State.Process.ProcessNo = 224;
    // This line resembles both progress and an error but is neither, so it stays in the report.
    // The error flag of the run before has to be cleared as well.
    Run({"echo 2 mins 5 secs, no error", "echo SFLEN FINISHED"}, RunKind::Process);
    EXPECT_TRUE(Runner.FileInfoFinished && !Runner.CdpErrorSeen);
    EXPECT_THAT(LinesOf(ReportPath()), Contains("2 mins 5 secs, no error"));
}

TEST_F(ScriptRunnerTest, PlaysAndRecordsInAConsole)
{
    Run({}, RunKind::Utility);
    Runner.SetDesktop(&Screen);
    // The two processes differ in the switch for the interpreter: /c closes the console when the
    // script ends, /k keeps it open.
    for (const int process : {224, 305}) {
        State.Process.ProcessNo = process;
        EXPECT_TRUE(Run({}, RunKind::Play).Finished);
    }
    EXPECT_THAT(Screen.Consoles, ElementsAre("/c " + Temp + "~test.bat", "/k " + Temp + "~test.bat"));
    EXPECT_FALSE(FileExists(ReportPath()));
}

TEST_F(ScriptRunnerTest, ARunThatCannotStartOrEndIsNoSuccess)
{
    // The script jumps back to its own label for ever, so only the time limit ends it, and that
    // has to count as an error.
    Runner.SetTimeLimit(std::chrono::milliseconds(50));
    EXPECT_TRUE(Run({":again", "goto again"}, RunKind::Process).ErrorSeen);

    // No interpreter stands in the temp folder, so from here on a run fails before its script
    // starts.
    State.Folders.CmdDir = Temp;
    EXPECT_TRUE(Run({}, RunKind::Process).ErrorSeen);
    EXPECT_FALSE(Run({}, RunKind::Play).Finished);
    EXPECT_EQ(State.Status.State(), "PROCESS CANCELLED - script interpreter not found");
}

TEST_F(ScriptRunnerTest, StartsOutsideProgramsOrSaysThatItCannot)
{
    const QString tone = Temp + "tone.wav";
    EXPECT_TRUE(Runner.ShellRun(State.Folders.CDPDir, "Synth.exe", {"wave", "1", tone, "44100", "1", "0.1", "440"}));
    // ShellRun returns once the program has started, not when it has finished, so the file has to
    // be waited for.
    EXPECT_TRUE(WaitForFile(tone, 30000));
    EXPECT_FALSE(Runner.ShellRun(Temp, "Absent.exe"));
    EXPECT_THAT(User.Shown, Contains("Failed to execute Absent.exe"));
}

} // namespace
} // namespace kv::test
