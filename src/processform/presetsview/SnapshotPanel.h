/*
 * Holds the one SnapshotButtons object that the numbered buttons and the menu items of the panel
 * share.
 */
#pragma once

#include "processform/frame/PageFrame.h"
#include "processform/presets/SnapshotButtons.h"

namespace kv {

class SnapshotPanel : public PageCard {
public:
    SnapshotPanel(Page& page, PageFrame& frame);

private:
    void AddMenuItems(const PageFrame& frame, Snapshots& snapshots);

    SnapshotButtons m_buttons;
};

} // namespace kv
