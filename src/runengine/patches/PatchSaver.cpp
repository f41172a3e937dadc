/*
 * Writes the grid or one of its rows to disk as a patch: a header file, a script and a folder of
 * cell files. SavePatch leads the way: it may re-run a named patch, then asks for a file name and
 * a description, and has WritePatch build the patch as a draft that is committed at the end. The
 * shared state takes on the new name, folder and description after that commit, so a failed save
 * leaves them alone. A row number of 0 stands for the whole grid throughout.
 */
#include "runengine/patches/PatchSaver.h"

#include "platform/files/FileOperations.h"
#include "platform/files/Outcome.h"
#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"
#include "runengine/patches/PatchPlaces.h"
#include "runengine/patchfiles/PatchCalls.h"
#include "runengine/patchfiles/PatchContents.h"
#include "runengine/recipe/CellKinds.h"
#include "runengine/recipe/CellOrder.h"
#include "workspace/grid/CellNames.h"
#include "workspace/selection/GridNavigator.h"

#include <QScopeGuard>
#include <QStringList>

namespace kv {

namespace {

/// The patch whose own folder `folder` is, or nothing.
std::optional<QString> PatchOwningFolder(const QString& folder)
{
    // For "Patches/Bells/" the owner would be "Patches/Bells.knp"; if that file exists, the answer
    // is "Bells". A root or empty folder leaves nothing to look for and has no owner.
    const QString bare = folder.endsWith('/') ? folder.chopped(1) : folder;
    const QString owner = bare + kPatchExtension;
    if (bare.isEmpty() || !FileExists(owner))
        return std::nullopt;
    return FileNameOnly(bare);
}

} // namespace

bool PatchSaver::SavePatch(int row)
{
    WorkspaceState& state = m_use.State;
    // The tests run from left to right, so the patch is not re-run when a copy is pending or the
    // grid is empty. A patch without a name skips the update.
    if (RefusedWhileCopying(state, m_use.User) || OccupiedCells(m_use.Grid).isEmpty() ||
        (!state.Patch.PatchName().isEmpty() && !UpdatePatchBeforeSave()))
        return false;

    state.Speech.SpeakText("Saving Patch");
    const PatchPath target{AskFileName(row)};
    if (target.File.isEmpty())
        return false;
    state.Status.State = "Saving Patch: " + target.Name();
    // Cancelling this box drops the description, not the save: the patch is written without one.
    const std::optional<QString> description = m_use.User.InputQuery(
        "PATCH DESCRIPTION (optional)", "Enter optional description of patch or CANCEL", m_unsavedDescription);

    if (!WritePatch(target, row, description)) {
        // What the user typed is offered again at the next try.
        m_unsavedDescription = description.value_or(QString());
        state.Status.State = "PATCH " + target.Name() + " COULD NOT BE WRITTEN";
        return false;
    }
    // Once saved, the text must not be offered for the next patch.
    m_unsavedDescription.clear();
    state.Patch.PatchFolder = FolderOf(target.File);
    state.Patch.PatchName = target.Name();
    state.Patch.PatchDescription = description.value_or(QString());
    state.Status.State = "**** PATCH " + target.Name() + " SAVED TO FILE ****";
    return true;
}

void PatchSaver::SavePatchRow()
{
    const int row = m_use.Grid.Cursor().Row;
    // SavePatch tests only that the grid holds something, so an empty row has to be turned away
    // here.
    if (m_use.Grid.RowOccupied(row))
        SavePatch(row);
    else
        m_use.User.Note("Please click on row you wish to save and try again.");
}

bool PatchSaver::UpdatePatchBeforeSave()
{
    // The guard is set up before the question, so RewriteScripts is off again whichever way this
    // method is left.
    const auto untick = qScopeGuard([this] { m_use.Cells.RewriteScripts = false; });
    if (m_use.User.Ask(BoxKind::Warning,
                       "------------------- UPDATING PATCH -------------------\n"
                       "Before saving, this patch must be re-run to update it.\n"
                       "Please click OK to do this, then re-select SAVE PATCH.",
                       Buttons::OkCancel, kMainPlace) != Answer::Ok)
        return false;
    m_use.Cells.RewriteScripts = true;
    m_use.State.Patch.WholePatch = true;
    m_use.Runs.RunWholePatch();
    return true;
}

QString PatchSaver::AskFileName(int row)
{
    const WorkspaceState& state = m_use.State;
    // The folder is made first, so that PatchesFolder below finds it and the dialog can open
    // there.
    if (FolderExists(state.Folders.UserDir))
        EnsureFolder(ResolveStoredPath("Patches", AsFolder(state.Folders.UserDir)));

    QString file = m_use.User.SaveFileName(
        {.Title = row > 0 ? "Save Single Row" : "Save Patch File",
         .Folder = FolderExists(state.Patch.PatchFolder) ? state.Patch.PatchFolder : PatchesFolder(state.Folders),
         .Filter = "Patch Files(.knp)|*.knp"});
    if (file.isEmpty())
        return {};
    // The extension has to be there before CheckPatchName, which cuts that many characters off the
    // end. "take.txt" becomes "take.txt.knp", while "Take.KNP" is accepted as it is.
    if (LowerExtensionOf(file) != kPatchExtension)
        file += kPatchExtension;
    file = KeepOutOfPatchFolders(file);
    if (file.isEmpty())
        return {};
    file = CheckPatchName(file);
    // The overwrite question comes last because the steps above can change both folder and name;
    // it has to be about the file that will really be written.
    return !file.isEmpty() && m_use.User.MayOverwrite(file) ? file : QString();
}

QString PatchSaver::KeepOutOfPatchFolders(const QString& file)
{
    // A patch's folder is moved aside, with all it holds, when that patch is saved again.
    const QString folder = FolderOf(file);
    const std::optional<QString> owner = PatchOwningFolder(folder);
    if (!owner)
        return file;
    const QString name = NameWithoutExt(file);
    // With a patch "Patches/Bells.knp", the typed "Patches/Bells/bells.knp" becomes
    // "Patches/bells.knp". Cutting the slash off the folder first makes FolderOf give the folder
    // above it.
    if (name.compare(*owner, Qt::CaseInsensitive) == 0)
        return FolderOf(folder.chopped(1)) + FileNameOnly(file);
    m_use.User.Error("The folder " + folder + " holds the cells of patch " + *owner +
                         ", and goes aside with them when that patch is saved again.\n"
                         "Please save patch " +
                         name + " in another folder.",
                     kMainPlace);
    return {};
}

QString PatchSaver::CheckPatchName(const QString& file)
{
    QString name = FileNameOnly(file).chopped(kPatchExtension.size());
    if (const qsizetype percent = name.indexOf('%'); percent >= 0) {
        const Answer answer =
            m_use.User.Ask(BoxKind::Warning, "Patch name includes unwise character: %\nMay I remove it?",
                           Buttons::YesNoCancel, kMainPlace);
        if (answer == Answer::Cancel) {
            m_use.User.Note("Patch Save cancelled.");
            return {};
        }
        // NO keeps the name as typed, and the save goes on to the test below.
        if (answer == Answer::Yes)
            name.remove(percent, 1);
    }
    // The test follows the removal because that can spoil a name: a lone % leaves nothing.
    if (IsPlainFileName(name))
        return FolderOf(file) + name + kPatchExtension;
    m_use.User.Error('"' + name + "\" cannot be the name of a patch.", kMainPlace);
    return {};
}

bool PatchSaver::WritePatch(const PatchPath& target, int row, const std::optional<QString>& description)
{
    const auto busy = m_use.State.Status.BusyForNow();
    const GridModel& grid = m_use.Grid;
    const QString& temp = m_use.State.Folders.TempDir;
    const bool whole = row == 0;
    // A row's cells are taken in the order of the row; the run list plays no part in saving it.
    const PatchContents contents{grid, temp, whole ? OccupiedCells(grid) : CellsOfRow(grid, row),
                                 m_use.State.Patch.IncludeSource(), SaveAllFiles()};

    // Cells that the run list has no room for still belong in the script.
    QStringList names = grid.RunList.Names();
    for (const CellPos cell : contents.Cells)
        names << CellName(cell);
    // The calls go into the Writer's PatchMemo before WritePatchBat is called on that same Writer
    // further down.
    RecordPatchCalls(grid, temp, whole ? InRunOrder(grid, temp, names) : contents.Cells, m_use.Writer.PatchMemo);

    // Everything below is written to the draft's path and not to the target.
    PatchDraft draft(target);
    const PatchPath path = draft.Path();
    const auto check = [this](const Outcome& outcome) { return m_use.User.Check(outcome, kMainPlace); };
    // The chain stops at the first step that fails, so Commit is not reached with a part missing.
    // A single row is stored with an empty source list and an empty run list; on loading,
    // TakeRunList fills the run list from the cells instead.
    return check(draft.Ready()) && check(contents.WriteTo(path.Folder())) &&
           m_use.Writer.WritePatchBat(path.Script(), path.Name()) &&
           check(WriteLines(path.Folder() + kSourcesList, whole ? contents.OwnSources() : QStringList())) &&
           check(WritePatchHeader(path.File, description, whole ? grid.RunList.Names() : QStringList())) &&
           check(draft.Commit());
}

} // namespace kv
