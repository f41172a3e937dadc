#pragma once

#include "platform/command/CommandLine.h"
#include "platform/files/Outcome.h"
#include "platform/process/ChildProcess.h"

#include <QString>
#include <QUrl>

#include <chrono>
#include <optional>

namespace kv {

using TimeLimit = std::optional<std::chrono::milliseconds>;

struct CapturedRun {
    /// Both output streams in the order written. An ERROR line is added when the program could not be started,
    /// crashed, ran out of time or was stopped.
    QString Text;
    int ExitCode = 0;
    /// The user stopped it.
    bool Stopped = false;
};

/// Lets the user stop a hidden run. While one goes on, the user's input is let through to it, which lets through
/// only what stops the run.
class RunWatch {
public:
    virtual ~RunWatch() = default;

    virtual void RunStarted() = 0;
    /// Asked again and again while the program runs; once true, it is ended with all that it started.
    virtual bool StopWanted() = 0;
    virtual void RunEnded() = 0;
};

/// Runs a program hidden, with no input, and returns when it has ended. Meanwhile windows repaint, but the user's
/// input is held back, except for what a watch lets through.
CapturedRun RunCaptured(const CommandLine& command, const QString& workingFolder, TimeLimit limit = {},
                        RunWatch* watch = nullptr);

/// Starts a program that is not waited for and outlives us. It is looked for in the folder, then on the user's PATH.
bool StartDetached(const CommandLine& command, const QString& folder);

Launch LaunchOf(const CommandLine& command, const QString& workingFolder);

/// What only a program with windows can do.
class Desktop {
public:
    virtual ~Desktop() = default;

    /// Runs a program in a console window of its own and returns at once.
    virtual Outcome OpenConsole(const CommandLine& command, const QString& workingFolder) = 0;
    /// Hands a file or web address to the user's program for it.
    virtual bool OpenDocument(const QUrl& document) = 0;
    /// Starts a program of the user's, as StartDetached does.
    virtual bool StartProgram(const CommandLine& command, const QString& folder)
    {
        return StartDetached(command, folder);
    }
};

} // namespace kv
