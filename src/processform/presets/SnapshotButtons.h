#pragma once

#include <QObject>

namespace kv {

class Page;

/// What the twelve snapshot buttons do.
class SnapshotButtons : public QObject {
public:
    explicit SnapshotButtons(Page& page);

    /// Stores the page in an empty slot, and recalls a stored one.
    void SelectSnapshot(int slot);
    /// Asks first.
    void ClearSnapshot(int slot);
    void ClearSelectedSnapshot() { ClearSnapshot(m_selectedSnapshot); }

private:
    Page& m_page;
    int m_selectedSnapshot = 0;
};

} // namespace kv
