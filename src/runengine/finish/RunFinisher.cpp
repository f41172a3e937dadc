/*
 * Decides what becomes of a run once it has ended. FinishRun drops a stopped run, turns down an
 * unfinished one and hands a finished one to Deliver, which shows information, keeps the output
 * off the grid or places it in a cell. Placing first passes the output through OutputProblem and
 * the loader, then records the cell and fetches any further outputs. Warnings and the report
 * window draw on FailureCause for a reason that the report does not give. EndRequest resets the
 * request's state and is left to the caller.
 */
#include "runengine/finish/RunFinisher.h"

#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"
#include "runengine/command/CellCommand.h"
#include "workspace/grid/ChannelFiles.h"
#include "workspace/processes/ProcessNumbers.h"
#include "workspace/processes/ProcessSet.h"
#include "workspace/processes/ShortNames.h"
#include "workspace/settings/TempFolderClaim.h"

#include <QStorageInfo>

#include <algorithm>

namespace kv {

namespace {

constexpr auto kFinishedStatus = "* * * *  P R O C E S S I N G   F I N I S H E D  * * * *";
constexpr auto kStoppedStatus = "* * *  PROCESS STOPPED: the grid is as it was before the run  * * *";
constexpr ProcessSet kShowsSpareText{"59, 80-82, 84-86, 146, 2251, 2302-2303"};

// Also serves as a marker: ProblemText and CheckOutputFile compare a problem with this text to
// tell a missing file from a faulty one.
constexpr auto kNotFound = "was not found.";

QString ProblemText(const QString& path, const QString& problem)
{
    return (problem == kNotFound ? "Expected output file \n" : "Output file \n") + path + '\n' + problem;
}

QString NotFoundText(const QString& path)
{
    return ProblemText(path, kNotFound);
}

// The match is case-sensitive, and an empty result means that no line holds the word.
QString FirstErrorLine(const QStringList& report)
{
    for (const QString& line : report) {
        if (line.contains("ERROR"))
            return line.trimmed();
    }
    return {};
}

/// Below this, CDP cannot be expected to write a sound; its own message then speaks only of a file it cannot open.
constexpr qint64 kFullDiskBytes = 1024 * 1024;

} // namespace

// The disk is tested first, so a full disk wins when both causes apply. With 512000 bytes free the
// text says 500 KB, while exactly 1048576 bytes no longer count as full. A crash is explained only
// if the folder's path has a problem as well.
QString CauseOfFailedRun(const QString& tempDir, qint64 bytesFree, const QStringList& report)
{
    if (bytesFree >= 0 && bytesFree < kFullDiskBytes) {
        return "The disk of the temporary folder is full (" + QString::number(bytesFree / 1024) + " KB free):\n" +
               tempDir +
               "\nCDP could not write its output. Free some space, or choose another temporary folder "
               "in the settings (F5).";
    }
    const bool crashed = std::ranges::any_of(report, [](const QString& line) { return line.contains(" crashed ("); });
    if (const QString problem = TempFolderProblem(tempDir); crashed && !problem.isEmpty())
        return "A CDP program crashed, which the length of the temporary folder's path makes it do.\n" + problem;
    return {};
}

namespace {

// One file whose name begins with the output's name is enough: take1.wav stands for take.wav.
bool SeriesExists(const QString& base)
{
    return std::ranges::any_of(FileNamesIn(FolderOf(base)),
                               [&](const QString& name) { return name.startsWith(NameWithoutExt(base)); });
}

} // namespace

bool RunFinisher::FinishRun(const ProcessRun& run, const RunReport& report)
{
    WorkspaceState& state = m_use.State;
    const int process = run.Process();
    QString output = run.Written.OutFile.trimmed();
    // A bare name means the temporary folder; the checks that follow need the whole path.
    if (!output.isEmpty() && FolderOf(output).isEmpty())
        output.prepend(state.Folders.TempDir);
    // The report window shows this run's report, never one of an earlier run beside it.
    m_use.Report.LoadReport();

    if (report.Stopped)
        return DropStoppedRun(run, output);
    // The run counts as failed even if its output exists; the warning is given only for a missing
    // one.
    if (!report.Finished) {
        if (!output.isEmpty() && !FileExists(output))
            m_use.User.Warn(WithCause(NotFoundText(output)), kMainPlace);
        return false;
    }

    state.Status.State = kFinishedStatus;
    state.Process.ProcessNo = process;
    state.Process.ProcessMode = run.Mode();
    // An error does not end the run here, because Deliver weighs it by the kind of output.
    if (report.ErrorSeen)
        ShowRunError();
    // From here on the output is the copy meant for the source cell; an empty answer ends the run
    // without a result.
    if (process == process::Record) {
        output = m_use.Utilities.RecordedFileToSource(output);
        if (output.isEmpty())
            return false;
    }

    const bool done = Deliver(run, output, report.ErrorSeen);
    // Reset before the result is tested, so that it also happens after a failed delivery.
    state.Status.Caption = kCaptionBase;
    if (!done)
        return false;

    m_use.Scope.ForceWholeFile(process);
    MakeSoundOfAnalysis();
    if (kShowsSpareText.Contains(process))
        m_use.Report.ShowSpareFile();
    // A file for the viewer is never played, and neither is the result of a run in place.
    if (WritesViewerFile(process))
        emit ViewerRequested(output);
    else if (!state.Process.RunInPlace && state.Options.Autoplay() && FileExists(output))
        emit state.Player.Play();
    return true;
}

bool RunFinisher::DropStoppedRun(const ProcessRun& run, const QString& output)
{
    // What the program wrote before it was stopped is no result, and the grid stays as it was before the run.
    WorkspaceState& state = m_use.State;
    // A run in place keeps its file and its patch lines. Otherwise the file goes only if it lies
    // in the temporary folder under a name with a leading "~", and the patch lines only if the run
    // was to fill a cell.
    if (!state.Process.RunInPlace) {
        if (IsSameFile(FolderOf(output), state.Folders.TempDir) && FileNameOnly(output).startsWith('~'))
            EraseFile(output);
        if (run.Output >= OutputKind::NextCell)
            m_use.PatchMemo.RemovePatchScriptLines(CellName(run.OutputCell));
    }
    state.Speech.SpeakText("Process stopped");
    state.Status.State = kStoppedStatus;
    state.Status.Caption = kCaptionBase;
    return false;
}

bool RunFinisher::Deliver(const ProcessRun& run, const QString& output, bool errorSeen)
{
    // The two kinds that fill cells leave the switch for PlaceInCell; the others are settled here.
    switch (run.Output) {
    case OutputKind::None:
        ShowInformation();
        return !errorSeen;
    case OutputKind::OffGrid:
        return KeepOffGrid(output);
    case OutputKind::SeveralOffGrid:
        if (!errorSeen && SeriesExists(output))
            return true;
        ShowRunError();
        WarnOfMissingOutput(output);
        return false;
    case OutputKind::NextCell:
    case OutputKind::SeveralOnGrid:
        break;
    }
    return PlaceInCell(run, output, errorSeen);
}

void RunFinisher::ShowInformation()
{
    UndoSegmentCut();
    if (m_use.Report.LoadReport()) {
        m_use.Report.ShowReportWindow();
        m_use.State.Status.State = "* * * * *  I N F O R M A T I O N  * * * * *";
    }
}

bool RunFinisher::KeepOffGrid(const QString& output)
{
    // Has to come before OutputToSpareFile, which sets UseSpareFile: while that is set, Undoer
    // refuses to undo.
    UndoSegmentCut();
    if (FileSize(output) == 0) {
        ShowRunError();
        WarnOfMissingOutput(output);
        return false;
    }
    OutputToSpareFile(output);
    return true;
}

void RunFinisher::OutputToSpareFile(const QString& path)
{
    if (!FileExists(path))
        return;
    PanelState& panels = m_use.State.Panels;
    panels.SpareFile = path;
    panels.UseSpareFile = true;
    panels.Showing = SidePanel::Spare;
    m_use.Report.ShowTextFile(path);
    m_use.State.Speech.SpeakText("Output sent to SPARE FILE.");
    m_use.State.Status.State = "Output has been sent to SPARE FILE slot.";
}

// On failure, a cell that was run in place stays and keeps the report lines as its failure,
// whereas the patch lines written for a new cell are taken out again.
bool RunFinisher::PlaceInCell(const ProcessRun& run, const QString& output, bool errorSeen)
{
    const bool placed = errorSeen ? RefuseOutputOfError(output) : CheckOutputFile(output, run.Process());
    if (!placed) {
        if (m_use.State.Process.RunInPlace)
            m_use.Grid.SetFailure(m_use.Grid.Current(), m_use.Report.Lines());
        else
            m_use.PatchMemo.RemovePatchScriptLines(CellName(run.OutputCell));
        return false;
    }
    m_use.Grid.ClearFailure(m_use.Grid.Current());

    // PlaceMultipleOutputs copies the first cell's record into the cells below, so the run has to
    // be recorded before it.
    m_use.Recorder.RecordRun(run);
    if (run.Output == OutputKind::SeveralOnGrid) {
        // Extracted channels are labelled by the tokens of the command, since they need not run 1,
        // 2, 3; other outputs pass an empty list and are simply counted.
        const bool numbered = run.Process() == process::ExtractChannels;
        m_use.Further.PlaceMultipleOutputs(run.Process(), m_use.Grid.Current(),
                                           numbered ? run.Written.Tokens : QStringList());
    }
    // A form without markers leaves the present ones as they are.
    if (!run.Form.Markers.isEmpty())
        m_use.Markers.Adopt(run.Form.Markers);
    // Undoer builds its menu text from this name.
    m_use.State.Patch.UndoName = ProcessShortName(m_use.State.Folders.BatDir, run.Process());
    m_use.State.Status.State = kFinishedStatus;
    m_use.Display.ShowCellStatus(CellStatus::Current);
    return true;
}

bool RunFinisher::FinishEnvelopeEdit(const ProcessRun& run)
{
    if (!CheckOutputFile(run.Written.OutFile, process::EditEnvelope))
        return false;
    m_use.Recorder.StoreCommandInCell(run);
    m_use.State.Status.State = kFinishedStatus;
    return true;
}

// True only when no problem is found and the loader accepts the file. A faulty file is erased
// before the warning, provided EraseLeftOver's conditions hold.
bool RunFinisher::CheckOutputFile(const QString& path, int process)
{
    const QString problem = OutputProblem(path);
    if (problem.isEmpty())
        return m_use.Loader.LoadFile(LoadKind::CellOutput, path);

    EraseLeftOver(path);
    m_use.User.Warn(WithCause(ProblemText(path, problem)), kMainPlace);
    // An edited envelope comes from the parameter page, so the report window is not opened for it.
    if (process != process::EditEnvelope)
        ShowRunError();
    if (problem == kNotFound)
        WarnOfMissingOutput(path);
    else
        m_use.State.Status.State = "WARNING: Output file " + path + ' ' + problem;
    return false;
}

// A program that printed an error or crashed may have written only part of its output, whatever the file looks like.
bool RunFinisher::RefuseOutputOfError(const QString& path)
{
    // A missing, empty or damaged file gets CheckOutputFile's more exact message. The 0 merely
    // stands for "not an envelope edit", so the report is shown too.
    if (!OutputProblem(path).isEmpty())
        return CheckOutputFile(path, 0);
    EraseLeftOver(path);
    const QString error = FirstErrorLine(m_use.Report.Lines());
    m_use.User.Warn("The program reported an error, so its output\n" + path + "\nwas not placed." +
                        (error.isEmpty() ? QString() : "\n\n" + error),
                    kMainPlace);
    m_use.State.Status.State = "WARNING: The program reported an error; output " + path + " not placed.";
    return false;
}

// The tests build on each other: existence, then size, then content. A file of a type that is not
// binary passes once it holds anything, and only binary ones are queried.
QString RunFinisher::OutputProblem(const QString& path)
{
    if (!FileExists(path))
        return kNotFound;
    if (FileSize(path) == 0)
        return "is empty: the program wrote nothing into it.";
    if (!IsBinaryType(FileTypeOf(path)))
        return {};
    const FileInfoAnswer answer = m_use.Query.Query(path);
    // Either figure is enough: no samples but 2.5 seconds passes, while zero for both is refused.
    if (answer.Info)
        return answer.Info->SampleCount > 0 || answer.Info->Seconds() > 0 ? QString()
                                                                          : "holds no sound: it has no samples.";
    // No information without a refusal proves nothing against the file, so it passes.
    return answer.Refused ? "cannot be read: it is damaged, or its program stopped before it had written it whole."
                          : QString();
}

/// What a failed program leaves behind would be taken for a result by the next run.
void RunFinisher::EraseLeftOver(const QString& path)
{
    if (IsSameFile(FolderOf(path), m_use.State.Folders.TempDir) && FileNameOnly(path).startsWith('~'))
        EraseFile(path);
}

// Without a loaded report the cause is shown alone; with neither of them no window opens.
void RunFinisher::ShowRunError()
{
    const bool loaded = m_use.Report.LoadReport();
    const QString cause = FailureCause();
    if (!cause.isEmpty())
        m_use.Report.ShowLines((loaded ? m_use.Report.Lines() : QStringList()) + QStringList{"", cause});
    else if (loaded)
        m_use.Report.ShowReportWindow();
}

QString RunFinisher::WithCause(const QString& message) const
{
    const QString cause = FailureCause();
    return cause.isEmpty() ? message : message + "\n\n" + cause;
}

// Reads the report file itself, so it does not depend on an earlier LoadReport. An unreadable disk
// gives -1, meaning unknown, because 0 would be taken for a full disk.
QString RunFinisher::FailureCause() const
{
    const QString& temp = m_use.State.Folders.TempDir;
    const QStorageInfo disk(temp);
    const QStringList report = LinesOf(m_use.State.Folders.RunFilesDir() + kReportFileName);
    return CauseOfFailedRun(temp, disk.isValid() ? disk.bytesAvailable() : -1, report);
}

void RunFinisher::WarnOfMissingOutput(const QString& path)
{
    m_use.State.Status.State = "WARNING: Output file " + path + " not found.";
}

/// A cell that was cut only to be reported on is not left on the grid.
void RunFinisher::UndoSegmentCut()
{
    // Both conditions are needed, or an ordinary cell that happens to be current would be undone.
    if (m_use.State.Patch.UseSelection() && m_use.Grid.Text(m_use.Grid.Current()) == "Segcut")
        m_use.Undo.UndoLastProcess();
}

void RunFinisher::MakeSoundOfAnalysis()
{
    const CellPos cell = m_use.Grid.Current();
    const QString file = m_use.Grid.Cell(cell).OutFile;
    // A .wav of the same name, the channel part left out, counts as the sound already made and is
    // not made again.
    if (m_use.State.Options.AutoFFT() && FileTypeOf(file) == FileType::Analysis &&
        !FileExists(PathWithoutChannel(file) + ".wav"))
        m_use.Convert.SynthesizeAnalysis(cell);
}

// Puts the switches back to their defaults and erases the inputs list, so that the next request
// does not start with what this one left.
void RunFinisher::EndRequest()
{
    ProcessState& process = m_use.State.Process;
    ClearCommandRecord(process);
    process.Input2Length.clear();
    process.OutputsToGrid = true;
    process.SelectionToEnd = false;
    EraseFile(m_use.State.Folders.TempDir + kInputsListName);
    m_use.State.Status.Caption = kCaptionBase;
}

} // namespace kv
