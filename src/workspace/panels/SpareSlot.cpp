/*
 * Moves one text file path and one tick through the shared panel state, and shows what they now
 * choose. A path comes in from the current cell's output file by CurrentToSpareFile and goes out
 * to the loader as a row source by SpareFileToSource. The tick is kept apart from the path:
 * ApplySpareFileCheck reads it from the state to pick the spare file or the current cell's file,
 * so it must be set before that call, as ToggleSpareFile does.
 */
#include "workspace/panels/SpareSlot.h"

#include "platform/files/Paths.h"
#include "workspace/filetypes/FileType.h"

namespace kv {

void SpareSlot::ApplySpareFileCheck()
{
    WorkspaceState& state = m_use.State;
    const bool spare = state.Panels.UseSpareFile();
    const QString file = spare ? state.Panels.SpareFile() : m_use.Grid.Cell(m_use.Grid.Current()).OutFile;
    if (spare) {
        m_use.Display.ClearCellFields();
        state.Status.State = "SPARE FILE CHECKED";
    } else {
        m_use.Display.ShowCellFields(m_use.Grid.Selected());
    }
    if (!file.isEmpty() && FileExists(file)) {
        m_use.Loader.ShowFileInfo(file);
    } else {
        // An empty path or a file gone from disk ends here, which also empties the fields just
        // filled for the selected cell.
        state.Player.ClosePlayer();
        m_use.Display.ClearCellFields();
    }
}

void SpareSlot::ToggleSpareFile()
{
    WorkspaceState& state = m_use.State;
    if (state.Panels.Showing() != SidePanel::Spare)
        return;
    state.Panels.UseSpareFile = !state.Panels.UseSpareFile();
    ApplySpareFileCheck();
    state.Speech.SpeakText(state.Panels.UseSpareFile() ? "Spare File Checked" : "Spare File not Checked");
    // Written last because ApplySpareFileCheck sets a status of its own, which this replaces;
    // unticking leaves the status empty.
    state.Status.State = state.Panels.UseSpareFile() ? "*** SPARE FILE SELECTED ***" : QString();
}

void SpareSlot::ClearSpareFile()
{
    m_use.State.Speech.SpeakText("Clear Spare File");
    m_use.State.Panels.SpareFile = QString();
    m_use.State.Panels.UseSpareFile = false;
}

void SpareSlot::CurrentToSpareFile()
{
    const QString file = m_use.Grid.Cell(m_use.Grid.Current()).OutFile;
    const int type = int(FileTypeOf(file));
    const bool text = (type >= 7 && type <= 9) || (type >= 71 && type <= 89) ||
                      QStringList{".brk", ".pch", ".env"}.contains(LowerExtensionOf(file));
    if (!text)
        return m_use.User.Error("Unsuitable file type.\n(The Spare File slot is for text files only.)", kMainPlace);
    if (!FileExists(file))
        return;
    // The tick goes off, so a newly stored file is not put to use until the user ticks it.
    m_use.State.Panels.UseSpareFile = false;
    m_use.State.Panels.SpareFile = file;
}

void SpareSlot::SpareFileToSource()
{
    WorkspaceState& state = m_use.State;
    const QString file = state.Panels.SpareFile();
    const FileType type = FileTypeOf(file);
    const bool accepted =
        (IsBinaryType(type) && !file.contains("vu")) || QStringList{".pch", ".env"}.contains(LowerExtensionOf(file));
    if (!accepted)
        return m_use.User.Error("Sorry! This file type cannot be processed on the Patchgrid.", kMainPlace);
    if (state.Patch.CopyPending())
        return m_use.User.Error(
            "COPY OPERATION IN PROGRESS.\nPlease click destination cell, or Cancel button and try again.", kMainPlace);
    if (!FileExists(file))
        return m_use.User.Error("Sorry! This file no longer exists:\n" + file, kMainPlace);
    // The tick stays off even if the load fails; the switch to the Files panel needs a successful
    // load.
    state.Panels.UseSpareFile = false;
    if (m_use.Loader.LoadFile(LoadKind::RowSource, file))
        state.Panels.Showing = SidePanel::Files;
}

} // namespace kv
