/*
 * Runs a process from values it gathers itself: those passed in, the current cell's stored
 * command, the player's times and the analysis settings. RunProcessDirect first settles the input
 * and the room for the output; Run then turns the values into a command, writes the script,
 * launches it and finishes the run. The command reaches PrepareScript through the shared
 * ProcessState, so StoreDirectCommand has to come before it.
 */
#include "runengine/roads/DirectRoad.h"

#include "runengine/scripts/HelperScripts.h"
#include "workspace/processes/ProcessNumbers.h"

namespace kv {

bool DirectRoad::RunProcessDirect(int process, const QString& program, const QString& params)
{
    // Ends the request on every way out, refusals included.
    const auto endRequest = qScopeGuard([this] { m_use.Finisher.EndRequest(); });
    const ProcessFileTypes types = GetProcessFileTypes(process);
    InputFinder& finder = m_use.Finder;
    // Each step runs only if the one before it succeeded, so PrepareInput cuts no Selection for a
    // request already refused. The optional itself is tested, not the path in it: a process
    // without input has an empty path and still goes on.
    return !RefusedWhileCopying(m_use.State, m_use.User) && finder.InputFileForProcess(process, types.InType) &&
           finder.ContinueOnNextRow(types.Channels) && Run(process, finder.PrepareInput(process), program, params);
}

bool DirectRoad::Run(int process, const ProcessInput& input, const QString& program, const QString& params)
{
    const std::optional<DirectValues> values = GatherValues(process, input, {.Program = program, .Params = params});
    if (!values) {
        AnnounceCancelled(m_use.State);
        return false;
    }
    const std::optional<DirectCommand> command = DirectCommandOf(process, *values);
    if (!command) {
        m_use.State.Status.State = "PROCESS NOT RUN";
        return false;
    }

    const auto busy = m_use.State.Status.BusyForNow();
    emit m_use.State.Player.ClosePlayer();
    m_use.Launcher.AnnounceRun(process);
    StoreDirectCommand(process, input, *command);
    std::optional<ProcessRun> run = m_use.Launcher.PrepareScript(input);
    if (!run)
        return false;
    // PrepareScript is not given these times, so they are added to the form before FinishRun
    // receives it.
    run->Form.LoopStart = values->Start;
    run->Form.LoopEnd = values->End;

    // Old results are erased only once the new script has been written; a failure before this
    // leaves them in place.
    if (m_use.State.Process.RunInPlace)
        m_use.Further.EraseOldResults(run->Output);
    if (!m_use.Finisher.FinishRun(*run, m_use.Launcher.Run(*run)))
        return false;
    if (!command->StoredValues.isEmpty())
        m_use.ParamFiles.WriteDirectParamFile(run->OutputCell, process, command->StoredValues);
    return true;
}

std::optional<DirectValues> DirectRoad::GatherValues(int process, const ProcessInput& input, DirectValues given) const
{
    const WorkspaceState& state = m_use.State;
    const TCellRec& current = m_use.Grid.Cell(m_use.Grid.Current());
    DirectValues values = std::move(given);
    // A re-run without a given program repeats the cell's stored command, but only if the cell was
    // made by this same process.
    if (state.Process.RunInPlace && values.Program.isEmpty() && current.ProcessNo() == process) {
        values.Program = current.Program;
        values.Params = current.Params;
    }

    values.InputLength = m_use.Grid.Cell(input.Cell).Length;
    const TimeSpan span = state.Patch.UseSelection() ? m_use.Scope.Span(input.Cell) : TimeSpan{"0", values.InputLength};
    values.Start = span.Start;
    values.End = span.End;
    values.PvocPoints = state.Analysis.PvocPoints;
    values.PvocOverlap = state.Analysis.PvocOverlap;
    values.GetPitchFlags = GetPitchFlags(state.Analysis);
    values.EnvWindow = state.Analysis.EnvWindow;
    values.EnvThreshold = state.Analysis.EnvThreshold;

    // These two processes replace only the start; the end remains that of the span above. An empty
    // paste time leaves the start as well.
    if (process == process::Insert)
        values.Start = m_use.Player.GetProcessStartTime(process);
    if (process == process::PasteSegment && !m_use.Paste.PasteInsertTime.isEmpty())
        values.Start = m_use.Paste.PasteInsertTime.trimmed();
    if (process == process::ExtractChannels) {
        const std::optional<QString> numbers = AskChannelNumbers();
        // Without channel numbers there is nothing to extract, and Run treats the missing values
        // as a cancelled request.
        if (!numbers)
            return std::nullopt;
        values.Params = *numbers;
    }
    return values;
}

std::optional<QString> DirectRoad::AskChannelNumbers() const
{
    const std::optional<QString> answer =
        m_use.User.InputQuery("EXTRACT WHICH CHANNEL(S) ?", "Enter channel number(s), separated by a space", {});
    if (!answer)
        return std::nullopt;
    if (answer->trimmed().isEmpty()) {
        m_use.User.Note("Please enter the number of at least one channel.");
        return std::nullopt;
    }
    return answer->trimmed();
}

void DirectRoad::StoreDirectCommand(int process, const ProcessInput& input, const DirectCommand& command)
{
    ProcessState& state = m_use.State.Process;
    state.ProcessNo = process;
    state.ProcessMode = command.Mode;

    // Looked up again with the mode, which can change the output channels.
    const ProcessFileTypes types = GetProcessFileTypes(process, command.Mode);
    // The new record is built in full before it replaces the old one, so Infile2 can still be read
    // from the old. It is carried over only for a process with chosen inputs, which keeps those of
    // an earlier process out.
    state.CmdRec = {
        .CellName = input.CellName,
        .ProgId = process,
        .Mode = command.Mode,
        .CommandCount = 1,
        .Program = command.Program,
        .Params = command.Params,
        .Infile2 = ChosenInputsCode(process) != 0 ? state.CmdRec.Infile2 : QString(),
        .InChannels = input.Channels,
        .OutChannels = OutputChannelsOfProcess(process, command.Mode, input.Channels, types.Channels),
        .OutFile = TextOutputFileName(process, m_use.State.Folders, m_use.Grid),
    };
}

} // namespace kv
