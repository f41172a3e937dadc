#pragma once

#include "runengine/scripts/PatchScript.h"
#include "workspace/clearing/CellEraser.h"
#include "workspace/selection/GridNavigator.h"

#include <QObject>

namespace kv {

/// Takes cells, rows or the whole patch off the grid, with their files, and asks the questions that go with it.
class GridClearer : public QObject {
    Q_OBJECT
public:
    GridClearer(WorkspaceState& state, GridModel& grid, CellDisplay& display, GridNavigator& navigator,
                CellEraser& eraser, PatchScript& patchScript, Dialogs& user)
        : m_state(state), m_grid(grid), m_display(display), m_navigator(navigator), m_eraser(eraser),
          m_patchScript(patchScript), m_user(user)
    {
    }

    // The commands, which ask first.
    void ClearPatchOrRow();
    void ClearRow();
    void ClearSelectedCell();
    void DeleteLastCell(int row);
    void AskEraseTempFiles();

    void ClearPatch();
    /// Leaves a gap when the cell is not the last of its row.
    void ClearCell(CellPos cell);
    /// Files, folder and record only: the run list and the end of the row stay as they are.
    void ClearCellFiles(CellPos cell);
    /// Takes back the last cell of a row, and makes the one before it current.
    void DropCell(CellPos cell);

    /// Erases a row's files, takes its cells out of the run order and resets them.
    void EmptyRow(int row);
    /// The source is included while "Include source(s)" is ticked.
    void ResetRowCells(int row, int lastColumn);

    /// Offers to save an unsaved result. False when the user cancels, or wanted it saved and it has not been.
    bool AskSaveFinalCell(int row);

    /// Whether clearing has left nothing behind that it should have taken.
    bool PatchIsEmpty() const;

signals:
    /// The receiver lets the user save the selected cell, and clears GridModel::OutputUnsaved when that succeeds.
    void SaveWanted();
    /// A cut that waits to be pasted has lost its ground.
    void RowReset();
    void PatchCleared();

private:
    void AskClearPatch();
    void ForgetCell(CellPos cell);
    void ShowNoPatch();
    void ShowUndoOfCurrentCell();
    int FirstClearedColumn() const { return m_state.Patch.IncludeSource() ? 0 : 1; }

    WorkspaceState& m_state;
    GridModel& m_grid;
    CellDisplay& m_display;
    GridNavigator& m_navigator;
    CellEraser& m_eraser;
    PatchScript& m_patchScript;
    Dialogs& m_user;
};

} // namespace kv
