/*
 * Takes a requested process number through a chain of checks and questions, where a refusal ends
 * the request with false, and then hands it to the data editor, a form or a direct run. RunProcess
 * holds the chain and TakeRoad makes the final choice. Some steps change the shared workspace
 * state as they answer, so their order matters: the selection is settled before the secondary
 * inputs, and the input file is looked for once the output place is known. RepeatLastProcess feeds
 * the remembered process back in as a negative number.
 */
#include "workspace/dispatch/Dispatcher.h"

#include "platform/files/Paths.h"
#include "workspace/processes/ProcessNumbers.h"
#include "workspace/processes/ProcessSet.h"
#include "workspace/processes/ProcessTables.h"

#include <cstdlib>
#include <utility>

namespace kv {

namespace {

constexpr ProcessSet kPitchSynchronous{"250-269"};
// While the spare file is in use, AcceptsMissingInput lets these go on without an input file.
constexpr ProcessSet kMixfileOnSpare{"174-178, 180, 182-183, 1771"};

/// Their second mode means "with the defaults".
constexpr ProcessSet kExtractions{"48-49, 1511-1512"};
constexpr int kWithDefaults = 2;

} // namespace

bool Dispatcher::RunProcess(int request, int mode)
{
    WorkspaceState& state = m_use.State;
    if (RefusedWhileCopying(state, m_use.User))
        return false;
    if (state.Options.ShowQuickHelp()) {
        m_use.Report.Showing = false;
        m_use.Report.Lines = QStringList();
    }

    // From here on each return ends the request, unless the guard is dismissed. A request refused
    // during copying has already returned, so it ends nothing.
    auto endRequest = qScopeGuard([this] { m_use.Finisher.EndRequest(); });
    // The sign only says whether to keep the listed secondary inputs: -250 and 250 both run
    // process 250.
    const int process = std::abs(request);
    if (IsOneOf(process, {process::Play, process::PlaySpectrum}) &&
        FindProgram(state.Folders.CDPDir, ProgramOfProcess(process)).isEmpty()) {
        emit OwnPlayerWanted();
        return true;
    }
    m_checks.CheckProcessProgram(process);
    // A refused warning stops here, before SettleSelection can switch the selection off.
    if (!AcceptsPitchSynchronousRisk(process) || !SettleSelection(process))
        return false;
    // Noted before the remaining questions, so a request that is cancelled further down can still
    // be repeated.
    if (IsRepeatableProcess(process)) {
        state.Process.LastRepeatable = process;
        state.Process.LastRepeatableMode = mode;
    }
    // The sign has to come from request, because process has already lost it.
    if (!HasSecondaryInputs(process, mode, request < 0)) {
        endRequest.dismiss();
        return false;
    }

    if (!AcceptsSlowness(process) || !ChooseOutputPlace(process))
        return false;
    const ProcessFileTypes types = GetProcessFileTypes(process, mode);
    const std::optional<QString> input = m_use.Finder.InputFileForProcess(process, types.InType);
    // No value ends the request silently, while an empty name means that no valid input was found
    // and the user may still go on. The && order keeps the move to the next row behind that
    // question.
    return input && (!input->isEmpty() || AcceptsMissingInput(process, types.InType)) &&
           m_use.Finder.ContinueOnNextRow(types.Channels) && TakeRoad(process, mode, *input);
}

void Dispatcher::RepeatLastProcess()
{
    WorkspaceState& state = m_use.State;
    if (state.Status.State() == "PROCESS CANCELLED")
        state.Status.State = "Repeat Process";

    const int process = state.Process.LastRepeatable;
    if (process == 0 || process == process::NullCell) {
        state.Speech.SpeakText("Message: No process to repeat!");
        m_use.User.Note("No process to repeat!");
    } else if (process == process::ListSoundFiles) {
        emit ListFilesRequested();
    } else {
        // The minus sign makes RunProcess pass keepList as true, so an inputs panel that has to
        // open again keeps its list.
        RunProcess(-process, state.Process.LastRepeatableMode);
    }
}

bool Dispatcher::AcceptsPitchSynchronousRisk(int process)
{
    // The flag is used up only by a pitch-synchronous process, since || stops before the exchange
    // for others. It falls whatever the answer, so the question comes once per Dispatcher.
    if (!kPitchSynchronous.Contains(process) || !std::exchange(m_psowFirstUse, false))
        return true;
    return Warn("-------------- PITCH SYNCHRONOUS GRAINS --------------\n"
                "These programs are successful only with pitched sounds\n"
                "that have a strong formant, such as vocal sounds.\n\n"
                "Some non-vocal sounds will cause CDP and Kelvarinote to hang.\n"
                "In this event, end the CDP program with the system monitor, or with kill in a terminal;\n"
                "Kelvarinote then goes on.\n\nCONTINUE?",
                kMainPlace);
}

bool Dispatcher::SettleSelection(int process)
{
    Watched<bool>& useSelection = m_use.State.Patch.UseSelection;
    if (useSelection() && !m_use.Scope.ProcessTakesSelection(process))
        useSelection = false;
    const InputFinder& finder = m_use.Finder;
    // Channels matter only if the selection is still in use after the step above.
    return !useSelection() ||
           m_checks.CheckSelectionChannels(process, finder.ChannelsOfCellFile(finder.InputCell(process)));
}

/// Opens the panel when they are still to be chosen; its OK makes the request again.
bool Dispatcher::HasSecondaryInputs(int process, int mode, bool keepList)
{
    ProcessState& state = m_use.State.Process;
    const int code = ChosenInputsCode(process, mode);
    // Code 0 means that no further inputs are needed; the second input of an earlier command must
    // not stay in the record.
    if (code == 0) {
        state.CmdRec.Infile2.clear();
        return true;
    }
    // The panel's choice serves one request. Resetting the flag here makes the next request open
    // the panel again.
    if (std::exchange(state.InputsChosen, false))
        return true;

    if (m_use.Grid.CellOccupied(m_use.Grid.Current()))
        m_use.Inputs.ShowInputsPanel(process, mode, keepList, code);
    else
        m_use.User.Error("Current cell is empty. Please re-select Input 1.", kMainPlace);
    return false;
}

bool Dispatcher::AcceptsSlowness(int process)
{
    if (process != process::MultichannelIterate)
        return true;
    m_use.State.Speech.SpeakText("WARNING: Process may run slowly. Continue? Yes or No?");
    if (Warn("MCHITER: Process may run slowly.\nPlease ensure that CDP MEMORY SIZE = 1000 (default).\nCONTINUE?", {}))
        return true;
    AnnounceCancelled(m_use.State);
    return false;
}

bool Dispatcher::ChooseOutputPlace(int process)
{
    bool& toGrid = m_use.State.Process.OutputsToGrid;
    // Set for each process that gets this far, so the answer given for an earlier one does not
    // carry over.
    toGrid = !KeepsOutputsOffGrid(process);
    if (!OffersOutputPlacing(process))
        return true;
    const Answer answer = m_use.User.Ask(BoxKind::Confirmation,
                                         "Process produces multiple outputs.\n\n"
                                         "Place these on the patchgrid (in a column)? - choose \"YES\"\n"
                                         "or save them outside the patchgrid, in your TEMP. OUTFILES folder? - "
                                         "choose \"NO\"",
                                         Buttons::YesNoCancel, kMainPlace);
    // Cancel also leaves this false, but the false result then stops the request before it runs.
    toGrid = answer == Answer::Yes;
    return answer != Answer::Cancel;
}

bool Dispatcher::AcceptsMissingInput(int process, FileType type)
{
    // Three cases need no question: the process takes no input file, it opens in the data editor,
    // or its mixfile may come from the spare file in use.
    if (type == FileType::None || EditorKindOfProcess(process) == EditorKind::DataEditor ||
        (kMixfileOnSpare.Contains(process) && m_use.State.Panels.UseSpareFile()))
        return true;
    const QString name = FileTypeName(type);
    m_use.State.Speech.SpeakText("Message: No valid Input File. File may not exist, or may need to be converted to " +
                                 name + '.');
    return Warn("------- NO VALID INPUT FILE -------\nFile may not exist, or may need to be\nconverted to a " + name +
                    ".\nIGNORE WARNING? (Yes/No)",
                kMainPlace);
}

bool Dispatcher::TakeRoad(int process, int mode, const QString& inputFile)
{
    WorkspaceState& state = m_use.State;
    const ProcessInput input = m_use.Finder.PrepareInput(process);
    // This must come before the editor is chosen, because EditorKindOfProcess takes the selection
    // setting into account.
    if (process == process::OverwriteSilence)
        state.Patch.UseSelection = true;
    // Written only after every check has passed. FileLoader reads this number later to decide
    // which cell the result goes into.
    state.Process.ProcessNo = process;
    state.Process.ProcessMode = mode;

    // Process 1511 in mode 2 runs directly, while in mode 1 it gets whatever editor
    // EditorKindOfProcess names.
    const bool withDefaults = kExtractions.Contains(process) && mode == kWithDefaults;
    const EditorKind editor =
        withDefaults ? EditorKind::Direct : EditorKindOfProcess(process, state.Patch.UseSelection());
    if (editor == EditorKind::DataEditor) {
        // Here true means only that the editor was asked for; no run has been started by this
        // method.
        emit DataEditorRequested(process, mode, inputFile);
        return true;
    }
    if (editor != EditorKind::Direct)
        return m_use.WithForm.RunProcessWithForm(process, mode, editor, input);
    const bool patchCell = process == process::PatchCell;
    return m_use.Direct.Run(process, input, {}, patchCell ? m_use.Launcher.ScriptCell.SubPatchName : QString());
}

bool Dispatcher::Warn(const QString& question, OptionalPlace place)
{
    return m_use.User.Ask(BoxKind::Warning, question, Buttons::YesNo, place) == Answer::Yes;
}

} // namespace kv
