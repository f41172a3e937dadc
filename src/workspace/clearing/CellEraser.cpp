/*
 * Removes the files and folders that cells leave in the temp folder, by cell, by row or all at
 * once. Files are found by the cell's base name and then narrowed down, and the methods that
 * remove result files first ask the player to close.
 */
#include "workspace/clearing/CellEraser.h"

#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"

#include <QDir>
#include <QFileInfo>

namespace kv {
namespace {

// The folder is joined to each name as it stands, so it must end with a separator.
QStringList PathsIn(const QString& folder, const QStringList& patterns)
{
    // An empty name would mean the current folder.
    QStringList paths = folder.isEmpty() ? QStringList() : FileNamesIn(folder, patterns);
    for (QString& path : paths)
        path.prepend(folder);
    return paths;
}

} // namespace

bool DeleteFileChecked(const QString& file, Dialogs& user)
{
    if (EraseFile(file))
        return true;
    user.Error("UNABLE TO DELETE FILE:\n" + file, kMainPlace);
    return false;
}

// The pattern takes every name that begins with the cell's base, so the second test keeps only
// those that belong to this cell.
QStringList FilesOfCell(const QString& tempDir, CellPos cell)
{
    QStringList files = PathsIn(tempDir, {CellFileBase(cell) + '*'});
    files.removeIf([cell](const QString& file) { return !IsFileOfCell(file, cell); });
    return files;
}

void CellEraser::EraseCellFiles(CellPos cell, bool withParams, const QStringList& spared)
{
    if (!m_grid.CellOccupied(cell))
        return;
    emit m_state.Player.ClosePlayer();

    const QString base = m_state.Folders.TempDir + CellFileBase(cell);
    // A score ending in .sc is renamed first, because only .sco is on the list of files to keep.
    if (FileExists(base + ".sc"))
        MoveFilePlain(base + ".sc", base + ".sco");
    QStringList kept{".bat", ".mix", ".csd", ".orc", ".sco", ".txt"};
    if (!withParams)
        kept << ".prm";
    if (m_grid.Cell(cell).OutFile != base + ".mmx")
        kept << ".mmx";
    for (const QString& file : FilesOfCell(m_state.Folders.TempDir, cell)) {
        // The whole rest after the base is compared: base.txt is kept, base2.txt is not.
        if (!kept.contains(file.mid(base.size()), Qt::CaseInsensitive) && !spared.contains(file))
            m_results.Erase(file);
    }
}

void CellEraser::EraseWholeCell(CellPos cell)
{
    emit m_state.Player.ClosePlayer();
    for (const QString& file : FilesOfCell(m_state.Folders.TempDir, cell)) {
        // Only a failure to delete the cell's main output is reported; the others pass silently.
        if (file == m_grid.Cell(cell).OutFile)
            DeleteFileChecked(file, m_user);
        else
            EraseFile(file);
    }
    EraseCellFolder(FolderOfCell(cell));
}

void CellEraser::EraseRowFiles(int row)
{
    emit m_state.Player.ClosePlayer();
    for (int column = m_state.Patch.IncludeSource() ? 0 : 1; column <= m_grid.ColCount(); ++column) {
        EraseCellFiles({row, column}, true);
        EraseCellFolder(FolderOfCell({row, column}));
    }
}

void CellEraser::EraseRowFolders(int row, int count)
{
    for (int column = 1; column <= count; ++column)
        EraseCellFolder(FolderOfCell({row, column}));
}

// Acts only on a real folder, not a link, that lies directly in the temp folder. rmdir removes
// empty folders only, so one that still holds other files stays.
void CellEraser::EraseCellFolder(const QString& folder)
{
    const QFileInfo entry(WithoutFinalSeparator(folder));
    if (!entry.isDir() || entry.isSymLink() || !IsPlainFileName(entry.fileName()) ||
        !IsSameFile(entry.path(), m_state.Folders.TempDir))
        return;
    for (const QString& file : PathsIn(AsFolder(folder), {"~*", "*.wav", "*.aif", "soundin.*", "*.ana"}))
        EraseFile(file);
    QDir().rmdir(entry.filePath());
}

void CellEraser::EraseTempFiles()
{
    emit m_state.Player.ClosePlayer();
    for (const QString& file : PathsIn(m_state.Folders.TempDir, {"~*"}))
        EraseFile(file);
    m_results.EraseLeftovers(m_state.Folders.TempDir);
}

bool CellEraser::TempFilesLeft() const
{
    return !PathsIn(m_state.Folders.TempDir, {"~*"}).isEmpty();
}

QString CellEraser::FolderOfCell(CellPos cell) const
{
    return m_state.Folders.TempDir + CellFileBase(cell) + '/';
}

} // namespace kv
