#include "runengine/patches/PatchPlaces.h"

#include "platform/files/Paths.h"
#include "runengine/patchfiles/PatchContents.h"

namespace kv {

QString PatchesFolder(const Folders& folders)
{
    const QString folder = ResolveStoredPath("Patches", AsFolder(folders.UserDir));
    return AsFolder(FolderExists(folder) ? folder : folders.UserDir);
}

QString AskPatchToLoad(const WorkspaceState& state, Dialogs& user)
{
    QString folder = state.Patch.PatchFolder;
    if (!FolderExists(folder))
        folder = FolderExists(state.Folders.PatchesDir) ? state.Folders.PatchesDir : PatchesFolder(state.Folders);
    // A patch whose save was cut short before its file was in place would not be offered.
    FinishInterruptedSaves(folder);
    return user.OpenFile({.Title = "Load Patch File",
                          .Folder = folder,
                          .Filter = "Patch Files(.knp)|*.knp|Text Files(.txt)|*.txt|All Files(*.*)|*.*"});
}

} // namespace kv
