#pragma once

#include "workspace/state/WorkspaceState.h"

#include <QFrame>

#include <map>

class QPushButton;
class QVBoxLayout;

namespace kv {

/// The five side panels under their title strips, of which at most one is open.
class SidePanelStack : public QFrame {
public:
    explicit SidePanelStack(Watched<SidePanel>& showing);

    void SetPanel(SidePanel panel, QWidget* content);

private:
    struct Entry {
        QPushButton* Title;
        QWidget* Body;
    };

    void TitleClicked(SidePanel panel);
    void ArrangeSidePanels(SidePanel open);

    Watched<SidePanel>& m_showing;
    std::map<SidePanel, Entry> m_entries;
};

} // namespace kv
