/*
 * Runs a saved patch inside one grid cell, from a working copy in the temporary folder.
 * LoadPatchIntoCell checks the input and the patch, installs the copy and asks for consent. If no
 * further sources are wanted, the patch runs at once; otherwise the Inputs panel opens and the
 * work pauses until FinishPatchCellSources copies the chosen files in and starts the run.
 * m_subPatch and m_wantedSources carry the state across that pause.
 */
#include "runengine/patches/PatchInCell.h"

#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"
#include "runengine/patches/PatchPlaces.h"
#include "runengine/patchfiles/PatchCalls.h"
#include "runengine/patchfiles/PatchContents.h"
#include "runengine/patchfiles/SavedPatch.h"
#include "runengine/patchfiles/SubPatches.h"
#include "runengine/recipe/RecipeFiles.h"
#include "workspace/clearing/CellEraser.h"
#include "workspace/grid/ChannelFiles.h"
#include "workspace/processes/ProcessNumbers.h"
#include "workspace/selection/GridNavigator.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace kv {

namespace {

// Input codes of the Inputs panel.
constexpr int kOneSound = 1;
constexpr int kSeveralSounds = 11;

} // namespace

void PatchInCell::OpenPatch(const QString& file)
{
    if (m_use.State.Patch.RunPatchInCell())
        LoadPatchIntoCell(file);
    else
        m_use.Loader.LoadPatch(file);
}

void PatchInCell::ChoosePatchForCell()
{
    // Tested before the file dialog, so that nobody picks a patch in vain. LoadPatchIntoCell tests
    // again, because OpenPatch reaches it without coming through here.
    if (!HasInput(m_use.Grid.Current()))
        return;
    if (const QString file = AskPatchToLoad(m_use.State, m_use.User); !file.isEmpty())
        LoadPatchIntoCell(file);
}

void PatchInCell::LoadPatchIntoCell(const QString& file)
{
    WorkspaceState& state = m_use.State;
    if (!HasInput(m_use.Grid.Selected()))
        return;
    // This comes before the tests of the patch script, because they look at files in the same
    // folder.
    FinishInterruptedSaves(FolderOf(ResolveStoredPath(file)));
    const PatchPath patch{ResolveStoredPath(file)};
    if (!FileExists(patch.Script()))
        return m_use.User.Note("ERROR: Patch has no patch script.\nLoad as a normal patch and re-save.");
    if (PatchScriptIsStale(patch.Script()))
        return m_use.User.Note("ERROR: The patch script is out of date.\nLoad as a normal patch and re-save.");
    // The sound is looked for under the output name without its channel mark and with .wav, so an
    // occupied cell that has no such file is turned away.
    if (!FileExists(PathWithoutChannel(m_use.Grid.Cell(m_use.Grid.Current()).OutFile) + ".wav"))
        return m_use.User.Error("Input file for patch does not exist.\nPlease choose a cell occupied by a soundfile.",
                                kMainPlace);
    // This is where m_subPatch gets its name. The working folder, the list of sources and the
    // batch to be adapted are all found through it, so nothing below may move ahead of this step.
    if (!m_use.User.Check(InstallSubPatch(patch, state.Folders, m_use.Grid, m_subPatch), kMainPlace))
        return;
    // Nothing of such a run is written anew: all of it is the patch's own.
    if (!m_use.User.Confirm("------------------- RUN PATCH IN CELL ------------------- \n"
                            "The patch " +
                                patch.Name() +
                                " runs in this cell with scripts of its own: its patch "
                                "script and the batches of its cells.\n"
                                "They run with your rights and can change any file of yours. Run them only when you "
                                "trust whoever made the patch.\n\nRun the patch?",
                            Buttons::YesNo, kMainPlace))
        return;

    m_wantedSources = SourcesToReplace();
    if (m_wantedSources.isEmpty())
        return RunPatchCell();
    m_use.User.Inform("****************** SELECT SECONDARY SOURCE FILES ******************\n"
                      "Please replace the patch's secondary source file(s) listed below.\n"
                      "Select sources from grid cells, file list or any folder.\n"
                      "Files chosen from outside the grid are added to it.\n\n" +
                          m_wantedSources.join('\n'),
                      kMainPlace);
    m_use.Inputs.ShowInputsPanel(process::PatchCell, 1, false,
                                 m_wantedSources.size() == 1 ? kOneSound : kSeveralSounds);
}

