/*
 * Runs commands hidden and collects their output while the windows go on repainting. RunCaptured
 * gives a ChildProcess the far end of one pipe for both output and errors, and ReadToEnd drains
 * the near end, taking turns with the Qt event loop. Why the reading ended then decides whether
 * the program is killed and which ERROR line follows its text. StartDetached goes through QProcess
 * instead and waits for nothing.
 */
#include "platform/shell/Shell.h"

#include "platform/files/Paths.h"
#include "platform/text/Text.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>

namespace kv {
namespace {

constexpr int kRepaintMilliseconds = 30;

// After Closed the program is left to end by itself; the other two make RunCaptured kill it.
enum class ReadEnd { Closed, OutOfTime, Stopped };

/// Reads until the far end is closed, the time runs out or the watch wants the run stopped.
ReadEnd ReadToEnd(const Descriptor& pipe, QByteArray& bytes, QDeadlineTimer deadline, RunWatch* watch)
{
    // Only a watch can let anything through; without one, the user's input waits for the end of the run.
    const auto events = watch ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents;
    QDeadlineTimer repaint(kRepaintMilliseconds);
    while (!deadline.hasExpired()) {
        // Waits at most for the rest of the 30 ms slice, so a silent program holds up neither
        // repainting nor the checks of deadline and watch.
        if (pipe.WaitReadable(static_cast<int>(repaint.remainingTime()))) {
            const std::string chunk = pipe.Read();
            if (chunk.empty())
                return ReadEnd::Closed;
            bytes += QByteArray::fromStdString(chunk);
        }
        // Checked after data as well, so that output without a pause does not starve the windows.
        if (repaint.hasExpired()) {
            QCoreApplication::processEvents(events);
            repaint.setRemainingTime(kRepaintMilliseconds);
        }
        // Asked after the events, since handling them is what can bring the user's wish to the
        // watch.
        if (watch && watch->StopWanted())
            return ReadEnd::Stopped;
    }
    return ReadEnd::OutOfTime;
}

} // namespace

// Streams and environment keep their defaults, so the program shares ours unless the caller
// changes them.
Launch LaunchOf(const CommandLine& command, const QString& workingFolder)
{
    Launch launch{.Program = command.Program.toStdString(), .Folder = workingFolder.toStdString()};
    for (const QString& argument : command.Arguments)
        launch.Arguments.push_back(argument.toStdString());
    return launch;
}

CapturedRun RunCaptured(const CommandLine& command, const QString& workingFolder, TimeLimit limit, RunWatch* watch)
{
    const auto notStarted = [&](const std::string& reason) {
        return CapturedRun{"ERROR: Cannot start " + command.Program + ": " + QString::fromStdString(reason) + '\n', 1};
    };
    std::optional<Channel> pipe = OpenPipe();
    if (!pipe)
        return notStarted("too many files are open");
    // The program meets the end of its input at once instead of hanging on a question. The Launch
    // holds bare numbers, so this object must live until the program has started.
    const Descriptor noInput = Descriptor::OpenNull();
    Launch launch = LaunchOf(command, workingFolder);
    // One pipe end for both streams keeps their output in the order written.
    launch.Io = {noInput.Number(), pipe->Far.Number(), pipe->Far.Number()};
    // Ending a run that is stopped or out of time ends whatever its script started too.
    launch.OwnGroup = limit.has_value() || watch;
    // Returns before RunStarted, so the watch gets no RunEnded either.
    if (watch && watch->StopWanted())
        return {"ERROR: The run was stopped before it started.\n", 1, true};
    ChildProcess program(launch);
    if (!program.Failure().empty())
        return notStarted(program.Failure());
    // Our copy of the writing end must go: while it is open, the near end does not report its end
    // and ReadToEnd would go on after the program has finished.
    pipe->Far = Descriptor();

    QByteArray bytes;
    if (watch)
        watch->RunStarted();
    const ReadEnd end = ReadToEnd(pipe->Near, bytes, limit ? QDeadlineTimer(*limit) : QDeadlineTimer::Forever, watch);
    // Getting here takes a limit or a watch, and either one has set OwnGroup, so the kill reaches
    // the children too.
    if (end != ReadEnd::Closed)
        program.Kill();
    const ProcessExit exit = program.Wait();
    if (watch)
        watch->RunEnded();
    // Decoded in one piece, as a chunk may end in the middle of a UTF-8 character.
    CapturedRun run{DecodeText(bytes), exit.Code, end == ReadEnd::Stopped};
    // A program that we killed has a Crash text as well, so our own reasons are tested first.
    if (end == ReadEnd::OutOfTime)
        run.Text += "\nERROR: The run was stopped at its time limit.\n";
    else if (end == ReadEnd::Stopped)
        run.Text += "\nERROR: The run was stopped by the user.\n";
    else if (!exit.Crash.empty())
        run.Text += "\nERROR: " + command.Program + " crashed (" + QString::fromStdString(exit.Crash) + ").\n";
    return run;
}

bool StartDetached(const CommandLine& command, const QString& folder)
{
    const bool absolute = IsAbsolutePath(command.Program);
    // An absolute path is split into its folder and file name; when nothing is found there, PATH
    // is not tried.
    QString program = FindProgram(absolute ? FolderOf(command.Program) : AsFolder(folder),
                                  absolute ? FileNameOnly(command.Program) : command.Program);
    if (program.isEmpty() && !absolute)
        program = FindProgramOnPath(command.Program);
    // A folder that does not exist is not passed on, and the program starts in our current one.
    return !program.isEmpty() &&
           QProcess::startDetached(program, command.Arguments, FolderExists(folder) ? folder : QString());
}

} // namespace kv
