/*
 * Makes the file of one grid cell again in its place and reports whether the cell now has a
 * result. RunCell sorts the cells: some only need their existing file taken, and the rest go to
 * RunBatch, which prepares the scripts, moves the old sound aside and runs them. All ways to Done
 * end in TakeOutput, which finds the output file, refuses an empty one and stores its details in
 * the cell. RebuildBatch shares RewriteBatch with that path but stops before running. The grid's
 * current cell and the ProcessState are shared with the called objects, so both are set before any
 * script is written.
 */
#include "runengine/rerun/CellRunner.h"

#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"
#include "platform/text/Text.h"
#include "runengine/command/CellCommand.h"
#include "runengine/recipe/CellCalls.h"
#include "runengine/recipe/CellKinds.h"
#include "runengine/recipe/CellOrder.h"
#include "runengine/scripts/ScriptText.h"
#include "workspace/filetypes/FileType.h"
#include "workspace/grid/CellRec.h"
#include "workspace/grid/ChannelFiles.h"
#include "workspace/processes/ProcessFileTypes.h"
#include "workspace/processes/ProcessNumbers.h"
#include "workspace/processes/ProcessSet.h"
#include "workspace/processes/ProcessTables.h"

#include <QScopeGuard>
#include <QScopedValueRollback>

#include <algorithm>

