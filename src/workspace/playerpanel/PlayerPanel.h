/*
 * Declares a player view with added controls, menus and commands for playing, markers and pasting.
 * A chosen process leaves it as a signal.
 */
#pragma once

#include "workspace/frame/MainFrame.h"
#include "workspace/paste/SegmentPaste.h"
#include "workspace/player/CellPlayer.h"
#include "workspace/transportview/PlayerView.h"

namespace kv {

class PlayerPanel : public PlayerView {
    Q_OBJECT
public:
    PlayerPanel(MainFrame& frame, WorkspaceState& state, const GridModel& grid, CellPlayer& player,
                MarkerCommands& markers, SegmentPaste& paste);

    /// The space bar.
    void PlayOrPause();

signals:
    void ProcessChosen(int process);
    /// The process is to cut at the Selection without asking for times.
    void SelectionEditChosen(int process);

private:
    void AddControls();
    void AddScopeBox();
    void AddPlayerCommands();
    void AddMarkersMenu();
    void AddPasteCommands(SegmentPaste& paste);

    void LoopStartToMarkers();
    void EndTimeToMarker();
    void CutBtnClick();

    // These are references, so the four objects must outlive the panel. The constructor's markers
    // and paste arguments have no member here.
    MainFrame& m_frame;
    WorkspaceState& m_state;
    const GridModel& m_grid;
    CellPlayer& m_player;
};

} // namespace kv
