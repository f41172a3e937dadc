/*
 * Fills the cells below a run's first output with the outputs that follow it, one row down for
 * each, and clears them again when the run is undone or repeated. PlaceMultipleOutputs fetches one
 * output after another until a cell gets none. Each new cell starts as a copy of the first cell's
 * record, so that record has to be complete beforehand. The copied input file and the
 * further-output kind are what BelongsTo later recognises a cell by, and both erasing and undoing
 * depend on them.
 */
#include "runengine/finish/FurtherOutputs.h"

#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"
#include "runengine/scripts/ScriptRequest.h"
#include "workspace/grid/ChannelFiles.h"
#include "workspace/processes/ProcessNumbers.h"
#include "workspace/processes/ProcessSet.h"
#include "workspace/processes/ProcessTables.h"
#include "workspace/selection/CellDescriptions.h"

#include <algorithm>

namespace kv {

namespace {

int KindOfFurtherCell(int process, int index)
{
    // The first cell below gets RowSource + 1, the next RowSource + 2; from index kMaxChannelFiles
    // on, a channel becomes a plain further output.
    const bool channel = IsOneOf(process, {process::SplitChannels, process::ExtractChannels});
    return channel && index < kMaxChannelFiles ? process::RowSource + index : process::FurtherOutput;
}

} // namespace

void FurtherOutputs::PlaceMultipleOutputs(int process, CellPos first, const QStringList& numbers)
{
    GridModel& grid = m_use.Grid;
    for (int index = 1; first.Row + index <= grid.RowCount(); ++index) {
        const CellPos cell{first.Row + index, first.Col};
        // The first row that gets nothing ends the series, so outputs below a cell the user chose
        // to keep are not placed either.
        if (!BringIntoCell(first, cell)) {
            ClearLeftoverOutputCells(first, cell);
            return;
        }
        grid.SetText(cell, FurtherOutputLabel(m_use.State.Folders.BatDir, process, index, numbers));
        // The row may already reach further right, and its end must not move back.
        grid.SetLastCol(cell.Row, std::max(grid.LastCol(cell.Row), cell.Col));
        Record(first, cell, KindOfFurtherCell(process, index));
    }
}

void FurtherOutputs::ClearFollowingOutputCells(CellPos first, bool reset)
{
    emit m_use.State.Player.ClosePlayer();
    GridModel& grid = m_use.Grid;
    // Occupied cells of another origin are stepped over; the walk ends at the first free cell.
    for (CellPos cell{first.Row + 1, first.Col}; grid.CellOccupied(cell); ++cell.Row) {
        if (!BelongsTo(first, cell))
            continue;
        if (reset)
            TakeOffGrid(cell);
        else
            m_use.Eraser.EraseCellFiles(cell);
    }
}

// A run again with other parameters may make fewer outputs than the one before, whose files are gone by now.
void FurtherOutputs::ClearLeftoverOutputCells(CellPos first, CellPos from)
{
    GridModel& grid = m_use.Grid;
    for (CellPos cell = from; grid.CellOccupied(cell); ++cell.Row) {
        if (BelongsTo(first, cell) && !FileExists(grid.Cell(cell).OutFile))
            TakeOffGrid(cell);
    }
}

void FurtherOutputs::TakeOffGrid(CellPos cell)
{
    GridModel& grid = m_use.Grid;
    m_use.Clearer.ClearCellFiles(cell);
    int last = grid.LastCol(cell.Row);
    // Taking away column 3 when column 2 is occupied makes 2 the last; a row that still reaches
    // further right keeps its end.
    while (last > 0 && !grid.CellOccupied({cell.Row, last}))
        --last;
    grid.SetLastCol(cell.Row, last);
}

void FurtherOutputs::EraseOldResults(OutputKind kind)
{
    const CellPos cell = m_use.Grid.Current();
    // The comparison relies on the kinds that fill cells standing from NextCell onwards in
    // OutputKind.
    if (kind < OutputKind::NextCell || !FileExists(m_use.Grid.Cell(cell).OutFile))
        return;
    if (kind == OutputKind::SeveralOnGrid)
        ClearFollowingOutputCells(cell, false);
    m_use.Eraser.EraseCellFiles(cell);
}

bool FurtherOutputs::BelongsTo(CellPos first, CellPos cell) const
{
    const TCellRec& record = m_use.Grid.Cell(cell);
    const int kind = record.ProcessNo().value_or(0);
    return IsFurtherOutputKind(kind) && record.InFile == m_use.Grid.Cell(first).InFile;
}

/// False when the run has no output for the cell, or the user keeps what is in it.
bool FurtherOutputs::BringIntoCell(CellPos first, CellPos cell)
{
    // The script writes straight into a free cell, and otherwise leaves the output waiting under another name.
    const QString& temp = m_use.State.Folders.TempDir;
    const QString waitingBase = WaitingOutputName(CellName(first), RowLetter(cell.Row), {});
    const QStringList waiting = FileNamesIn(temp, {waitingBase + ".*", waitingBase + "_c*"});
    // Without this test, an occupied cell's own file could be mistaken below for a new output when
    // nothing is waiting.
    const bool ours = !m_use.Grid.CellOccupied(cell) || (m_use.State.Process.RunInPlace && BelongsTo(first, cell));
    if (waiting.isEmpty())
        return ours && FileExists(RenameToCell(cell, m_use.Grid.Cell(first).OutFile));

    if (ours)
        m_use.Eraser.EraseCellFiles(cell);
    else if (m_use.User.Confirm("Output Cell " + CellName(cell) + " is already occupied. Clear it?"))
        m_use.Clearer.ClearCell(cell);
    else
        return false;

    return std::ranges::all_of(waiting, [&](const QString& name) {
        // Whatever follows the base name is kept, so a channel part such as _c2 and the extension
        // survive the move.
        const QString target = temp + CellFileBase(cell) + name.mid(waitingBase.size());
        return m_use.User.Check(MoveFilePlain(temp + name, target), kMainPlace);
    });
}

void FurtherOutputs::Record(CellPos first, CellPos cell, int progId)
{
    TCellRec record = m_use.Grid.Cell(first);
    record.CellName = CellName(cell);
    record.OutFile = RenameToCell(cell, record.OutFile);
    record.ProgId = QString::number(progId);
    record.SavedAs.clear();
    // If the query gives no information, length, channels and peaks stay those copied from the
    // first output.
    if (const std::optional<SoundFileInfo> info = m_use.Query.Query(record.OutFile).Info) {
        record.Length = info->LengthText;
        record.Channels = QString::number(info->Channels);
        record.SetPeakList(info->Peaks);
    }
    m_use.Grid.Edit(cell) = record;
}

} // namespace kv
