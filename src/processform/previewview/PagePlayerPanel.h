#pragma once

#include "processform/frame/PageFrame.h"
#include "processform/pagemarkers/PageMarkers.h"
#include "processform/panels/ParamBox.h"
#include "processform/preview/PagePlayer.h"
#include "workspace/transportview/PlayerView.h"

namespace kv {

/// The player on the parameter page, with the page's Markers menu and the "T" buttons of its time parameters.
class PagePlayerPanel : public PlayerView {
public:
    PagePlayerPanel(Page& page, PageFrame& frame, ParamBox& params, PagePlayer& player, PageMarkers& markers);

    /// The space bar then plays and pauses.
    void TakeFocus() { m_waveform->setFocus(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void AddControls(PagePlayer& player, PageMarkers& markers);
    void AddMarkersMenu(const MenuBuilder& menu, PageMarkers& markers);
    void AddTimeButtons(ParamBox& params);

    Page& m_page;
};

} // namespace kv
