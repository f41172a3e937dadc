/*
 * Copies grid cells together with their files, either one cell or a stretch of a row. A copy takes
 * two steps: the COPY button stores the range and sets CopyPending, and the click on a destination
 * then reaches CopyTo, which works from the stored range. Row copies go through CopyRowRange and
 * CopyRangeToRow, but each cell is made by CopyCell: files first, then the record, then the script
 * and mixfile that refer to them. CopyRow and EditableCopy decide whether a copy keeps its process
 * or only the resulting sound.
 */
#include "runengine/cells/CellCopier.h"

#include "platform/files/Paths.h"
#include "runengine/recipe/CellCalls.h"
#include "runengine/recipe/CellKinds.h"
#include "runengine/recipe/CellOrder.h"
#include "runengine/recipe/RecipeFiles.h"
#include "workspace/processes/ProcessNumbers.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>

namespace kv {

namespace {

/// Empty when the range can be copied.
QString FaultOfRange(const GridModel& grid, const CellCopier::Range& range)
{
    const QString first = "Starting Column " + QString::number(range.First);
    const QString last = "Final Column " + QString::number(range.Last);
    if (range.Last < range.First)
        return first + " is later than Final Column.";
    if (!grid.CellOccupied({range.Row, range.First}))
        return first + " appears to be unoccupied.";
    if (!grid.CellOccupied({range.Row, range.Last}))
        return last + " appears to be unoccupied.";
    // The end is not before the start here, so this refuses a range of the source column alone,
    // such as 0 to 0, while 0 to 3 passes.
    return range.Last == 0 ? last + " is zero." : QString();
}

void Occupy(GridModel& grid, CellPos cell, const TCellRec& record, const QString& label)
{
    grid.Edit(cell) = record;
    if (!cell.IsSource())
        grid.SetText(cell, label);
    // The row's last column can only grow: filling column 2 of a row that reaches column 5 leaves
    // it at 5.
    grid.SetLastCol(cell.Row, std::max(grid.LastCol(cell.Row), cell.Col));
}

} // namespace

CellCopier::CellCopier(const Uses& uses) : m_use(uses)
{
    // Bulk copying works on rows, so CopyRow follows this switch both on and off.
    BulkProcess.OnChange(this, [this](bool on) { CopyRow = on; });
}

void CellCopier::BeginCellCopy()
{
    // A waiting copy goes to the toggle even when a range is wanted, so that the button can cancel
    // it.
    if (CopyRowRangeWanted() && !m_use.State.Patch.CopyPending())
        ShowCopyRangePanel();
    else
        ToggleCellCopy();
}

void CellCopier::ToggleCellCopy()
{
    WorkspaceState& state = m_use.State;
    const CellPos cell = m_use.Grid.Selected();
    if (state.Patch.CopyPending()) {
        state.Patch.CopyPending = false;
        BulkProcess = false;
        CopyRow = false;
        // Another message that has replaced the prompt in the meantime is left standing.
        if (state.Status.State().startsWith("COPY CELL/ROW"))
            state.Status.State = QString();
    } else if (!m_use.Grid.Cell(cell).OutFile.isEmpty()) {
        // The range reaches to the end of the row, but a copy of a single cell uses just its first
        // column.
        WaitForDestination({cell.Row, cell.Col, m_use.Grid.LastCol(cell.Row)}, "Cancel Button");
    }
}

void CellCopier::ShowCopyRangePanel()
{
    const GridModel& grid = m_use.Grid;
    const CellPos cell = grid.Selected();
    if (!grid.RowOccupied(grid.Cursor().Row))
        return;
    CopyRow = true;
    ProposedRange = Range{cell.Row, cell.Col, grid.LastCol(cell.Row)};
}

void CellCopier::AcceptRange(int first, int last)
{
    // The panel supplies the columns only; the row is the one that was proposed when it opened.
    const Range range{ProposedRange().value_or(Range{}).Row, first, last};
    // On a fault the proposal stays set, so the panel remains for another try.
    if (const QString fault = FaultOfRange(m_use.Grid, range); !fault.isEmpty())
        return m_use.User.Error("COPY RANGE: " + fault + "\nPlease try again.", kMainPlace);
    CopyRow = true;
    ProposedRange = std::nullopt;
    WaitForDestination(range, "Cancel button");
}

void CellCopier::CancelRange()
{
    ProposedRange = std::nullopt;
    CopyRow = false;
    CopyRowRangeWanted = false;
    m_use.State.Patch.CopyPending = false;
}

void CellCopier::WaitForDestination(const Range& range, const QString& cancel)
{
    m_range = range;
    m_use.State.Patch.CopyPending = true;
    m_use.State.Status.State = "COPY CELL/ROW: Click on (first) destination cell, or " + cancel;
}

void CellCopier::CopyTo(CellPos destination)
{
    const CellPos source{m_range.Row, m_range.First};
    if (source.IsSource() && !destination.IsSource()) {
        m_use.User.Error("COPY NOT POSSIBLE: \na source cell (column 0) can only be copied to another source cell.",
                         kMainPlace);
        return ToggleCellCopy();
    }
    if (CopyRow())
        return CopyRowRange(destination);
    if (!CopyCell(source, destination))
        return;

    m_use.History.AddCellEntry(destination, "Copy Cell " + CellName(source) + " to " + CellName(destination));
    // With an occupied cell to its left the copy takes a new input, so its result has to be made
    // again.
    if (EditableCopy() && m_use.Grid.CellOccupied(destination.Left()))
        m_use.Runs.RerunFromCell(destination);
}

void CellCopier::CopyRowRange(CellPos destination)
{
    if (destination.IsSource() && m_range.First > 0)
        return;
    WorkspaceState& state = m_use.State;
    const GridModel& grid = m_use.Grid;
    const auto busy = state.Status.BusyForNow();
    state.Status.State = "COPYING ROW(S): PLEASE WAIT";

    QStringList failedRows;
    // A bulk copy goes down until a row has no source or its destination cell is taken. Started in
    // the second row, with sources in the second to fourth rows and none in the fifth, it fills
    // three rows.
    const auto takesBulk = [&grid](CellPos cell) {
        return grid.CellOccupied(cell.Source()) && !grid.CellOccupied(cell);
    };
    // Without bulk the body runs once and skips takesBulk, so that CopyCell can tell the user
    // about an occupied cell.
    for (CellPos first = destination; !BulkProcess() || takesBulk(first); ++first.Row) {
        // A failed row is noted and does not stop the rows after it.
        if (!CopyRangeToRow(first))
            failedRows << RowLetter(first.Row);
        if (!BulkProcess())
            break;
    }
    state.Status.State = failedRows.isEmpty() ? "PROCESSING FINISHED" : "ROWS THAT FAILED: " + failedRows.join(", ");
    CopyRowRangeWanted = false;
}

bool CellCopier::CopyRangeToRow(CellPos destination)
{
    GridModel& grid = m_use.Grid;
    QList<CellPos> copies;
    // Left to right matters: RecordOfCopy takes the input from the left neighbour, which must be
    // copied by then.
    for (int column = m_range.First; column <= m_range.Last; ++column) {
        const CellPos source{m_range.Row, column};
        // Keeps the distance from the start of the range: columns 2 to 4 copied to column 5 land
        // in 5 to 7.
        const CellPos copy{destination.Row, destination.Col + column - m_range.First};
        // Gaps in the source row and columns beyond the grid are passed over, not treated as
        // failures.
        if (!grid.Contains(copy) || !grid.CellOccupied(source))
            continue;
        if (!CopyCell(source, copy))
            return false;
        copies << copy;
    }
    m_use.History.AddCellEntry(destination, QString("Copy Row %1 (Cols %2-%3) to row %4")
                                                .arg(RowLetter(m_range.Row))
                                                .arg(m_range.First)
                                                .arg(m_range.Last)
                                                .arg(RowLetter(destination.Row)));
    m_use.Runs.RunRowChecked(destination.Source());
    // The run is judged by its results: the row succeeds when each copied cell has its output file
    // on disk.
    return std::ranges::all_of(copies, [&grid](CellPos copy) { return FileExists(grid.Cell(copy).OutFile); });
}

bool CellCopier::CopyCell(CellPos source, CellPos destination)
{
    GridModel& grid = m_use.Grid;
    if (!grid.Contains(destination))
        return false;
    if (grid.CellOccupied(destination)) {
        m_use.User.Error("COPY NOT POSSIBLE: CELL IS ALREADY OCCUPIED\nPlease delete destination cell before copying.",
                         kMainPlace);
        return false;
    }
    // A virtual copy shares the output of another cell and was given no files of its own, so the
    // copy is made from the cell that owns the file.
    if (IsVirtualCopy(grid, source))
        source = grid.CellOfFileName(grid.Cell(source).OutFile);

    // Source cells and further outputs of a process are copied as plain sound, whatever the
    // switches say.
    const bool withProcess = (EditableCopy() || CopyRow()) && !source.IsSource() && !destination.IsSource() &&
                             !IsFurtherOutput(grid, source);
    const QString& temp = m_use.State.Folders.TempDir;
    // Clears files left under the destination's name, which could otherwise mix with the copied
    // ones.
    m_use.Eraser.EraseWholeCell(destination);
    if (!m_use.User.Check(CopyFiles(source, destination, withProcess), kMainPlace)) {
        // Removes what was copied before the failure, so the cell does not keep half a set of
        // files.
        m_use.Eraser.EraseWholeCell(destination);
        return false;
    }

    Occupy(grid, destination, RecordOfCopy(source, destination, withProcess),
           withProcess ? grid.Text(source) : "Copy " + CellName(source));
    grid.RunList.AddToRunList(CellName(destination));
    // The copied files still refer to the original's input, so they are adapted after the record
    // is in the grid. The mixfile is not touched if the script fails.
    return m_use.User.Check(RetargetCopiedScript(temp, destination), kMainPlace) &&
           m_use.User.Check(RetargetMixfile(grid, temp, destination, MainInputOf(grid, source)), kMainPlace);
}

void CellCopier::MakeVirtualCopy(CellPos source, CellPos destination)
{
    GridModel& grid = m_use.Grid;
    TCellRec record = RecordOfCopy(source, destination, false);
    // RecordOfCopy has given the record file names of its own; pointing them back at the source is
    // what makes the copy virtual.
    record.OutFile = grid.Cell(source).OutFile;
    record.InFile = grid.Cell(source).InFile;
    Occupy(grid, destination, record, " * " + CellName(source));
}

TCellRec CellCopier::RecordOfCopy(CellPos source, CellPos destination, bool withProcess) const
{
    const GridModel& grid = m_use.Grid;
    const TCellRec& original = grid.Cell(source);
    TCellRec record = original;
    record.CellName = CellName(destination);
    record.ScriptName = CellName(destination) + ".bat";
    record.OutFile = RenameToCell(destination, original.OutFile);
    record.SavedAs.clear();

    if (!withProcess) {
        // Only a source copied from a real row source keeps that process number; other plain
        // copies become CopiedCell.
        const bool staysSource = source.IsSource() && original.ProcessNo() == process::RowSource;
        record.ProgId = QString::number(staysSource ? process::RowSource : process::CopiedCell);
        record.Mode = "1";
        // A plain copy has the original's result as its input and no command of its own.
        record.InFile = original.OutFile;
        record.Segment = false;
        EditCommand(record, [](const QString&) { return QString(); });
        return record;
    }

    EditCommand(record, [&](const QString& text) { return RenameCellInText(text, source, destination); });
    // The copy of a plain copy keeps the same input file, whatever stands to its left.
    if (original.ProcessNo() == process::CopiedCell)
        return record;
    // An occupied left neighbour feeds the copy. Failing that, a row copy uses the name the input
    // would have in the new row, and a single copy keeps the original's input.
    if (grid.CellOccupied(destination.Left()))
        record.InFile = grid.Cell(destination.Left()).OutFile;
    else if (CopyRow())
        record.InFile = RenameToCell(destination.Left(), original.InFile);
    if (record.Segment)
        std::tie(record.LoopStart, record.LoopEnd) = SelectionOfCell(grid, source);
    return record;
}

Outcome CellCopier::CopyFiles(CellPos source, CellPos destination, bool withProcess) const
{
    const QString& temp = m_use.State.Folders.TempDir;
    const TextEdit rename = [&](const QString& text) { return RenameCellInText(text, source, destination); };
    for (const QString& file : FilesOfCell(temp, source)) {
        // Recipe files describe the process, so a plain copy omits them, except where such a file
        // is itself the cell's output.
        if (!withProcess && IsRecipeFile(file) && file != m_use.Grid.Cell(source).OutFile)
            continue;
        if (Outcome copied = CopyRecipeOrFile(file, RenameToCell(destination, file), rename); !copied)
            return copied;
    }
    const QString data = temp + CellFileBase(source);
    return withProcess && FolderExists(data) ? CopyFolder(data, temp + CellFileBase(destination), rename)
                                             : Outcome::Success();
}

} // namespace kv
