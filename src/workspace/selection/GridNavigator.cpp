/*
 * Keeps the grid's cursor, selected cell and current cell in step and refreshes the panels, player
 * and length display to match. A click runs from CellClicked through SelectGridCell to SelectCell,
 * unless a pending copy or the inputs panel takes it first. AdvanceCurrentCell and SetCurrentCell
 * join the same path from the program's side, with m_settingCurrentCell raised so that SelectCell
 * leaves the current cell alone. Work that belongs elsewhere, such as copying or linking, leaves
 * as signals.
 */
#include "workspace/selection/GridNavigator.h"

#include "platform/files/Paths.h"
#include "workspace/processes/ProcessNumbers.h"
#include "workspace/selection/CellDescriptions.h"

#include <QScopedValueRollback>

#include <algorithm>

namespace kv {

bool RefusedWhileCopying(const WorkspaceState& state, Dialogs& user)
{
    if (!state.Patch.CopyPending())
        return false;
    user.Error("COPY OPERATION IN PROGRESS.\nPlease click destination cell, or Cancel button and try again.",
               kMainPlace);
    return true;
}

void GridNavigator::SetCurrentCell(CellPos cell)
{
    if (cell == m_grid.Current())
        return;
    m_grid.SetCurrent(cell);
    // Stops SelectCell from replacing the cell just set with the last one of its row; the old
    // value returns when the function ends.
    const QScopedValueRollback setting(m_settingCurrentCell, true);
    SelectGridCell(m_grid.Current());
}

void GridNavigator::SelectGridCell(CellPos cell)
{
    m_grid.SetCursor(cell);
    cell = m_grid.Cursor();
    if (!m_grid.RowOccupied(cell.Row))
        m_state.Panels.Showing = SidePanel::Files;
    if (m_grid.CellOccupied(cell))
        m_state.Panels.UseSpareFile = false;
    m_display.ShowCellFields(cell);
    if (cell.IsSource() || m_grid.CellOccupied(cell))
        SelectCell(cell);
}

void GridNavigator::SelectCell(CellPos cell)
{
    // Must be read before SetSelected, which would make both sides equal.
    const bool moved = cell != m_grid.Selected();
    const bool occupied = m_grid.CellOccupied(cell);
    m_grid.SetSelected(cell);
    if (occupied) {
        if (m_state.Player.Playing())
            emit m_state.Player.Stop();
        emit m_state.Player.ClosePlayer();
    }
    m_display.ShowCellStatus(CellStatus::Selected);
    if (!m_settingCurrentCell)
        m_grid.SetCurrent(m_grid.LastCell(cell.Row));

    if (occupied)
        ShowSelectedFile(cell);
    m_display.ShowCellFields(cell);
    // The lookup may query the file, so selecting the same cell again skips it.
    if (moved)
        ShowSelectedLength(cell);
    if (m_grid.Failed(cell))
        emit FailedCellSelected(cell);
}

void GridNavigator::CellClicked(CellPos cell)
{
    if (!m_grid.Contains(cell))
        return;
    if (m_state.Patch.CopyPending()) {
        emit CopyDestinationChosen(cell);
        // The receiver's answer is read back from the state, so the signal has to be handled
        // before emit returns; a queued connection would answer too late.
        if (!m_state.Patch.CopyPending())
            return;
    }
    if (m_state.Panels.InputsShowing()) {
        emit SecondaryInputPicked(cell);
        return;
    }

    SelectGridCell(cell);
    if (m_state.Patch.CopyPending())
        emit CopyCompleted();
    if (m_state.Patch.LinkPending())
        emit LinkTargetChosen();
    m_state.Status.Program = "CDP:" + FirstMultiValue(m_grid.Cell(cell).Program);
    m_state.Process.HintedProcess = m_grid.Cell(cell).ProcessNo().value_or(0);
}

void GridNavigator::AdvanceCurrentCell(CellPos input)
{
    const CellPos output = input.Right();
    if (!m_grid.Contains(output))
        return;
    const int processNo = m_state.Process.ProcessNo;
    // A patch cell is labelled with its parameters in capitals; an empty text, or another process,
    // falls back to the process's label.
    QString label = processNo == process::PatchCell ? m_grid.Cell(output).Params.toUpper() : QString();
    if (label.isEmpty())
        label = ProcessLabel(m_state.Folders.BatDir, processNo);
    m_grid.SetText(output, label);
    // Writing into the middle of a row keeps its end: output in column 3 of a row that ends at 6
    // leaves 6.
    m_grid.SetLastCol(output.Row, std::max(m_grid.LastCol(output.Row), output.Col));
    SetCurrentCell(output);
}

bool GridNavigator::ResizeGrid(int rows, int columns)
{
    QString lost;
    // Rows count from 1, and a request below kMinRows is taken as kMinRows: asking for 1 row
    // checks from row 3 on.
    for (int row = std::max(rows, kMinRows) + 1; row <= m_grid.RowCount(); ++row) {
        if (m_grid.RowOccupied(row))
            lost += RowLetter(row) + ' ';
    }
    const QString question = "Rows " + lost + "will be deleted.\nIs this OK? (Click Cancel to abort re-sizing)";
    if (!lost.isEmpty() && m_user.Ask(BoxKind::Warning, question, Buttons::OkCancel, kMainPlace) != Answer::Ok) {
        m_user.Note("Patchgrid resizing aborted.");
        return false;
    }
    m_grid.Resize(rows, columns);
    // Read back from the grid, so that the settings hold the size it has now rather than the one
    // asked for.
    m_state.Settings.NoRows = m_grid.RowCount();
    m_state.Settings.NoCols = m_grid.ColCount();
    return true;
}

void GridNavigator::ShowSelectedFile(CellPos cell)
{
    m_file.OpenPlayerFor(m_grid.Cell(cell).OutFile, cell);
    m_display.ShowCellFileName(m_grid.Cell(cell.Source()).InFile, cell);
}

void GridNavigator::ShowSelectedLength(CellPos cell)
{
    const QString file = m_grid.Cell(cell).OutFile;
    if (FileExists(file)) {
        // The text "0" means that the cell's record gives no length, so the file itself has to be
        // read.
        if (m_file.ShowCellLength(cell) != "0")
            return;
        if (FileTypeOf(file) == FileType::Breakpoint) {
            m_file.ReadDataFileLength(file);
            m_grid.Edit(cell).Length = m_file.Info.LengthText;
        } else {
            m_file.GetFileInfo(file);
        }
    } else if (cell.IsSource()) {
        m_state.Status.State = kSelectSoundStatus;
    } else if (!m_settingCurrentCell) {
        // A cell that SetCurrentCell is making current may lack a file without this message.
        if (!m_state.Patch.PatchPreview())
            m_state.Status.State = "Cell " + CellName(cell).remove('_') + ": File does not exist.";
        m_display.ClearCellFields();
        m_display.Length = "0";
    }
}

} // namespace kv
