/*
 * Turns the current command record into scripts and then runs them. PrepareScript gathers the
 * record, the input, the selection and the panel settings into one ScriptRequest, has the writer
 * produce the scripts, and returns a ProcessRun that Run accepts. Run finds the run script by its
 * fixed name in the temporary folder, so PrepareScript has to succeed first. ScriptCell must
 * already hold its options by then, because they are copied into the request there.
 */
#include "runengine/launch/RunLauncher.h"

#include "platform/files/Paths.h"
#include "runengine/command/CellCommand.h"
#include "runengine/request/CellInputs.h"
#include "workspace/processes/ProcessNumbers.h"
#include "workspace/processes/ProcessSet.h"
#include "workspace/processes/ShortNames.h"

namespace kv {

namespace {

QString SampleListingName(const GridModel& grid)
{
    // The listing lies beside the saved copy while that still exists. Otherwise it follows the
    // cell's own file, which is InFile for a source cell and OutFile for any other.
    const TCellRec& cell = grid.Cell(grid.Selected());
    if (FileExists(cell.SavedAs))
        return WithExtension(cell.SavedAs, ".txt");
    return WithExtension(grid.Selected().IsSource() ? cell.InFile : cell.OutFile, ".txt");
}

} // namespace

QString TextOutputFileName(int process, const Folders& folders, const GridModel& grid)
{
    switch (process) {
    case process::SpectralPeaks:
        return folders.UserDir + "peaksfile.txt";
    case process::PrintSamples:
        return SampleListingName(grid);
    case process::ListLevels:
        return folders.TempDir + "~maxirpt.txt";
    case process::FindStart:
        return folders.TempDir + "~start.txt";
    case process::FeatureAnalysis:
        return folders.UserDir + "fturanal.txt";
    case process::SpectrumFormat:
        return folders.UserDir + "spectfmt.txt";
    default:
        return {};
    }
}

void RunLauncher::AnnounceRun(int process) const
{
    Watched<QString>& status = m_use.State.Status.State;
    if (process == process::Play)
        status = "*** PLAYING SOUND FILE (CTRL+C TO STOP) ***";
    else if (process == process::PlaySpectrum)
        status = "*** PLAYING SPECTRAL FILE (CTRL+C TO STOP) ***";
    else
        status =
            "RUNNING PROCESS: " + ProcessShortName(m_use.State.Folders.BatDir, process).toUpper() + " - PLEASE WAIT...";
}

std::optional<ProcessRun> RunLauncher::PrepareScript(const ProcessInput& input, int channelSetCount)
{
    const ProcessState& state = m_use.State.Process;
    const int process = state.CmdRec.ProgId;
    const ProcessFileTypes types = GetProcessFileTypes(process, state.CmdRec.Mode);

    ProcessRun run;
    // The kind of output is settled first, because both the choice of the cell and the tests
    // further down depend on it.
    run.Output = OutputKindOfProcess(process, types.OutType, state.OutputsToGrid);
    run.OutputCell = NextCell(m_use.Grid, process, run.Output, state.RunInPlace);

    ScriptRequest& request = run.Script;
    // The record is copied, so the cell name, spare file and shortened output name set below
    // belong to this request and leave the current command record as it was.
    request.Request = state.CmdRec;
    request.Request.CellName = input.CellName;
    request.Request.SpareFile = SpareFileFor(process);
    if (run.Output == OutputKind::SeveralOffGrid)
        request.Request.OutFile = PathWithoutExt(state.CmdRec.OutFile);
    // This relies on the order of OutputKind: NextCell and the kinds declared after it name an
    // output cell, those before it do not.
    if (run.Output >= OutputKind::NextCell)
        request.OutputCell = CellName(run.OutputCell);
    request.ExtraRequests = state.ExtraCmdRecs;
    request.ChannelSetCount = channelSetCount;
    request.InFileKind = types.InType;
    request.Infile2Kind = types.In2Type();
    request.OutFileKind = types.OutType;
    request.BalanceOption = state.CmdRec.Balance == "B";
    request.RecordInPatch = state.OutputsToGrid;
    request.InChansSetting = PatchInChans(m_use.Grid, input.CellName, input.Channels);
    // Both helpers read the process number from the request, so they can only follow the copying
    // of the record above.
    ApplySelection(request, input);
    ApplyScriptCell(request);

    const std::optional<ScriptResult> written = m_use.Writer.BuildCellScript(request);
    if (!written) {
        // The user has been told why; the status must not go on saying that it runs.
        m_use.State.Status.State = "PROCESS NOT RUN";
        return std::nullopt;
    }
    run.Written = *written;
    return run;
}

RunReport RunLauncher::Run(const ProcessRun& run)
{
    const QString& folder = m_use.State.Folders.TempDir;
    // Without the script the user gets a message and the caller a default RunReport.
    if (!FileExists(folder + kRunScript)) {
        m_use.User.Note("ERROR: Missing script: " + kRunScript);
        return {};
    }
    // Recording and the two playing processes run as RunKind::Play, and all others as
    // RunKind::Process.
    const bool inConsole = IsOneOf(run.Process(), {process::Record, process::Play, process::PlaySpectrum});
    return m_use.Runner.RunScript(folder, kRunScript, inConsole ? RunKind::Play : RunKind::Process);
}

// Puts the selected time span into the request, if one applies. A run in place looks only at the
// span stored for the input cell, and only when the current cell is marked as a segment. Any other
// run needs the selection switched on and a process that takes one, or OverwriteSilence.
void RunLauncher::ApplySelection(ScriptRequest& request, const ProcessInput& input)
{
    WorkspaceState& state = m_use.State;
    const int process = request.Request.ProgId;
    const QString length = m_use.Grid.Cell(input.Cell).Length;

    if (state.Process.RunInPlace) {
        if (m_use.Grid.Cell(m_use.Grid.Current()).Segment) {
            const TimeSpan span = m_use.Scope.StoredSpan(input.Cell);
            // The switch is turned on to agree with the stored span, whatever the user had set
            // before.
            state.Patch.UseSelection = true;
            request.SetSelection(span.Start, span.End, length);
        }
    } else if (state.Patch.UseSelection() &&
               (m_use.Scope.ProcessTakesSelection(process) || process == process::OverwriteSilence)) {
        // The input keeps the span, because that is where a later run of the patch looks for it.
        const TimeSpan span = m_use.Scope.Span(input.Cell);
        request.SetSelection(span.Start, span.End, length);
        // SegStart and SegEnd are stored as they stand in the request, so this has to follow
        // SetSelection. An input that is itself a cut selection stores nothing.
        if (!input.IsSelectionCut())
            m_use.Scope.StoreSpan(m_use.Grid.CellOfName(input.CellName), {request.SegStart, request.SegEnd});
    }
    // Reached on every path, so a run without a selection also replaces what the run before it
    // left here.
    state.Process.SelectionToEnd = request.SegEndsAtFileEnd;
}

void RunLauncher::ApplyScriptCell(ScriptRequest& request) const
{
    const bool paulstretch = request.Request.ProgId == process::Paulstretch;
    if (request.Request.ProgId == process::PatchCell)
        request.SubPatchName = request.Request.Params;
    // Paulstretch has fixed values for both settings and ignores what ScriptCell says about them.
    // The extra inputs come from ScriptCell for every process.
    request.CsoundUsesCsd = paulstretch || ScriptCell.CsoundUsesCsd;
    request.CsoundInput = paulstretch ? QString("~csin.wav") : ScriptCell.CsoundInput;
    request.CsoundExtraInputs = ScriptCell.CsoundExtraInputs;
}

QString RunLauncher::SpareFileFor(int process) const
{
    // The spare file counts only when the panel asks for it, the process allows it and it exists
    // on disk. If one of these fails, the name is empty and no message appears.
    const PanelState& panels = m_use.State.Panels;
    const bool used = panels.UseSpareFile() && SpareFileAllowed(process) && FileExists(panels.SpareFile());
    return used ? panels.SpareFile() : QString();
}

} // namespace kv
