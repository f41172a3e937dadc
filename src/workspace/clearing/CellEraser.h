#pragma once

#include "platform/dialogs/Dialogs.h"
#include "platform/files/BackgroundEraser.h"
#include "workspace/grid/GridModel.h"
#include "workspace/state/WorkspaceState.h"

namespace kv {

/// True when the file is not there afterwards; otherwise the user has been told.
bool DeleteFileChecked(const QString& file, Dialogs& user);

/// The paths of a cell's own files in the temporary folder.
QStringList FilesOfCell(const QString& tempDir, CellPos cell);

/// Erases temporary files. It goes by the names in the temporary folder and never by a path stored in a cell, so
/// nothing that a patch says can make it touch a file elsewhere.
class CellEraser {
public:
    CellEraser(WorkspaceState& state, const GridModel& grid, Dialogs& user) : m_state(state), m_grid(grid), m_user(user)
    {
    }

    /// Erases the results of an occupied cell, apart from `spared`. What the cell is made from (batch, mixfile,
    /// score) stays, and so does its parameter file unless `withParams` is set. The names are free at once; the
    /// disk space comes back a moment later.
    void EraseCellFiles(CellPos cell, bool withParams = false, const QStringList& spared = {});

    /// Erases every file of the cell, and its folder.
    void EraseWholeCell(CellPos cell);

    /// The source is included while "Include source(s)" is ticked.
    void EraseRowFiles(int row);
    void EraseRowFolders(int row, int count);

    /// Erases the sounds and temporary files in a folder of the temporary folder, then the folder if that empties it.
    void EraseCellFolder(const QString& folder);

    void EraseTempFiles();
    bool TempFilesLeft() const;

private:
    QString FolderOfCell(CellPos cell) const;

    WorkspaceState& m_state;
    const GridModel& m_grid;
    Dialogs& m_user;
    BackgroundEraser m_results;
};

} // namespace kv