void PatchInCell::FinishPatchCellSources()
{
    // Taking the names out of the member leaves it empty, so a list is used for one run only. The
    // chosen entries have to be read before the panel's list is cleared.
    const QStringList wanted = std::exchange(m_wantedSources, {});
    const QStringList chosen = m_use.Inputs.List.Entries();
    m_use.Inputs.List.ClearInputs();
    m_use.Inputs.HideInputsPanel();
    // Files are matched by position, up to the shorter list. With three wanted and two chosen, the
    // third source stays as the working copy has it; surplus files are ignored.
    for (qsizetype i = 0; i < std::min(wanted.size(), chosen.size()); ++i) {
        // A failure ends the whole run, though sources already copied stay replaced in the working
        // copy.
        if (!CopySourceToPatchCell(chosen[i], wanted[i]))
            return;
    }
    RunPatchCell();
}

bool PatchInCell::HasInput(CellPos cell) const
{
    // An occupied cell can still be refused while copying is under way.
    if (m_use.Grid.CellOccupied(cell))
        return !RefusedWhileCopying(m_use.State, m_use.User);
    m_use.User.Error("Input cell appears to be empty.\nPlease select an occupied cell and try again.", kMainPlace);
    return false;
}

QString PatchInCell::WorkingFolder() const
{
    return m_use.State.Folders.TempDir + m_subPatch + '/';
}

QStringList PatchInCell::SourcesToReplace() const
{
    const QString folder = WorkingFolder();
    const std::optional<QStringList> listed = ReadLines(ResolveStoredPath(kSourcesList, folder));
    QStringList names;
    // The list's first line is passed over. Without a list, the source files themselves tell the
    // names, such as "~B_0.wav" or "~C_0.wav". The pattern starts at B, since the first source is
    // the current cell's sound.
    for (const QString& line : listed ? listed->mid(1) : FileNamesIn(folder, {"~[B-P]_0.wav"})) {
        const QString name = FileNameOnly(line);
        // With IncludeSource on, only sources missing from the working copy are asked for. With it
        // off, every named source is.
        if (!name.isEmpty() && !(m_use.State.Patch.IncludeSource() && FileExists(folder + name)))
            names << name;
    }
    return names;
}

bool PatchInCell::CopySourceToPatchCell(const QString& file, const QString& source)
{
    const QString folder = WorkingFolder();
    const QString target = folder + PathWithoutChannel(source) + ".wav";
    if (!m_use.Copier.CopyWithCopysfx(file, target))
        return false;

    // What was derived from the old source would be taken for the new one's.
    const CellPos cell = CellOfFileName(source);
    // Old files go only after the copy has succeeded. The new sound itself and the recipe files
    // are spared.
    for (const QString& old : FilesOfCell(folder, cell)) {
        if (old != target && !IsRecipeFile(old))
            EraseFile(old);
    }
    // The query gives 0 channels when it cannot read the file, and the batch is then set to one.
    const int channels = std::max(m_use.Query.QuerySoundFileInfo(target).Channels, 1);
    return m_use.User.Check(SetSourceChannels(folder + m_subPatch + ".bat", cell.Row, channels), kMainPlace);
}

void PatchInCell::RunPatchCell()
{
    m_use.Launcher.ScriptCell.SubPatchName = m_subPatch;
    m_use.Dispatch.RunProcess(process::PatchCell);
}

} // namespace kv