namespace kv {

namespace {

// A record without a process or mode is looked up as process 0, mode 1.
ProcessFileTypes TypesOf(const TCellRec& record)
{
    return GetProcessFileTypes(record.ProcessNo().value_or(0), record.ModeNo().value_or(1));
}

} // namespace

CellResult CellRunner::RunCell(CellPos cell)
{
    GridModel& grid = m_use.Grid;
    // Rolled back on every return, so a re-run leaves the user's own setting as it was.
    const QScopedValueRollback inPlace(m_use.State.Process.RunInPlace, true);
    grid.SetCurrent(cell);
    grid.SetCursor(cell);
    const TCellRec& record = grid.Cell(cell);
    const std::optional<int> process = record.ProcessNo();
    if (!process) {
        m_use.User.Note("Cell appears to have no valid process to re-run");
        return CellResult::Stopped;
    }
    m_use.State.Panels.UseSpareFile = false;

    const bool madeByBatch = !cell.IsSource() || IsCopyCell(grid, cell) || WritesRowSource(*process);
    // A source whose file exists is never run again, even if a batch made it: RestoreSource then
    // returns true at once and TakeOutput reads the file. Only a missing source that a batch can
    // make goes on to the steps below.
    if (cell.IsSource() && (FileExists(record.OutFile) || !madeByBatch))
        return RestoreSource(cell) && TakeOutput(cell) ? CellResult::Done : CellResult::Failed;
    // No script is run for these cells; they are Done as soon as their file is found and is not
    // empty.
    if (IsVirtualCopy(grid, cell) || IsFurtherOutput(grid, cell) || HasOwnResultOnly(record))
        return TakeOutput(cell) ? CellResult::Done : CellResult::Failed;
    return RunBatch(cell, *process);
}

CellBatch CellRunner::BatchOf(CellPos cell) const
{
    const GridModel& grid = m_use.Grid;
    const TCellRec& record = grid.Cell(cell);
    const int process = record.ProcessNo().value_or(0);
    const bool madeByBatch = !cell.IsSource() || WritesRowSource(process);
    if (!grid.CellOccupied(cell) || !madeByBatch || IsCopyCell(grid, cell) || IsVirtualCopy(grid, cell) ||
        IsFurtherOutput(grid, cell) || HasOwnResultOnly(record))
        return CellBatch::None;
    // The order matters: cells without a batch of their own have already left, so an empty Program
    // here means a script from elsewhere and not an idle cell.
    if (record.Program.isEmpty() || RunsOutsideScript(process))
        return CellBatch::Outside;
    return CellBatch::Record;
}

bool CellRunner::RebuildBatch(CellPos cell)
{
    GridModel& grid = m_use.Grid;
    WorkspaceState& state = m_use.State;
    if (BatchOf(cell) != CellBatch::Record)
        return false;
    // RewriteBatch expects the state that RunCell and RunBatch set up for it: a run in place, the
    // cell as current, no spare file and the process number.
    const QScopedValueRollback inPlace(state.Process.RunInPlace, true);
    const auto clearCommand = qScopeGuard([&state] { ClearCommandRecord(state.Process); });
    grid.SetCurrent(cell);
    grid.SetCursor(cell);
    state.Panels.UseSpareFile = false;
    const int process = grid.Cell(cell).ProcessNo().value_or(0);
    state.Process.ProcessNo = process;
    return RewriteBatch(cell, process).has_value();
}

bool CellRunner::RestoreSource(CellPos source)
{
    const TCellRec& record = m_use.Grid.Cell(source);
    const QString own = record.InFile.isEmpty() ? QString() : ResolveStoredPath(record.InFile);
    // Copies only when the working file is missing and the stored path leads to an existing sound
    // file. The result is judged by the working file itself, so a failed copy gives false.
    if (!FileExists(record.OutFile) && IsAbsolutePath(own) && FileExists(own) && FileTypeOf(own) == FileType::Sound)
        m_use.Copier.CopyWithCopysfx(own, record.OutFile);
    return FileExists(record.OutFile);
}

CellResult CellRunner::RunBatch(CellPos cell, int process)
{
    WorkspaceState& state = m_use.State;
    const TCellRec& record = m_use.Grid.Cell(cell);
    const auto clearCommand = qScopeGuard([&state] { ClearCommandRecord(state.Process); });
    state.Process.ProcessNo = process;

    // Kept as a copy because `record` refers into the grid: after RefreshCellInputs it shows the
    // new inputs, and the comparison below tells whether the batch still fits them.
    const QString inputsBefore = record.Infile2;
    if (!inputsBefore.isEmpty())
        m_use.Picker.RefreshCellInputs(cell, process);
    // A batch is written for its further inputs, and for whether its Selection reaches the end of the sound.
    const bool outdated =
        record.Infile2 != inputsBefore || record.Segment || !FileExists(CellBatchPath(state.Folders.TempDir, cell));
    const std::optional<QStringList> labels = WriteScripts(cell, process, outdated || RewriteScripts());

    const OutputKind output = OutputKindOfProcess(process, TypesOf(record).OutType);
    if (output == OutputKind::SeveralOnGrid)
        m_use.Further.ClearFollowingOutputCells(cell, false);
    // CDP writes no output over an existing file, so the cell's sound goes aside while it runs; a stopped run gives
    // it back, and the cell is as it was.
    const QString sound = record.OutFile;
    const QString aside = state.Folders.TempDir + "~kept " + FileNameOnly(sound);
    const bool setAside = !sound.isEmpty() && FileExists(sound) && MoveFilePlain(sound, aside);
    bool giveBack = true;
    // Runs at every exit from here on. Until the script has run to its end, a partial new file is
    // erased and the old sound moved back. Once giveBack is false the old sound is dropped, even
    // if TakeOutput then finds no result. Without a sound set aside, only a leftover under the
    // "~kept" name is erased.
    const auto restore = qScopeGuard([&] {
        if (setAside && giveBack && EraseFile(sound))
            MoveFilePlain(aside, sound);
        EraseFile(aside);
    });
    m_use.Eraser.EraseCellFiles(cell);
    // What was saved from the cell is no longer what it holds.
    m_use.Grid.Edit(cell).SavedAs.clear();
    if (!labels)
        return CellResult::Failed;

    const RunReport report = m_use.Runner.RunScript(state.Folders.TempDir, kRunScript, RunKind::Process);
    if (!report.Finished || report.Stopped)
        return CellResult::Stopped;
    giveBack = false;
    if (!TakeOutput(cell))
        return CellResult::Failed;
    // Further outputs are placed only once the cell's own output is known to exist; their cells
    // were cleared before the run.
    if (output == OutputKind::SeveralOnGrid)
        m_use.Further.PlaceMultipleOutputs(process, cell, *labels);
    // A run that printed an error counts as Failed although its output has been taken, so the cell
    // keeps the file and the failure is still listed.
    return report.ErrorSeen ? CellResult::Failed : CellResult::Done;
}

std::optional<QStringList> CellRunner::WriteScripts(CellPos cell, int process, bool rewrite)
{
    const GridModel& grid = m_use.Grid;
    const TCellRec& record = grid.Cell(cell);
    const bool hasCommand = !record.Program.isEmpty() && !IsCopyCell(grid, cell) && !RunsOutsideScript(process);
    if (rewrite && hasCommand)
        return RewriteBatch(cell, process);

    // The batch stays as it is and only the script that calls it is written. A source passes the
    // number of its stored commands, any other cell the channel count of its main input, at least
    // 1.
    const int channels =
        cell.IsSource() ? MultiCommandCount(record) : std::max(grid.Cell(MainInputOf(grid, cell)).ChannelCount(), 1);
    if (!m_use.Writer.WriteRunScript(CellCallLines(grid, cell, QString::number(channels)), process))
        return std::nullopt;
    // The stored parameters of this process are its channel numbers, so "1 3" labels two outputs 1
    // and 3.
    return process == process::ExtractChannels ? Words(record.Params) : QStringList();
}

std::optional<QStringList> CellRunner::RewriteBatch(CellPos cell, int process)
{
    GridModel& grid = m_use.Grid;
    const TCellRec& record = grid.Cell(cell);
    const ProcessInput input = m_use.Finder.InputAt(MainInputOf(grid, cell));
    if (record.Segment)
        KeepSelectionWithInput(grid, cell);

    ProcessState& run = m_use.State.Process;
    const ProcessFileTypes types = TypesOf(record);
    const int outChannels =
        OutputChannelsOfProcess(process, record.ModeNo().value_or(1), input.Channels, types.Channels);
    // A negative count means that the process does not settle it, and the cell keeps the channel
    // count it had.
    CellToCommandRecord(grid, cell, input.Cell, input.Channels, outChannels < 0 ? record.ChannelCount() : outChannels,
                        run.CmdRec);
    const int parameterSets = UnpackMultiCommand(record, run);
    // Has to follow CellToCommandRecord, which fills CmdRec. The count is held between 1 and
    // kMaxParamSets.
    run.CmdRec.CommandCount = std::clamp(MultiCommandCount(record), 1, kMaxParamSets);
    if (types.In2Code == 0)
        run.CmdRec.Infile2.clear();

    // The user's Selection switch is put back after PrepareScript, whether or not a script was
    // written.
    Watched<bool>& useSelection = m_use.State.Patch.UseSelection;
    const bool usedSelection = useSelection();
    const std::optional<ProcessRun> written = m_use.Launcher.PrepareScript(input, parameterSets);
    useSelection = usedSelection;
    if (!written)
        return std::nullopt;
    return process == process::ExtractChannels ? written->Written.Tokens : QStringList();
}

/// With another source, a set of channel files may have become one file or the other way round.
QString CellRunner::ResolveOutputName(CellPos cell) const
{
    const GridModel& grid = m_use.Grid;
    const TCellRec& record = grid.Cell(cell);
    if (FileExists(record.OutFile))
        return record.OutFile;

    const QString base = record.OutFile.isEmpty() ? m_use.State.Folders.TempDir + CellFileBase(cell)
                                                  : PathWithoutChannel(record.OutFile);
    const QString usual = IsCopyCell(grid, cell)
                              ? ExtensionOf(grid.Cell(MainInputOf(grid, cell)).OutFile)
                              : FileTypeExtension(TypesOf(record).OutType, record.ProcessNo().value_or(0));
    // The first existing name wins. With base "b", usual ".wav" and stored ".ana" the order is
    // b.wav, b_c1.wav, b.ana, b_c1.ana; if none exists, the stored name stays.
    for (const QString& extension : {usual, ExtensionOf(record.OutFile)}) {
        for (const QString& name : {QString(base + extension), QString(base + "_c1" + extension)}) {
            if (FileExists(name))
                return name;
        }
    }
    return record.OutFile;
}

bool CellRunner::TakeOutput(CellPos cell)
{
    // The name found goes into the record, so that cells reading this one look for the file that
    // is really there.
    const QString output = m_use.Grid.Edit(cell).OutFile = ResolveOutputName(cell);
    if (FileSize(output) == 0) {
        // What a failed program leaves behind would be taken for a result by the next cell.
        if (IsFileOfCell(output, cell))
            EraseFile(output);
        return false;
    }
    // Sound and other binary files give their properties to the cell, breakpoint files only a
    // length. Any other text output passes by not being empty.
    if (IsBinaryType(FileTypeOf(output))) {
        if (m_use.File.GetFileInfo(output))
            m_use.File.StoreInCell(cell);
    } else if (FileTypeOf(output) == FileType::Breakpoint) {
        m_use.File.ReadDataFileLength(output);
        m_use.Grid.Edit(cell).TakeLength(m_use.File.Info.LengthText);
    }
    return true;
}

} // namespace kv
