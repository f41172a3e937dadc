#pragma once

#include "workspace/clearing/ColumnShift.h"
#include "workspace/clearing/GridClearer.h"
#include "workspace/history/History.h"

namespace kv {

/// Inserts and deletes cells in the middle of a row. The cells after them move with all they have (files, parameters,
/// Selection, place in the run order), and cells that take them as inputs follow.
class CellShifter : public QObject {
    Q_OBJECT
public:
    CellShifter(WorkspaceState& state, GridModel& grid, GridNavigator& navigator, GridClearer& clearer,
                PatchScript& patchScript, History& history, Dialogs& user)
        : m_state(state), m_grid(grid), m_navigator(navigator), m_clearer(clearer), m_patchScript(patchScript),
          m_history(history), m_user(user)
    {
    }

    // The commands, which ask how many.
    void AskInsertCells();
    void AskDeleteCells();

    /// Puts null cells after the selected cell.
    void InsertCells(int count);
    /// Deletes from the selected cell on.
    void DeleteCells(int count);

    /// Gives the cell after the current one a copy of its result, for the user to replace or to change outside.
    void AddNullCell();

signals:
    /// The row's results are out of date from this cell on.
    void RowRunWanted(kv::CellPos from);

private:
    int AskCount(const QString& title, const QString& prompt);
    QString WhyNotInsert(int count) const;
    QString WhyNotDelete(int count) const;
    void Shift(const ColumnShift& shift);
    void MoveCell(CellPos from, CellPos to);
    void FollowShift(CellPos cell, const ColumnShift& shift);
    void RenameInFile(const QString& file, const ColumnShift& shift);
    void RunBefore(CellPos cell, CellPos later);
    void Finish(CellPos firstMoved, bool readsLeftCell, CellPos runFrom);

    WorkspaceState& m_state;
    GridModel& m_grid;
    GridNavigator& m_navigator;
    GridClearer& m_clearer;
    PatchScript& m_patchScript;
    History& m_history;
    Dialogs& m_user;
};

} // namespace kv
