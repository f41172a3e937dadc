/*
 * Declares the window that offers a group of processes as a table; it keeps references to the
 * objects it is given, so they must outlive it.
 */
#pragma once

#include "platform/dialogs/Dialogs.h"
#include "workspace/menus/rules/MenuCommands.h"
#include "workspace/menus/rules/MenuHints.h"
#include "workspace/menus/tables/ProcessGridFile.h"
#include "workspace/settings/Folders.h"

#include <QWidget>

class QLabel;
class QTableWidget;
class QTableWidgetItem;

namespace kv {

/// One group of processes at a glance: a row for each theme, a cell for each process.
class TProcsFm : public QWidget {
public:
    TProcsFm(QWidget& mainWindow, const Folders& folders, Dialogs& user, MenuCommands& commands,
             const MenuHints& hints);

    // Takes a group from 1 to kProcessGridGroups, and reads its file anew on each call.
    void ShowProcessGrid(int group);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void LoadGridFile(int group);
    void FillGrid(const QString& heading, const QList<ProcessGridRow>& rows);
    void AppendRow(const ProcessGridRow& row);
    QTableWidgetItem* ProcessCell(const ProcessGridCell& cell) const;
    void FitToGrid();
    // Serves both clicks and Enter; a position without an item counts as process 0.
    void RunCellProcess(int row, int column);

    const Folders& m_folders;
    Dialogs& m_user;
    MenuCommands& m_commands;
    const MenuHints& m_hints;
    // This and the description label are children of the form, which deletes them.
    QTableWidget* m_grid;
    QLabel* m_description;
};

} // namespace kv
