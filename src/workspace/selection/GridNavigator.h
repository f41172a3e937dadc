#pragma once

#include "workspace/selection/CurrentFile.h"

namespace kv {

/// True, after telling the user, while a cell copy waits for its destination.
bool RefusedWhileCopying(const WorkspaceState& state, Dialogs& user);

/// Moves the grid's three positions for a click, a key or a program step, and shows and opens the cell reached.
class GridNavigator : public QObject {
    Q_OBJECT
public:
    GridNavigator(WorkspaceState& state, GridModel& grid, CellDisplay& display, CurrentFile& file, Dialogs& user)
        : m_state(state), m_grid(grid), m_display(display), m_file(file), m_user(user)
    {
    }

    /// Makes exactly this cell the input of the next process and moves the cursor there.
    void SetCurrentCell(CellPos cell);

    /// Moves the cursor. A source or an occupied cell is selected too, and its row's last cell becomes current.
    void SelectGridCell(CellPos cell);
    void SelectCell(CellPos cell);
    void CellClicked(CellPos cell);

    /// The current process has written its output into the cell after `input`, which now becomes current.
    void AdvanceCurrentCell(CellPos input);

    /// Asks before it drops occupied rows; false when the user refuses.
    bool ResizeGrid(int rows, int columns);

signals:
    /// A click during a pending copy names its destination. To refuse it, the receiver ends copy mode.
    void CopyDestinationChosen(kv::CellPos cell);
    /// The copy has been made and its destination selected.
    void CopyCompleted();
    /// The selected cell is the target of the pending link.
    void LinkTargetChosen();
    void SecondaryInputPicked(kv::CellPos cell);
    /// The selected cell's last run failed; its report says why.
    void FailedCellSelected(kv::CellPos cell);

private:
    void ShowSelectedFile(CellPos cell);
    void ShowSelectedLength(CellPos cell);

    WorkspaceState& m_state;
    GridModel& m_grid;
    CellDisplay& m_display;
    CurrentFile& m_file;
    Dialogs& m_user;
    bool m_settingCurrentCell = false;
};

} // namespace kv
