#include "platform/shell/Shell.h"

#include "platform/files/Paths.h"
#include "platform/text/Text.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>

namespace kv {
namespace {

constexpr int kRepaintMilliseconds = 30;

/// Reads until the far end is closed; false when the time ran out first.
bool ReadToEnd(const Descriptor& pipe, QByteArray& bytes, QDeadlineTimer deadline)
{
    QDeadlineTimer repaint(kRepaintMilliseconds);
    while (!deadline.hasExpired()) {
        if (pipe.WaitReadable(static_cast<int>(repaint.remainingTime()))) {
            const std::string chunk = pipe.Read();
            if (chunk.empty())
                return true;
            bytes += QByteArray::fromStdString(chunk);
        }
        if (repaint.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            repaint.setRemainingTime(kRepaintMilliseconds);
        }
    }
    return false;
}

} // namespace

Launch LaunchOf(const CommandLine& command, const QString& workingFolder)
{
    Launch launch{.Program = command.Program.toStdString(), .Folder = workingFolder.toStdString()};
    for (const QString& argument : command.Arguments)
        launch.Arguments.push_back(argument.toStdString());
    return launch;
}

CapturedRun RunCaptured(const CommandLine& command, const QString& workingFolder, TimeLimit limit)
{
    const auto notStarted = [&](const std::string& reason) {
        return CapturedRun{"ERROR: Cannot start " + command.Program + ": " + QString::fromStdString(reason) + '\n', 1};
    };
    std::optional<Channel> pipe = OpenPipe();
    if (!pipe)
        return notStarted("too many files are open");
    const Descriptor noInput = Descriptor::OpenNull();
    Launch launch = LaunchOf(command, workingFolder);
    launch.Io = {noInput.Number(), pipe->Far.Number(), pipe->Far.Number()};
    launch.OwnGroup = limit.has_value();
    ChildProcess program(launch);
    if (!program.Failure().empty())
        return notStarted(program.Failure());
    pipe->Far = Descriptor();

    QByteArray bytes;
    const bool inTime = ReadToEnd(pipe->Near, bytes, limit ? QDeadlineTimer(*limit) : QDeadlineTimer::Forever);
    if (!inTime)
        program.Kill();
    const ProcessExit exit = program.Wait();
    CapturedRun run{DecodeText(bytes), exit.Code};
    if (!inTime)
        run.Text += "\nERROR: The run was stopped at its time limit.\n";
    else if (!exit.Crash.empty())
        run.Text += "\nERROR: " + command.Program + " crashed (" + QString::fromStdString(exit.Crash) + ").\n";
    return run;
}

bool StartDetached(const CommandLine& command, const QString& folder)
{
    const bool absolute = IsAbsolutePath(command.Program);
    QString program = FindProgram(absolute ? FolderOf(command.Program) : AsFolder(folder),
                                  absolute ? FileNameOnly(command.Program) : command.Program);
    if (program.isEmpty() && !absolute)
        program = FindProgramOnPath(command.Program);
    return !program.isEmpty() &&
           QProcess::startDetached(program, command.Arguments, FolderExists(folder) ? folder : QString());
}

} // namespace kv
