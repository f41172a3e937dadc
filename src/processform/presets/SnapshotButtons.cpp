/*
 * Stores and recalls page snapshots by slot and remembers which slot was used last, so that it can
 * be cleared without being named. Setting up the page forgets that choice, but leaves the stored
 * slots alone.
 */
#include "processform/presets/SnapshotButtons.h"

#include "processform/page/Page.h"
#include "processform/page/PageSnapshots.h"

namespace kv {

SnapshotButtons::SnapshotButtons(Page& page) : m_page(page)
{
    connect(&page, &Page::SettingUp, this, [this] { m_selectedSnapshot = 0; });
}

void SnapshotButtons::SelectSnapshot(int slot)
{
    if (m_page.Snapshots.IsStored(slot)) {
        RecallSnapshot(m_page, slot);
    } else {
        StoreSnapshot(m_page, slot);
        m_page.Snapshots.SetStored(slot, true);
    }
    m_selectedSnapshot = slot;
}

void SnapshotButtons::ClearSnapshot(int slot)
{
    if (!m_page.Snapshots.IsStored(slot))
        return;
    const QString question = "Clear Snapshot " + QString::number(slot) + "?";
    m_page.Voice.SpeakText(question + " Yes or No?");
    if (!m_page.Voice.Boxes.Confirm(question))
        return;
    // The slot is merely marked as empty; the next SelectSnapshot on it stores the page anew.
    m_page.Snapshots.SetStored(slot, false);
    m_selectedSnapshot = 0;
}

} // namespace kv
