/*
 * Records a run in the grid's current cell, so that it can be shown, edited and run again.
 * RecordRun leads: it writes the parameter files, then has the command stored in the cell, and
 * last moves the input list into the cell's folder. The grid's current cell and the process state
 * must still be those of the run, because both are read here again.
 */
#include "runengine/finish/CellRecorder.h"

#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"
#include "platform/text/Text.h"
#include "runengine/command/CellCommand.h"
#include "workspace/processes/ProcessNumbers.h"
#include "workspace/processes/SelectionTables.h"
#include "workspace/selection/CellDescriptions.h"

namespace kv {

namespace {

void StoreSpan(const ProcessRun& run, const TCellRec& input, TCellRec& record)
{
    record.Segment = run.Script.SegmentMode;
    // A process with neither a Selection nor loop points leaves the stored start and end
    // untouched.
    if (!record.Segment && !UsesLoopPoints(run.Process()))
        return;
    record.LoopStart = ToReal(record.Segment ? run.Script.SegStart : run.Form.LoopStart).value_or(0);
    // An end of -1 stands for no limited span, and an unreadable end is stored the same way.
    record.LoopEnd = ToReal(record.Segment ? run.Script.SegEnd : run.Form.LoopEnd).value_or(-1);
    // Loop points that took in the whole input are no Selection of the result, which may be longer.
    if (!record.Segment && record.LoopIsWhole(ToReal(input.Length).value_or(0)))
        record.LoopEnd = -1;
}

} // namespace

CellRecorder::CellRecorder(WorkspaceState& state, GridModel& grid, CellParamFiles& paramFiles, History& history)
    : m_state(state), m_grid(grid), m_paramFiles(paramFiles), m_history(history)
{
}

void CellRecorder::RecordRun(const ProcessRun& run)
{
    const CellPos cell = m_grid.Current();
    const CDPStrRec& command = run.Script.Request;
    // Channel parameter files belong to runs with a set per channel; otherwise a count of 0 is
    // passed.
    const bool channelSets = command.CommandCount > 1 && run.Form.MultiParams;
    m_paramFiles.WriteCellParamFile(run.Editor, Snapshots::kWorkingCopy, m_paramFiles.PathOfCell(cell));
    m_paramFiles.WriteChannelParamFiles(run.Editor, cell, channelSets ? command.InChannels : 0);

    if (!m_state.Process.RunInPlace)
        m_grid.RunList.AddToRunList(CellName(cell));
    StoreCommandInCell(run);
    SaveInputListToCell(cell);
}

void CellRecorder::StoreCommandInCell(const ProcessRun& run)
{
    const CellPos cell = m_grid.Current();
    const CDPStrRec& command = run.Script.Request;
    const int process = run.Process();

    TCellRec& record = m_grid.Edit(cell);
    record.ProgId = QString::number(process);
    record.Mode = QString::number(run.Mode());
    record.ScriptName = run.Written.ScriptName;
    record.Program = command.Program;
    record.Params = command.Params;
    record.Flags = command.Flags;
    record.Infile2 = command.Infile2.trimmed();
    record.Balance = command.Balance;
    // Has to follow the plain assignments, since it overwrites four of them with lists. These come
    // from the records in the process state, not from the run's request.
    if (command.CommandCount > 1)
        PackMultiCommand(m_state.Process, command.CommandCount, record);
    StoreSpan(run, m_grid.Cell(m_grid.CellOfName(command.CellName)), record);

    // Comes after the packing, which also writes Infile2, so that the cell ends up pointing to its
    // own mix file.
    if (run.Editor == EditorKind::MixEditor)
        record.Infile2 = CellFileBase(cell) + (process == process::MultichannelMix ? ".mmx" : ".mix");
    if (process == process::PatchCell) {
        record.Program = run.Written.CallLine;
        m_grid.SetText(cell, command.Params.toLower());
    }
    // A label is written only if the mode changes it. Coming after the patch text, it takes
    // precedence over it.
    if (const QString label = ProcessLabel(m_state.Folders.BatDir, process, run.Mode());
        label != ProcessLabel(m_state.Folders.BatDir, process))
        m_grid.SetText(cell, label);
    m_history.AddHistoryEntry(process, run.Form.ParamSummary);
}

void CellRecorder::SaveInputListToCell(CellPos cell) const
{
    const QString& temp = m_state.Folders.TempDir;
    const QString folder = temp + CellFileBase(cell) + '/';
    // Without a new list, the cell's old one is erased so that it cannot be taken for this run's.
    // A new list is moved rather than copied, which keeps it from being picked up by the next run.
    if (!FileExists(temp + kInputsListName))
        EraseFile(folder + kInputsListName);
    else if (EnsureFolder(folder))
        MoveFilePlain(temp + kInputsListName, folder + kInputsListName);
}

} // namespace kv
