#pragma once

#include "workspace/frame/MainFrame.h"
#include "workspace/help/HelpDocuments.h"
#include "workspace/menus/rules/MenuHints.h"

#include <QObject>

namespace kv {

/// Passes the hints of the main window's menus on, and offers the help that goes further. Make it after the popups.
class MenuHelp : public QObject {
public:
    MenuHelp(MainFrame& frame, WorkspaceState& state, MenuHints& hints, HelpDocuments& help);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FollowMenus();
    void AddHelpCommands();
    void InfoPnlMouseDown(int x);

    MainFrame& m_frame;
    WorkspaceState& m_state;
    MenuHints& m_hints;
    HelpDocuments& m_help;
};

} // namespace kv
