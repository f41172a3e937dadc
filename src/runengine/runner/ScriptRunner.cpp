/*
 * Starts batch scripts through the command interpreter, either hidden with the output captured and
 * judged, or in a console of their own. RunScript is the main path: it settles the kind of run,
 * shows the activity, clears the old report and then picks one of the two ways. The results are
 * also kept in members. Programs and documents are started through the shell methods, which come
 * back to the console path for batch files.
 */
#include "runengine/runner/ScriptRunner.h"

#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"
#include "workspace/processes/ProcessSet.h"

namespace kv {
namespace {

constexpr ProcessSet kInformationProcesses{"76-82, 86, 100, 138, 174, 223-234, 307, 309, 451, 452, 1381, 2232-2236, "
                                           "2242-2246, 2251, 2252, 3072-3076"};
constexpr ProcessSet kUnitConversions{"236, 2361, 2362"};
constexpr ProcessSet kWaveformGenerators{"237-239, 2371-2374, 2381, 2391-2398, 2762, 3500"};
constexpr ProcessSet kConsoleStaysOpen{"300, 305"};

const QString kInterpreterName = QStringLiteral("CMD.EXE");

// A null Text leaves the window caption as it is.
struct Activity {
    const char* Text;
    bool InStatusBar;
};

Activity ActivityOf(RunKind kind)
{
    switch (kind) {
    case RunKind::Process:
        return {"  PROCESSING FILE...", false};
    case RunKind::FileInfo:
        return {"  GETTING FILE INFO...", false};
    case RunKind::Analysis:
        return {"  ANALYSIS / SYNTHESIS...", true};
    case RunKind::UnitConversion:
        return {"  CONVERTING UNIT...", true};
    case RunKind::Waveform:
        return {"  GENERATING WAVEFORM...", true};
    case RunKind::Play:
        return {"  PLAYING FILE...", false};
    case RunKind::Utility:
        break;
    }
    return {nullptr, false};
}

} // namespace

// Unless the caller asked for one of the fixed kinds, the process number decides: Process asked
// with process 236 becomes UnitConversion. RunScript depends on this, as it blanks progress lines
// only for the kind Process.
RunKind RunKindOfProcess(RunKind asked, int process)
{
    // A console run stays one whatever process came before it, or playing would hold the window.
    if (asked == RunKind::Utility || asked == RunKind::FileInfo || asked == RunKind::Play)
        return asked;
    if (kInformationProcesses.Contains(process))
        return RunKind::FileInfo;
    if (kUnitConversions.Contains(process))
        return RunKind::UnitConversion;
    return kWaveformGenerators.Contains(process) ? RunKind::Waveform : asked;
}

ScriptRunner::ScriptRunner(WorkspaceState& state, Dialogs& dialogs) : m_state(state), m_dialogs(dialogs) {}

RunReport ScriptRunner::RunScript(const QString& folder, const QString& script, RunKind kind)
{
    if (folder.isEmpty()) {
        m_state.Status.State = "PROCESS NOT RUN";
        return {};
    }
    RunFinished = false;
    kind = RunKindOfProcess(kind, m_state.Process.ProcessNo);
    ShowActivity(kind);
    // Removed before the start, so that an old report cannot be taken for this run's.
    EraseFile(ReportPath());
    emit m_state.Player.ClosePlayer();

    // A console run is not captured, so Finished tells only that it started, and the members for
    // errors and file info are left alone.
    if (kind == RunKind::Play || m_state.Options.Batchrun()) {
        RunFinished = StartMainConsole(folder, script);
        return {.Finished = RunFinished};
    }
    const RunReport report =
        RunHidden(folder, script, {.Progress = kind == RunKind::Process ? ProgressLines::Blank : ProgressLines::Keep});
    RunFinished = report.Finished;
    CdpErrorSeen = report.ErrorSeen;
    // Accumulates: a later run without the mark does not clear it.
    FileInfoFinished |= report.FileInfoFinished;
    return report;
}

// Finished can become true without the finish mark, once the report has been saved. With
// SaveReport off, the folder and the file are not touched.
RunReport ScriptRunner::RunHidden(const QString& folder, const QString& script, HiddenRun options)
{
    const CapturedRun run =
        RunCaptured(InterpreterLine(folder, script, ConsoleEnd::Close), folder, m_timeLimit, m_watch);
    RunReport report = JudgeOutput(run.Text, options.Progress);
    report.ExitCode = run.ExitCode;
    report.Stopped = run.Stopped;
    if (options.SaveReport && EnsureFolder(m_state.Folders.RunFilesDir()) &&
        WriteScratchLines(ReportPath(), report.Lines))
        report.Finished = true;
    return report;
}

// Without a desktop the script runs hidden and its report is dropped, so success here says nothing
// about how the script ended.
Outcome ScriptRunner::RunInConsole(const QString& folder, const QString& script, ConsoleEnd end)
{
    if (m_desktop)
        return m_desktop->OpenConsole(InterpreterLine(folder, script, end), folder);
    RunHidden(folder, script, {.SaveReport = false});
    return Outcome::Success();
}

// Differs from TryShellRun only in telling the user about a failed start.
bool ScriptRunner::ShellRun(const QString& folder, const QString& program, const QStringList& parameters)
{
    const bool started = TryShellRun(folder, program, parameters);
    if (!started)
        TellFailedStart(program);
    return started;
}

bool ScriptRunner::TryShellRun(const QString& folder, const QString& program, const QStringList& parameters)
{
    if (LowerExtensionOf(program) != ".bat")
        return m_desktop ? m_desktop->StartProgram({program, parameters}, folder)
                         : StartDetached({program, parameters}, folder);
    const QString path = ResolveStoredPath(program, AsFolder(folder));
    // Only the file name goes into the script text, because InterpreterLine puts the folder in
    // front again. No text or no such file means that nothing is started.
    const std::optional<QString> script = CommandLine{FileNameOnly(path), parameters}.BatchText();
    return script && FileExists(path) && RunInConsole(FolderOf(path), *script);
}

bool ScriptRunner::ShellOpen(const QUrl& document)
{
    return m_desktop && m_desktop->OpenDocument(document);
}

void ScriptRunner::ShowActivity(RunKind kind)
{
    const Activity activity = ActivityOf(kind);
    if (activity.Text)
        m_state.Status.Caption = kCaptionBase + activity.Text;
    if (activity.InStatusBar)
        m_state.Status.State = activity.Text;
}

// Refuses to start when the interpreter is not found in its folder, whereas InterpreterLine would
// fall back to the bare name.
bool ScriptRunner::StartMainConsole(const QString& folder, const QString& script)
{
    if (Interpreter().isEmpty()) {
        m_state.Speech.SpeakText("Message: The script interpreter was not found. Cannot run process.");
        m_dialogs.Note("The script interpreter (cmd) was not found in " + m_state.Folders.CmdDir +
                       ".\nCannot run process. Reinstalling Kelvarinote puts it back.");
        m_state.Status.State = "PROCESS CANCELLED - script interpreter not found";
        return false;
    }
    const bool staysOpen = kConsoleStaysOpen.Contains(m_state.Process.ProcessNo);
    if (!RunInConsole(folder, script, staysOpen ? ConsoleEnd::StayOpen : ConsoleEnd::Close)) {
        TellFailedStart(kInterpreterName);
        return false;
    }
    if (m_state.Options.Batchrun())
        m_dialogs.Note("Running via Console");
    return true;
}

QString ScriptRunner::Interpreter() const
{
    return FindProgram(m_state.Folders.CmdDir, kInterpreterName.toLower());
}

CommandLine ScriptRunner::InterpreterLine(const QString& folder, const QString& script, ConsoleEnd end) const
{
    const CommandLine line = CommandLine::FromBatchText(script);
    const QString interpreter = Interpreter();
    return {interpreter.isEmpty() ? kInterpreterName : interpreter,
            QStringList{end == ConsoleEnd::StayOpen ? "/k" : "/c", folder + line.Program} + line.Arguments};
}

void ScriptRunner::TellFailedStart(const QString& program)
{
    m_state.Speech.SpeakText("Error: Failed to execute " + program);
    m_dialogs.Error("Failed to execute " + program);
}

} // namespace kv
