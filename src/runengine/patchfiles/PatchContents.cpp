/*
 * Saves a patch in two stages: PatchContents writes the chosen cells and their files into a
 * folder, and PatchDraft makes sure that this folder replaces an earlier patch only when it is
 * whole. A draft is locked while its save runs, filled after Ready(), and moved into place by
 * Commit(). A marker file divides the two outcomes of a crash: before it is written the draft is
 * thrown away, after it the moves are finished by FinishInterruptedSaves. Both paths share
 * MoveIntoPlace, which can therefore start again from any point.
 */
#include "runengine/patchfiles/PatchContents.h"

#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"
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

const QString kDraftPrefix = QStringLiteral(".saving-");
const QString kDraftOwner = QStringLiteral(".owner");
/// Written once the draft is whole; it names the patch file that the draft replaces.
const QString kDraftWhole = QStringLiteral(".whole");

// Takes the lowest free number: with "_old1" and "_old3" present it gives "_old2". A plain file of
// that name also counts as taken.
QString FreeOldFolder(const QString& folder)
{
    int number = 1;
    while (QFileInfo::exists(folder + "_old" + QString::number(number)))
        ++number;
    return folder + "_old" + QString::number(number);
}

// The lock is only prepared here; the caller has to take it.
std::unique_ptr<QLockFile> DraftOwner(const QString& draft)
{
    auto owner = std::make_unique<QLockFile>(draft + '/' + kDraftOwner);
    // Only a save whose program is gone is over, however long it takes.
    owner->setStaleLockTime(0);
    return owner;
}

