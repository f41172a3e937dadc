/*
 * Takes a process from its window to its finished result. The window's answer is written into the
 * shared process state, and what follows reads the process from there, not from the request.
 * Processes that only set defaults end at that point, an envelope edit goes straight to the
 * finisher, and the others have a script prepared, run and finished. An accepted preview can take
 * the place of the run. Cancelling the window leaves the process state's command record as the
 * preparation left it.
 */
#include "runengine/roads/FormRoad.h"

#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"
#include "runengine/request/CellInputs.h"
#include "runengine/roads/MixInputs.h"
#include "workspace/grid/ChannelFiles.h"
#include "workspace/processes/ProcessNumbers.h"
#include "workspace/processes/ProcessSet.h"

#include <algorithm>

namespace kv {

namespace {

const QString kRenameScript = QStringLiteral("~rename.bat");

/// Besides the processes whose output stays off the grid.
constexpr ProcessSet kNamesItsOutput{"305, 2851"};

} // namespace

// The output cell is settled before the window opens, because the window, the cancel path and the
// envelope edit all need it. It therefore follows the process that was asked for, even if the page
// switches to another.
bool FormRoad::RunProcessWithForm(int process, int mode, EditorKind editor, const ProcessInput& input)
{
    WorkspaceState& state = m_use.State;
    const OutputKind output =
        OutputKindOfProcess(process, GetProcessFileTypes(process, mode).OutType, state.Process.OutputsToGrid);
    const CellPos outputCell = NextCell(m_use.Grid, process, output, state.Process.RunInPlace);

    emit state.Player.ClosePlayer();
    FormSetup setup = m_use.Preparer.PrepareInput(process, mode, input);
    const FormResult result = ShowWindow(editor, setup, input, outputCell);
    if (result.Cancelled()) {
        CancelProcess(process, outputCell);
        return false;
    }

    // Taken only after the window has closed, so the busy state covers the run and not the time
    // the user spends in the window.
    const auto busy = state.Status.BusyForNow();
    TakeFormCommand(result, editor, input);
    switch (state.Process.ProcessNo) {
    case process::EnvelopeDefaults:
        ApplyEnvelopeOptions(result.EnvelopeDefaults);
        return true;
    case process::PitchDefaults:
        ApplyPitchOptions(result.PitchDefaults);
        return true;
    case process::EditEnvelope:
        return FinishEnvelopeEdit(outputCell);
    case process::Paulstretch:
        // Goes out before RunCommand, so that a directly connected receiver has written its script
        // by the time the command is prepared and run.
        emit PaulstretchRendered(setup.InfileLength, outputCell);
        break;
    }
    return RunCommand(result, editor, input);
}

// Preparation of the parameter page has to precede the announcement and the window, since the page
// reads the completed setup. If the host for the editor is absent, no window opens and the result
// stays as constructed.
FormResult FormRoad::ShowWindow(EditorKind editor, FormSetup& setup, const ProcessInput& input, CellPos outputCell)
{
    const RunHosts& hosts = m_use.Hosts;
    if (IsParameterForm(editor))
        m_use.Preparer.SetupProcessForm(setup, input, outputCell);
    m_use.Launcher.AnnounceRun(setup.ProcessNo);

    FormResult result;
    if (IsParameterForm(editor) && hosts.Form) {
        result = hosts.Form->ShowProcessForm(setup);
    } else if (editor == EditorKind::MixEditor && hosts.MixEditor) {
        result.FormCommand = ShowMixEditor(setup, outputCell);
    } else if (editor == EditorKind::BandEditor && hosts.BandEditor) {
        const BandResult band = hosts.BandEditor->ShowBandEditor();
        result.FormCommand = band.ComStr;
        // Set after the command has been copied, as the copy would overwrite it.
        result.FormCommand.ProcessNo = process::Bands;
        result.KeepCopyAs = band.KeepCopyAs;
    }
    return result;
}

// The list file lives only while the window is open: it is written first, and a failure to write
// it is reported and gives an empty command. A remix passes no input to the list, so only the
// secondary inputs appear there, and the editor gets the first channel's name as Infile.
ComStrRec FormRoad::ShowMixEditor(const FormSetup& setup, CellPos outputCell)
{
    const QString& temp = m_use.State.Folders.TempDir;
    const bool remix = setup.ProcessNo == process::RemixToStereo;
    if (!m_use.User.Check(WriteMixInputList(m_use.Grid, temp, remix ? QString() : setup.Infile), kMainPlace))
        return {};

    const MixResult result = m_use.Hosts.MixEditor->ShowMixEditor({
        .ProcessNo = setup.ProcessNo,
        .ProcessName = setup.FunctionName,
        .Infile = remix ? FirstChannelName(setup.Infile) : setup.Infile,
        .CellFile = CellFileBase(outputCell),
        .ReEditMode = m_use.State.Process.RunInPlace,
    });
    EraseFile(temp + kMixInputList);
    m_use.Loader.MixfileName = result.MixfileName;
    return result.ComStr;
}

void FormRoad::TakeFormCommand(const FormResult& result, EditorKind editor, const ProcessInput& input)
{
    // The page may have been switched to a sibling process or another mode, so nothing of the request is assumed.
    ProcessState& state = m_use.State.Process;
    const ComStrRec& command = result.FormCommand;
    const int process = command.ProcessNo;
    const ProcessFileTypes types = GetProcessFileTypes(process, command.Mode);
    state.ProcessNo = process;
    // The page can turn grid output off but not on: the flag stays true only if both sides agree.
    state.OutputsToGrid = state.OutputsToGrid && result.OutputsToGrid;

    CDPStrRec& record = state.CmdRec;
    // The new record is built completely before it is assigned, so Infile2 on the right still
    // reads the old one. Fields not named here go back to their defaults, which is why OutFile is
    // filled in further down.
    record = {
        .CellName = input.CellName,
        .ProgId = process,
        .Mode = command.Mode,
        .CommandCount = std::min(result.ParamSetCount(), kMaxParamSets),
        .Program = command.Program,
        .Params = command.Params,
        .Flags = command.Flags,
        .Infile2 = IsParameterForm(editor) ? record.Infile2 : QString(),
        .InChannels = input.Channels,
        .OutChannels = command.OutChannels > 0
                           ? command.OutChannels
                           : OutputChannelsOfProcess(process, command.Mode, input.Channels, types.Channels),
        .Balance = result.BalanceOutput ? "B" : "",
    };
    // The first parameter set sits in the record itself, so a CommandCount of 3 copies two extras,
    // at indexes 0 and 1. Entries beyond that keep what an earlier run left; CommandCount tells
    // how many are valid.
    for (int i = 0; i + 1 < record.CommandCount; ++i) {
        const ComStrRec& extra = result.ExtraCommands[i];
        state.ExtraCmdRecs.at(std::size_t(i)) = {
            .ProgId = extra.ProcessNo, .Program = extra.Program, .Params = extra.Params, .Flags = extra.Flags};
    }

    if (OutputKindOfProcess(process, types.OutType, state.OutputsToGrid) < OutputKind::None ||
        kNamesItsOutput.Contains(process))
        record.OutFile = result.OutfilePath;
    // Runs after the page's own name was taken, so it fills in only a missing one, except for
    // SpectralPeaks, whose name is replaced in any case.
    if (record.OutFile.isEmpty() || process == process::SpectralPeaks)
        record.OutFile = TextOutputFileName(process, m_use.State.Folders, m_use.Grid);
}

void FormRoad::CancelProcess(int process, CellPos outputCell)
{
    if (process == process::GetChannel)
        m_use.User.Inform("GET CHAN CANCELLED\nPlease select UNDO (Ctrl+Z) to clear cell.");
    // An occupied cell keeps its patch lines, since they belong to the result that is still in it.
    if (!m_use.Grid.CellOccupied(outputCell))
        m_use.Writer.PatchMemo.RemovePatchScriptLines(CellName(outputCell));
    AnnounceCancelled(m_use.State);
}

void FormRoad::ApplyPitchOptions(const QStringList& values)
{
    PitchOptions& options = m_use.State.Analysis.Pitch;
    // Copies no more than either side holds: with two values, the first two options change and the
    // rest stay.
    std::copy_n(values.begin(), std::min(options.size(), std::size_t(values.size())), options.begin());
    m_use.Writer.EnsureHelperScripts();
    m_use.State.Speech.SpeakText("New GetPitch Defaults");
    m_use.State.Status.State = "NEW GETPITCH DEFAULTS HAVE BEEN SET";
}

void FormRoad::ApplyEnvelopeOptions(const QStringList& values)
{
    AnalysisDefaults& defaults = m_use.State.Analysis;
    // A missing first value keeps the old window; a missing or empty second one keeps the old
    // threshold.
    defaults.EnvWindow = values.value(0, defaults.EnvWindow);
    if (!values.value(1).isEmpty())
        defaults.EnvThreshold = values[1];
    m_use.Writer.EnsureHelperScripts();
    m_use.State.Speech.SpeakText("New EnvExtr Defaults");
    m_use.State.Status.State = "NEW ENVELOPE EXTRACT DEFAULTS HAVE BEEN SET";
}

// No script is run here. The finisher gets a run assembled by hand, with Mode set to 1 on the copy
// of the request, so the shared record keeps its own mode.
bool FormRoad::FinishEnvelopeEdit(CellPos outputCell)
{
    ProcessRun run;
    run.Script.Request = m_use.State.Process.CmdRec;
    run.Script.Request.Mode = 1;
    run.Written.OutFile = m_use.State.Folders.TempDir + CellFileBase(outputCell) + ".env";
    return m_use.Finisher.FinishEnvelopeEdit(run);
}

bool FormRoad::RunCommand(const FormResult& result, EditorKind editor, const ProcessInput& input)
{
    const bool inPlace = m_use.State.Process.RunInPlace;
    if (inPlace && IsParameterForm(editor))
        m_use.Grid.Edit(m_use.Grid.Current()).Segment = m_use.State.Patch.UseSelection();

    // Also for an adopted preview, since the cell must be able to run again.
    std::optional<ProcessRun> run = m_use.Launcher.PrepareScript(input, std::max(result.SnapshotSetCount, 1));
    if (!run)
        return false;
    run->Editor = editor;
    run->Form = result;
    // Old results go only once the script has been prepared, so a failed preparation leaves them
    // in place.
    if (inPlace)
        m_use.Further.EraseOldResults(run->Output);

    // Adopts the preview by copying its files to the output cell. If the expected file is not
    // there afterwards, control falls through to the normal run.
    if (result.PreviewValid && result.PreviewNo > 0 && run->Output == OutputKind::NextCell) {
        WriteRenameScript(result.PreviewNo, run->OutputCell);
        if (FileExists(run->Written.OutFile))
            return m_use.Finisher.FinishRun(*run, {.Finished = true});
    }
    if (!m_use.Finisher.FinishRun(*run, m_use.Launcher.Run(*run)))
        return false;
    if (!result.KeepCopyAs.isEmpty())
        KeepCopy(run->OutputCell, result.KeepCopyAs);
    return true;
}

void FormRoad::KeepCopy(CellPos cell, const QString& target)
{
    const QString made = m_use.Grid.Cell(cell).OutFile;
    const bool channels = IsFirstChannelFile(made);
    QString first;
    for (int channel = 1; channel <= (channels ? ChannelFileCount(made) : 1); ++channel) {
        const QString from = channels ? ChannelFileName(made, channel) : made;
        // For several channels the target is given a _c1 mark first: x.wav becomes x_c1.wav, from
        // which the names of the other channels are derived.
        const QString to =
            channels ? ChannelFileName(PathWithoutExt(target) + "_c1" + ExtensionOf(target), channel) : target;
        // The name was free when it was proposed; a file that has come there since is the user's.
        if (FileExists(to)) {
            m_use.User.Warn("Outfile: " + to + " already exists.\nThe result stays in its cell only.", kMainPlace);
            return;
        }
        if (!m_use.User.Check(CopyFilePlain(from, to), kMainPlace))
            return;
        if (first.isEmpty())
            first = to;
    }
    // Reached only when every channel has been copied; a refused or failed copy leaves the cell
    // without a saved name.
    m_use.Grid.Edit(cell).SavedAs = first;
    m_use.Grid.OutputUnsaved = false;
    m_use.State.Status.State = "Outfile saved to " + first;
}

void FormRoad::WriteRenameScript(int previewNo, CellPos outputCell)
{
    const QString& temp = m_use.State.Folders.TempDir;
    const QString preview = "~X_" + QString::number(previewNo);
    const QString cell = CellFileBase(outputCell);

    QStringList lines;
    // Two patterns keep the previews apart: those of number 1 match ~X_1.wav and ~X_1_c1.wav, but
    // not ~X_12.wav. The part after the prefix is carried over, so with cell base B, ~X_1_c1.wav
    // is copied to B_c1.wav.
    for (const QString& name : FileNamesIn(temp, {preview + ".*", preview + "_c*"})) {
        if (FileTypeOf(name) != FileType::None)
            lines << "copy " + Literal(name) + ' ' + Literal(cell + name.mid(preview.size()));
    }
    lines << "erase ~X_-1.* ~X_-1_c*.* 2>nul";
    if (m_use.Writer.WriteBatch(kRenameScript, lines))
        m_use.Runner.RunScript(temp, kRenameScript, RunKind::Utility);
}

} // namespace kv
