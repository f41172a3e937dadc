#pragma once

#include "platform/command/CommandLine.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/shell/Shell.h"
#include "runengine/runner/RunReport.h"
#include "workspace/state/WorkspaceState.h"

namespace kv {

/// What the main window says while a script runs. Playing and recording always run in a console.
enum class RunKind { Utility, Process, FileInfo, Analysis, UnitConversion, Waveform, Play };

/// The kind that a run really has, given the current process.
RunKind RunKindOfProcess(RunKind asked, int process);

struct HiddenRun {
    ProgressLines Progress = ProgressLines::Keep;
    /// Replace CDPRPT.txt with what is printed.
    bool SaveReport = true;
};

enum class ConsoleEnd { Close, StayOpen };

/// The one runner of all windows. A script is the name of a batch file in `folder`, optionally followed by arguments
/// as on a batch line (see QuoteArgument); it starts in that folder.
class ScriptRunner {
public:
    ScriptRunner(WorkspaceState& state, Dialogs& dialogs);

    /// The main window's run: sets its caption, closes its player, runs hidden or in a console, and sets the flags.
    RunReport RunScript(const QString& folder, const QString& script, RunKind kind);

    /// For windows that show their own texts: leaves the main window, its player and the flags alone.
    RunReport RunHidden(const QString& folder, const QString& script, HiddenRun options = {});
    /// Not waited for. Without a desktop the script runs hidden instead. A failure is left to the caller to tell.
    Outcome RunInConsole(const QString& folder, const QString& script, ConsoleEnd end = ConsoleEnd::Close);

    /// Starts a program, or a batch file in a console, without waiting; tells the user when that fails.
    bool ShellRun(const QString& folder, const QString& program, const QStringList& parameters = {});
    /// The same in silence.
    bool TryShellRun(const QString& folder, const QString& program, const QStringList& parameters = {});
    /// Hands a file or web address to the user's program for it; false when there is none.
    bool ShellOpen(const QUrl& document);

    /// The desktop must outlive its use here.
    void SetDesktop(Desktop* desktop) { m_desktop = desktop; }
    /// For unattended runs: a hidden run that takes longer is stopped and counts as failed.
    void SetTimeLimit(TimeLimit limit) { m_timeLimit = limit; }
    /// What lets the user stop hidden runs; it must outlive its use here.
    void SetRunWatch(RunWatch* watch) { m_watch = watch; }
    /// The user has asked to stop, so what was to follow a run should not start.
    bool StopWanted() const { return m_watch && m_watch->StopWanted(); }

    // The flags of the last RunScript. It never clears FileInfoFinished.
    bool RunFinished = false;
    bool CdpErrorSeen = false;
    bool FileInfoFinished = false;

private:
    void ShowActivity(RunKind kind);
    bool StartMainConsole(const QString& folder, const QString& script);
    QString Interpreter() const;
    CommandLine InterpreterLine(const QString& folder, const QString& script, ConsoleEnd end) const;
    QString ReportPath() const { return m_state.Folders.RunFilesDir() + kReportFileName; }
    void TellFailedStart(const QString& program);

    WorkspaceState& m_state;
    Dialogs& m_dialogs;
    Desktop* m_desktop = nullptr;
    TimeLimit m_timeLimit;
    RunWatch* m_watch = nullptr;
};

} // namespace kv