/// The moves of a whole draft that are still to be done, from wherever a crash stopped them.
bool MoveIntoPlace(const QString& draft, const QString& fileName, const std::function<void(int)>& beforeEachMove)
{
    const PatchPath target{FolderOf(draft) + fileName};
    const QString folder = PathWithoutExt(target.File);
    const QString draftFolder = draft + '/' + PathWithoutExt(fileName);
    const QString draftFile = draft + '/' + fileName;
    QDir disk;
    // Each move is done only if its source is still in the draft. After a crash between the two
    // renames the old folder is already aside and the target is free, so only the second rename is
    // left.
    if (FolderExists(draftFolder)) {
        if (beforeEachMove)
            beforeEachMove(0);
        if (FolderExists(folder) && !disk.rename(folder, FreeOldFolder(folder)))
            return false;
        if (beforeEachMove)
            beforeEachMove(1);
        if (!disk.rename(draftFolder, folder))
            return false;
    }
    if (FileExists(draftFile)) {
        if (beforeEachMove)
            beforeEachMove(2);
        if (!MoveFilePlain(draftFile, target.File))
            return false;
    }
    // Step 3 comes after the last move, when the new patch is in place.
    if (beforeEachMove)
        beforeEachMove(3);
    return true;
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
    // Cells can share an input, which is then copied once.
    files.removeDuplicates();

    for (const QString& name : files) {
        // Every file in the patch folder starts with a tilde: "voice.wav" is kept as "~voice.wav".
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
    // For a source, WithSources decides. Another cell's result is kept on request, or when the
    // cell has nothing but its result and could not make it again.
    const bool withResult = cell.IsSource() ? WithSources : WithResults || HasOwnResultOnly(record);

    QStringList names;
    for (const QString& file : FilesOfCell(TempDir, cell)) {
        // The channel part is ignored, so all channel files of a result count as the result.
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
        // The first channel file is already listed as the name itself; a set of four adds 2, 3 and
        // 4.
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
    // The sub-patch folder is required, while its patch file below is copied only if it exists.
    if (!IsPlainFileName(subPatch) || !FolderExists(TempDir + subPatch))
        return Outcome::Failure("Sub-patch folder not known. Try saving this yourself?");
    done = CopyFolder(TempDir + subPatch, folder + subPatch);
    if (const QString file = subPatch + kPatchExtension; done && FileExists(TempDir + file))
        done = CopyFilePlain(TempDir + file, folder + file);
    return done;
}

// The workshop lies beside the target, so that the final moves are renames within one file system.
// Its folder is deleted on destruction, after the lock, which is declared later, has been
// released.
PatchDraft::PatchDraft(const PatchPath& target)
    : m_target(target), m_workshop(FolderOf(target.File) + kDraftPrefix + "XXXXXX")
{
    if (m_workshop.isValid()) {
        m_owner = DraftOwner(m_workshop.path());
        m_owner->tryLock(0);
    }
}

PatchPath PatchDraft::Path() const
{
    return {m_workshop.filePath(FileNameOnly(m_target.File))};
}

Outcome PatchDraft::Ready() const
{
    const QString folder = PathWithoutExt(m_target.File);
    const bool isPatchFolder = !FileNamesIn(folder, {"*.cel"}).isEmpty();
    // A folder without ".cel" files is refused unless it is empty, so that a save never sets aside
    // a folder of other things.
    if (QFileInfo::exists(folder) && !isPatchFolder && !(FolderExists(folder) && QDir(folder).isEmpty()))
        return Outcome::Failure(folder + "\nexists and is not the folder of a patch. Please choose another name.");
    if (!m_workshop.isValid() || !m_owner->isLocked() || !EnsureFolder(Path().Folder()))
        return CannotWrite(FolderOf(m_target.File));
    // This draft is locked by now, so the clean-up passes over it.
    FinishInterruptedSaves(FolderOf(m_target.File));
    return Outcome::Success();
}

Outcome PatchDraft::Commit(const std::function<void(int)>& beforeEachMove)
{
    const QString fileName = FileNameOnly(m_target.File);
    const QString folder = PathWithoutExt(m_target.File);
    const QString draftFolder = PathWithoutExt(Path().File);
    // Worked out before the moves, while the name is still free, because the way back needs to
    // know where the earlier folder went.
    const QString old = FolderExists(folder) ? FreeOldFolder(folder) : QString();
    // From here on a crash leads to the new patch, so everything has to be in the draft before
    // Commit() is called.
    if (Outcome whole = WriteLines(m_workshop.filePath(kDraftWhole), {fileName}); !whole)
        return whole;
    if (MoveIntoPlace(m_workshop.path(), fileName, beforeEachMove))
        return Outcome::Success();

    // Back to the earlier patch, so that a crash now leaves a draft that is no longer whole.
    EraseFile(m_workshop.filePath(kDraftWhole));
    QDir disk;
    // Undoes the moves in reverse. The new folder goes back first, since the earlier one can
    // return only to a free name.
    if (!FolderExists(draftFolder) && FolderExists(folder))
        disk.rename(folder, draftFolder);
    if (!old.isEmpty() && FolderExists(old) && !FolderExists(folder))
        disk.rename(old, folder);
    return CannotWrite(folder);
}

void FinishInterruptedSaves(const QString& folder)
{
    const QStringList drafts =
        QDir(folder).entryList({kDraftPrefix + '*'}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& name : drafts) {
        const QString draft = AsFolder(folder) + name;
        const std::unique_ptr<QLockFile> owner = DraftOwner(draft);
        // A lock that cannot be had means that the save is still running.
        if (!owner->tryLock(0))
            continue;
        const QString fileName = ReadLines(draft + '/' + kDraftWhole).value_or(QStringList()).value(0);
        // A missing or empty marker gives an empty name, which has no patch extension. The plain
        // name also keeps the moves within this folder.
        const bool whole = IsPlainFileName(fileName) && LowerExtensionOf(fileName) == kPatchExtension;
        // If a move fails the draft stays, to be tried again next time.
        if (whole && !MoveIntoPlace(draft, fileName, {}))
            continue;
        // The lock file lies inside the draft, so it is given up before the folder is erased.
        owner->unlock();
        EraseFolder(draft);
    }
}

} // namespace kv
