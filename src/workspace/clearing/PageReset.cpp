/*
 * Resets the main window after a confirmation and an offer to save, by having the clearer empty
 * the patch or row and then restoring the file display, save panel, length fields and report.
 */
#include "workspace/clearing/PageReset.h"

namespace kv {

void PageReset::ResetMainPage()
{
    if (RefusedWhileCopying(m_state, m_user))
        return;
    m_state.Speech.SpeakText("Reset Main Page? Yes or No?");
    if (!m_user.Confirm("Reset Main Page?", Buttons::YesNoCancel))
        return;
    m_state.Status.Caption = kCaptionBase;
    m_state.Status.State = kSelectSoundStatus;
    // Comes before the clearing, which would erase the result that is to be saved; a cancel here
    // keeps the grid as it is.
    if (!m_clearer.AskSaveFinalCell(m_grid.Current().Row))
        return;

    m_clearer.ClearPatchOrRow();
    m_grid.OutputUnsaved = false;
    m_state.Process.RunInPlace = false;
    emit WasReset();
    ResetCurrentFileDisplay();
    m_state.Panels.SaveFolder = m_state.Folders.TempDir;
    m_state.Panels.SaveName = QString();
    m_state.Panels.SaveExtension = ".wav";
    m_display.Length = kNoLengthText;
    m_file.Info.LengthText = "0";
    if (m_report.Showing())
        m_report.Reset();
}

void PageReset::ResetCurrentFileDisplay()
{
    m_display.File = {.Folder = m_state.Folders.TempDir};
    emit m_state.Player.ClosePlayer();
    m_display.ClearCellFields();
    m_state.Status.Caption = kCaptionBase;
    if (m_state.Panels.InputsShowing())
        emit InputsCancelled();
    m_display.ShowCellStatus(CellStatus::Nil);
}

} // namespace kv
