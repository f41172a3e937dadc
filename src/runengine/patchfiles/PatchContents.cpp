#include "runengine/patchfiles/PatchContents.h"

#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"
#include "runengine/patchfiles/CellFile.h"
#include "runengine/patchfiles/SubPatches.h"
#include "runengine/recipe/CellKinds.h"
#include "runengine/recipe/CellOrder.h"
#include "runengine/recipe/RecipeFiles.h"
#include "workspace/clearing/CellEraser.h"
#include "workspace/grid/CellRec.h"
#include "workspace/grid/ChannelFiles.h"

#include <QDir>
#include <QFileInfo>

namespace kv {

namespace {

Outcome CannotWrite(const QString& folder)
{
    return Outcome::Failure("Cannot write to " + folder);
}

QString FreeOldFolder(const QString& folder)
{
    int number = 1;
    while (QFileInfo::exists(folder + "_old" + QString::number(number)))
        ++number;
    return folder + "_old" + QString::number(number);
}

} // namespace

Outcome PatchContents::WriteTo(const QString& folder) const
{
    QStringList files;
    for (const CellPos cell : Cells) {
        if (Outcome written = WriteCell(cell, folder); !written)
            return written;
        files << FilesToKeep(cell);
    }
    if (WithSources)
        files << FileNamesIn(TempDir, {"~?_*P.wav", "~?_*Q.wav"});
    files.removeDuplicates();

    for (const QString& name : files) {
        const QString kept = name.startsWith('~') ? name : '~' + name;
        if (Outcome copied = CopyFilePlain(TempDir + name, folder + kept); !copied)
            return copied;
    }
    return Outcome::Success();
}

QStringList PatchContents::OwnSources() const
{
    QStringList names;
    for (const CellPos cell : Cells) {
        if (cell.IsSource() && RowHasOwnSource(Grid, cell.Row))
            names << FileNameOnly(Grid.Cell(cell).OutFile);
    }
    return names;
}

QStringList PatchContents::FilesToKeep(CellPos cell) const
{
    const TCellRec& record = Grid.Cell(cell);
    const bool withResult = cell.IsSource() ? WithSources : WithResults || HasOwnResultOnly(record);

    QStringList names;
    for (const QString& file : FilesOfCell(TempDir, cell)) {
        const bool isResult = PathWithoutChannel(file) == PathWithoutChannel(record.OutFile) &&
                              ExtensionOf(file) == ExtensionOf(record.OutFile);
        if (IsRecipeFile(file) || LowerExtensionOf(file) == ".ptr" || (withResult && (isResult || cell.IsSource())))
            names << FileNameOnly(file);
    }

    // Inputs that no cell will make again: copies of outside files, with their other channels, and paste files.
    for (const QString& name : FurtherInputsOf(TempDir, cell)) {
        if (BaseNameNoChannel(name) == CellFileBase(Grid.CellOfFileName(name)) || !FileExists(TempDir + name))
            continue;
        names << name;
        for (int channel = 2; channel <= ChannelFileCount(TempDir + name); ++channel)
            names << ChannelFileName(name, channel);
    }
    return names;
}

Outcome PatchContents::WriteCell(CellPos cell, const QString& folder) const
{
    Outcome done = WriteCellFile(folder + CellName(cell) + ".cel", cell, Grid.Cell(cell));
    if (const QString data = CellFileBase(cell); done && FolderExists(TempDir + data))
        done = CopyFolder(TempDir + data, folder + data);

    const QString subPatch = SubPatchOf(Grid.Cell(cell));
    if (!done || subPatch.isEmpty())
        return done;
    if (!IsPlainFileName(subPatch) || !FolderExists(TempDir + subPatch))
        return Outcome::Failure("Sub-patch folder not known. Try saving this yourself?");
    done = CopyFolder(TempDir + subPatch, folder + subPatch);
    if (const QString file = subPatch + kPatchExtension; done && FileExists(TempDir + file))
        done = CopyFilePlain(TempDir + file, folder + file);
    return done;
}

PatchDraft::PatchDraft(const PatchPath& target) : m_target(target), m_workshop(FolderOf(target.File) + ".saving-XXXXXX")
{
}

PatchPath PatchDraft::Path() const
{
    return {m_workshop.filePath(FileNameOnly(m_target.File))};
}

Outcome PatchDraft::Ready() const
{
    const QString folder = PathWithoutExt(m_target.File);
    const bool isPatchFolder = !FileNamesIn(folder, {"*.cel"}).isEmpty();
    if (QFileInfo::exists(folder) && !isPatchFolder && !(FolderExists(folder) && QDir(folder).isEmpty()))
        return Outcome::Failure(folder + "\nexists and is not the folder of a patch. Please choose another name.");
    if (!m_workshop.isValid() || !EnsureFolder(Path().Folder()))
        return CannotWrite(FolderOf(m_target.File));
    return Outcome::Success();
}

Outcome PatchDraft::Commit()
{
    const QString folder = PathWithoutExt(m_target.File);
    const QString draft = PathWithoutExt(Path().File);
    const QString old = FolderExists(folder) ? FreeOldFolder(folder) : QString();
    QDir disk;
    if (!old.isEmpty() && !disk.rename(folder, old))
        return CannotWrite(folder);

    Outcome done = CannotWrite(folder);
    if (disk.rename(draft, folder)) {
        done = MoveFilePlain(Path().File, m_target.File);
        if (!done)
            disk.rename(folder, draft);
    }
    if (!done && !old.isEmpty())
        disk.rename(old, folder);
    return done;
}

} // namespace kv
