/*
 * Keeps a SideList of saved patch paths, fills it from a text file, writes it back and runs the
 * entry shown. StartUp and ChoosePatchList both load through LoadPatchList, which makes the paths
 * full, drops patches whose files are gone and marks the list as unchanged. Adding or removing an
 * entry marks it changed, and that mark makes AskSavePatchList put its question before another
 * list replaces this one. Running passes the shown path either to the cell or to the patch loader.
 */
#include "workspace/panels/PatchList.h"

#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"
#include "runengine/patchfiles/SavedPatch.h"
#include "workspace/selection/GridNavigator.h"

namespace kv {

namespace {

const QString kListFilter = QStringLiteral("Text files (*.txt)|*.txt|All Files (*.*)|*.*");
const QString kListName = QStringLiteral("Patches.txt");

} // namespace

void PatchList::StartUp()
{
    if (!FolderExists(m_use.State.Folders.UserDir))
        return;
    // A missing list file is made empty by the check itself, which still returns false, so loading
    // is skipped that first time.
    if (const QString file = ListFolder() + kListName; ListFileExists(file))
        LoadPatchList(file);
    List.Changed = false;
}

bool PatchList::LoadPatchList(const QString& file)
{
    if (!FileExists(file))
        return false;
    if (!IsTextListFile(file, "Patches", m_use.State.Speech, m_use.User))
        return false;
    const Folders& folders = m_use.State.Folders;
    const QString base = FolderExists(folders.PatchesDir) ? folders.PatchesDir : ListFolder();
    QStringList entries = ReadListFile(file);
    // Entries are resolved before Replace, because its name function looks for each file at the
    // resolved path.
    for (QString& entry : entries)
        entry = ResolveStoredPath(entry, base);
    // A patch whose file is gone gets an empty name, which makes Replace drop it. The list file is
    // not rewritten here and keeps that line until it is saved over.
    List.Replace(entries, [](const QString& entry) { return FileExists(entry) ? FileNameOnly(entry) : QString(); });
    List.Changed = false;
    return true;
}

void PatchList::ChoosePatchList()
{
    // False covers a save that did not happen as well as a cancelled question; in both cases the
    // current list stays.
    if (!AskSavePatchList())
        return;
    EnsureFolder(ListFolder());
    const QString file =
        m_use.User.OpenFile({.Title = "Load Patches List",
                             .Folder = ListFolder(),
                             .Filter = kListFilter,
                             .FileName = FileExists(ListFolder() + kListName) ? kListName : QString()});
    if (file.isEmpty())
        return;
    // A name without an extension gets one, so "Mine" becomes "Mine.txt". A name such as
    // "Mine.dat" goes on unchanged and has to pass the checks in LoadPatchList.
    LoadPatchList(ExtensionOf(file).isEmpty() ? file + ".txt" : file);
}

bool PatchList::SavePatchList()
{
    if (!FolderExists(m_use.State.Folders.UserDir))
        return false;
    // Saved by hand, an emptied list is written too: the user asked for it in the dialog. Only the question at exit
    // passes an empty list over.
    const QString file = List.SaveEntriesAs(m_use.User,
                                            {.Title = "Save Patches List As...",
                                             .Folder = ListFolder(),
                                             .Filter = kListFilter,
                                             .FileName = kListName,
                                             .DefaultExt = ".txt"},
                                            SideList::EmptyList::Write);
    return !file.isEmpty();
}

bool PatchList::AskSavePatchList()
{
    return List.AskSaveChanges(m_use.User, "-------- PATCH LIST ---------\nSave changes to current Patch List?",
                               [this] { return SavePatchList(); });
}

void PatchList::AddCurrentPatch()
{
    const PatchState& patch = m_use.State.Patch;
    const QString file = patch.PatchName().isEmpty()
                             ? QString()
                             : ResolveStoredPath(patch.PatchFolder + patch.PatchName() + kPatchExtension);
    if (!FileExists(file))
        return m_use.User.Note("No current patch to add to list");
    // Case is ignored, so a path that differs from a listed one only in upper and lower case
    // counts as already there.
    if (List.Find(file, Qt::CaseInsensitive) >= 0) {
        m_use.State.Speech.SpeakText("Message: Patch is already in Patches List.");
        return m_use.User.Note("Patch is already in Patches List.");
    }
    List.Append(file, FileNameOnly(file));
}

void PatchList::RunSelectedPatch()
{
    if (m_use.State.Patch.CopyPending())
        return m_use.User.Error("COPY OPERATION IN PROGRESS.\nPlease click destination cell, or  Cancel button and "
                                "try again.",
                                kMainPlace);
    const QString file = List.ShownEntry();
    if (file.isEmpty()) {
        m_use.State.Speech.SpeakText("Message: Please re-select Patch.");
        return m_use.User.Note("Please reselect Patch.\nNothing currently selected.");
    }
    // Loading tested the files, but one may have been deleted or moved since, so the test is
    // repeated just before the run.
    if (!FileExists(file)) {
        m_use.State.Speech.SpeakText("Message: Patch file no longer exists.");
        return m_use.User.Note("Sorry! Cannot find Patch File:\n" + file);
    }
    if (m_use.State.Patch.RunPatchInCell())
        m_use.InCell.LoadPatchIntoCell(file);
    else
        m_use.Loader.LoadPatch(file);
}

void PatchList::RemoveSelectedPatch()
{
    // This takes the path off the list and leaves the patch file on disk.
    if (!List.RemoveShown()) {
        m_use.State.Speech.SpeakText("Message: Nothing to delete!");
        m_use.User.Note("No patches to delete!");
    }
}

void PatchList::ClearPatchList()
{
    // Clear leaves the Changed mark as it is, and the save question passes over an empty list, so
    // the list file keeps its old entries unless the user saves the empty list by hand.
    if (m_use.User.Confirm("Clear Patch List? Please confirm.", Buttons::YesNo, kMainPlace))
        List.Clear();
}

QString PatchList::ListFolder() const
{
    return AsFolder(m_use.State.Folders.UserDir) + "Patches/";
}

} // namespace kv
