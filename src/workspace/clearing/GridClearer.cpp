/*
 * Clears the grid at three scales: a cell, a row or the whole patch. The commands ask first, and
 * the methods under them erase files through the eraser, reset records, and take names out of the
 * run list and the patch script. The tick for including sources is read again at each stage
 * through FirstClearedColumn, so it must keep its value until the clearing is over. Each path also
 * keeps the row's end and the current cell in step with what is left.
 */
#include "workspace/clearing/GridClearer.h"

#include "runengine/command/CellCommand.h"
#include "workspace/processes/ShortNames.h"

#include <algorithm>
#include <numeric>
#include <ranges>
#include <vector>

namespace kv {
namespace {

// Rows count from 1: a grid of three rows gives 1, 2, 3.
std::vector<int> RowsOf(const GridModel& grid)
{
    std::vector<int> rows(size_t(grid.RowCount()));
    std::iota(rows.begin(), rows.end(), 1);
    return rows;
}

} // namespace

void GridClearer::ClearPatchOrRow()
{
    if (m_state.Patch.SingleRow()) {
        ClearRow();
        // Both options return to their defaults whether or not the user went through with the
        // clearing.
        m_state.Patch.WholePatch = true;
    } else {
        AskClearPatch();
    }
    m_state.Patch.IncludeSource = true;
    m_state.Status.State = kSelectSoundStatus;
}

void GridClearer::ClearRow()
{
    const int row = m_grid.Selected().Row;
    if (RefusedWhileCopying(m_state, m_user) || !m_grid.RowOccupied(row))
        return;
    const QString question = "Clear Patch Row " + RowLetter(row);
    const bool withSource = m_state.Patch.IncludeSource();
    m_state.Speech.SpeakText(question + '?');
    if (!m_user.Confirm(question + (withSource ? "?" : ", except source?"), Buttons::YesNoCancel, kMainPlace))
        return;
    emit m_state.Player.ClosePlayer();
    // Has to come before EmptyRow, which erases the file that the user may want to save.
    if (!AskSaveFinalCell(row))
        return;

    EmptyRow(row);
    if (withSource)
        ShowNoPatch();
    // A row's end is also 0 when only its source is left, so the script is emptied as soon as no
    // row reaches beyond its source.
    if (std::ranges::all_of(RowsOf(m_grid), [this](int any) { return m_grid.LastCol(any) == 0; }))
        m_patchScript.Clear();
}

void GridClearer::ClearSelectedCell()
{
    const CellPos cell = m_grid.Selected();
    if (m_user.Ask(BoxKind::Information, "Clear cell " + CellName(cell) + '?', Buttons::YesNo) != Answer::Yes)
        return;
    ClearCell(cell);
    // ClearCell may have shortened the row, so its end is looked up afresh.
    m_grid.SetCurrent(m_grid.LastCell(cell.Row));
    if (m_grid.CellOccupied(cell.Left()))
        m_navigator.SelectGridCell(cell.Left());
}

void GridClearer::DeleteLastCell(int row)
{
    CellPos cell = m_grid.LastCell(row);
    if (!m_grid.CellOccupied(cell)) {
        m_display.Peaks = QStringList();
        m_display.Length = QString();
        return;
    }
    m_state.Speech.SpeakText("Message: Delete Cell: " + CellName(cell).remove('_') + "? Yes, No or Cancel");
    if (!m_user.Confirm("Delete Cell: " + CellName(cell) + '?', Buttons::YesNoCancel, kMainPlace))
        return;

    ClearCell(cell);
    if (cell.IsSource())
        ShowNoPatch();
    // Steps over gaps that earlier clearing left. If A_3 is empty when A_4 is deleted, the row's
    // end goes back to A_2. Column 0 stops the search even when it is empty.
    while (!cell.IsSource() && !m_grid.CellOccupied(cell))
        cell = cell.Left();
    m_grid.SetLastCol(row, cell.Col);
    m_navigator.SetCurrentCell(cell);
    ShowUndoOfCurrentCell();
}

void GridClearer::AskEraseTempFiles()
{
    if (m_user.Confirm("ERASE TEMPORARY FILES:\nThis action will erase all temporary files (starting with ~)\n"
                       "in your Temporary Soundfiles-out folder.\nDo you really want to do this?",
                       Buttons::YesNoCancel))
        m_eraser.EraseTempFiles();
}

void GridClearer::ClearPatch()
{
    if (RefusedWhileCopying(m_state, m_user))
        return;
    emit m_state.Player.ClosePlayer();
    m_display.ClearCellFields();
    if (m_state.Patch.IncludeSource())
        m_display.ClearCellDisplay();
    m_state.Patch.PatchName = QString();
    m_state.Patch.PatchDescription = QString();
    m_state.Patch.UndoName = std::nullopt;

    for (const int row : RowsOf(m_grid))
        EmptyRow(row);
    // Emptying the rows leaves the current cell at the source of whichever occupied row was
    // emptied last, so it is brought back to the first row here.
    m_navigator.SetCurrentCell({1, 0});
    m_display.ShowCellStatus(CellStatus::Nil);
    m_patchScript.Clear();
    m_grid.RunList.ClearRunList();
    m_grid.PatchCheck.ClearPatchChecks();
    emit PatchCleared();
}

// Removes one cell entirely, but lets the cells after it stay where they are. An out-of-range cell
// gives an error and changes nothing.
void GridClearer::ClearCell(CellPos cell)
{
    if (!m_grid.Contains(cell))
        return m_user.Error("Cell " + CellName(cell) + " is out of range.", kMainPlace);
    ClearCellFiles(cell);
    ForgetCell(cell);

    // In a row that ends at A_4, clearing A_4 moves the end to A_3 if that is occupied, and
    // clearing A_2 leaves the end at A_4 with a gap. Clearing the source sets the end to 0 even if
    // later cells remain.
    if (cell.IsSource() || !m_grid.RowOccupied(cell.Row))
        m_grid.SetLastCol(cell.Row, 0);
    else if (cell == m_grid.LastCell(cell.Row) && m_grid.CellOccupied(cell.Left()))
        m_grid.SetLastCol(cell.Row, cell.Col - 1);

    m_display.ClearCellFields();
    if (m_state.Panels.Showing() == SidePanel::Save)
        m_state.Panels.Showing = SidePanel::Files;
}

void GridClearer::ClearCellFiles(CellPos cell)
{
    m_eraser.EraseWholeCell(cell);
    m_grid.ResetCell(cell);
    ClearCommandRecord(m_state.Process);
}

// Unlike ClearCell, leaves the cell's entries in the run list and the patch script. The source has
// no cell before it, so for it the row's end and the current cell stay unchanged.
void GridClearer::DropCell(CellPos cell)
{
    ClearCellFiles(cell);
    if (cell.IsSource())
        return;
    m_grid.SetLastCol(cell.Row, cell.Col - 1);
    m_navigator.SetCurrentCell(cell.Left());
}

void GridClearer::EmptyRow(int row)
{
    // A row without cells can still have folders on disk, so these are erased before the row's
    // end, which tells how far to look, is set to 0.
    if (!m_grid.RowOccupied(row)) {
        m_eraser.EraseRowFolders(row, m_grid.LastCol(row));
        m_grid.SetLastCol(row, 0);
        return;
    }
    // To the edge of the grid: after its source alone was cleared, a row's end no longer tells where its cells are.
    for (int column = FirstClearedColumn(); column <= m_grid.ColCount(); ++column)
        ForgetCell({row, column});
    m_eraser.EraseRowFiles(row);
    ResetRowCells(row, m_grid.ColCount());
}

void GridClearer::ResetRowCells(int row, int lastColumn)
{
    // Leaves at once if there is nothing to reset, without moving the selection or emitting
    // RowReset.
    if (lastColumn < 1 && !m_grid.CellOccupied({row, 0}))
        return;
    for (int column = FirstClearedColumn(); column <= lastColumn; ++column)
        m_grid.ResetCell({row, column});
    m_grid.SetLastCol(row, 0);
    m_navigator.SetCurrentCell({row, 0});
    m_grid.SetSelected({row, 0});
    m_grid.MarkRow(row);
    emit RowReset();
}

// True means that clearing may go on: there was nothing to save, the user chose No, or the save
// succeeded. The question is about the current cell, so the row should be the one it lies in.
bool GridClearer::AskSaveFinalCell(int row)
{
    const CellPos finalCell = m_grid.Current();
    if (!m_grid.OutputUnsaved || finalCell.IsSource())
        return true;
    const QString question =
        "Save final cell of row " + RowLetter(row) + "? (Cell " + CellName(row, finalCell.Col) + ')';
    m_state.Speech.SpeakText("Message: " + question);
    const Answer answer = m_user.Ask(BoxKind::Confirmation, question, Buttons::YesNoCancel, kMainPlace);
    if (answer != Answer::Yes)
        return answer == Answer::No;
    // The receiver of SaveWanted saves the selected cell, which need not be the current one.
    if (m_grid.Selected() != finalCell)
        m_navigator.SelectGridCell(finalCell);
    emit SaveWanted();
    // Read as soon as the emit returns, so the receiver must have finished saving by then, as it
    // can with a direct connection.
    return !m_grid.OutputUnsaved;
}

bool GridClearer::PatchIsEmpty() const
{
    const bool withSources = m_state.Patch.IncludeSource();
    if (withSources && m_eraser.TempFilesLeft())
        return false;
    // When sources are kept, an occupied row counts as cleared if its source is present. A row
    // that has lost its source but still holds a later cell does not.
    return std::ranges::none_of(RowsOf(m_grid), [&](int row) {
        return m_grid.RowOccupied(row) && (withSources || !m_grid.CellOccupied({row, 0}));
    });
}

void GridClearer::AskClearPatch()
{
    const bool withSources = m_state.Patch.IncludeSource();
    m_state.Speech.SpeakText("Clear whole patch? Press Y to confirm.");
    const QString question =
        withSources ? "Clear whole patch?\n\nYes: every cell is cleared and its files are erased, the sources too."
                    : "Clear whole patch, except sources?\n\n"
                      "Yes: every cell after the sources is cleared and its files are erased;\n"
                      "     the sources in column 0 stay.";
    // Copying is checked after the answer, so what counts is the state once the question has
    // closed.
    if (!m_user.Confirm(question + "\nNo or Cancel: nothing is cleared.", Buttons::YesNoCancel, kMainPlace) ||
        RefusedWhileCopying(m_state, m_user))
        return;
    ClearPatch();
    if (withSources)
        m_eraser.EraseTempFiles();
    if (!PatchIsEmpty())
        m_user.Warn("CLEAR PATCH: temporary patch files or folders may not all be cleared.\n"
                    "Please check your Temporary Soundfiles-out folder and delete\n"
                    "any remaining files or folders beginning with a tilde (~).",
                    kMainPlace);
    m_state.Patch.RunPatchInCell = false;
}

void GridClearer::ForgetCell(CellPos cell)
{
    m_grid.RunList.RemoveFromRunList(CellName(cell));
    m_patchScript.RemovePatchScriptLines(CellName(cell));
}

void GridClearer::ShowNoPatch()
{
    m_display.ClearCellDisplay();
    m_display.ClearCellFields();
    m_state.Patch.PatchName = QString();
}

// A source has no process to undo, so the name is dropped. A cell that lacks a process or mode
// number leaves both the name and the status text as they were.
void GridClearer::ShowUndoOfCurrentCell()
{
    const TCellRec& current = m_grid.Cell(m_grid.Current());
    if (m_grid.Current().IsSource())
        m_state.Patch.UndoName = std::nullopt;
    else if (current.ProcessNo() && current.ModeNo())
        m_state.Patch.UndoName = ProcessShortName(m_state.Folders.BatDir, *current.ProcessNo());
    else
        return;
    m_state.Status.State = QString();
}

} // namespace kv
