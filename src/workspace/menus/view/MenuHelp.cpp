/*
 * Links the highlighted menu item and the status bar to the help. Hovering an item sends its
 * status tip to MenuHints, and a click on the status bar opens help for the process hinted last.
 * The event filter serves both the frame and its status bar, so it tells them apart by the watched
 * object.
 */
#include "workspace/menus/view/MenuHelp.h"

#include <QMouseEvent>
#include <QStatusBar>

namespace kv {
namespace {

// The status bar's click zones begin right of these positions.
constexpr int kReferenceZone = 280;
constexpr int kCdpHelpZone = 840;

} // namespace

MenuHelp::MenuHelp(MainFrame& frame, WorkspaceState& state, MenuHints& hints, HelpDocuments& help)
    : QObject(&frame), m_frame(frame), m_state(state), m_hints(hints), m_help(help)
{
    FollowMenus();
    AddHelpCommands();
    frame.statusBar()->setToolTip("Information Panel: click for Help");
    frame.statusBar()->installEventFilter(this);
    frame.installEventFilter(this);
}

bool MenuHelp::eventFilter(QObject* watched, QEvent* event)
{
    // A hint is a bare number, which the status bar would show as it is.
    if (event->type() == QEvent::StatusTip)
        return true;
    if (event->type() != QEvent::MouseButtonPress)
        return false;

    // The cast holds because other event types have returned by now.
    const auto* press = static_cast<QMouseEvent*>(event);
    if (watched == m_frame.statusBar()) {
        InfoPnlMouseDown(press->position().toPoint().x());
        return true;
    }
    if (press->button() == Qt::LeftButton)
        m_hints.FormClick();
    // The press goes on to the frame, whereas one on the status bar ends here.
    return false;
}

void MenuHelp::FollowMenus()
{
    // A menu also reports what is highlighted in its submenus.
    const auto follow = [this](QMenu* menu) {
        connect(menu, &QMenu::hovered, this, [this](const QAction* item) { m_hints.ShowMenuHint(item->statusTip()); });
        connect(menu, &QMenu::aboutToShow, this, [this, menu] { m_hints.MenuOpened(menu->title()); });
    };
    // Popups belong to the frame, main menus to the menu bar. Menus made after this call are not
    // followed.
    for (const QWidget* owner : {static_cast<QWidget*>(&m_frame), static_cast<QWidget*>(m_frame.menuBar())}) {
        for (QMenu* menu : owner->findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
            follow(menu);
    }
}

void MenuHelp::AddHelpCommands()
{
    const MenuBuilder menu = m_frame.Menus().Section(MenuSection::HelpDocuments);
    menu.Item("KNMan", "&Kelvarinote Help", "Shift+Ctrl+F1", [this] { m_help.ShowManual(); });
    menu.Item("CDPHelpIndex1", "&CDP Help", "Alt+F1", [this] { m_help.ShowCdpIndex(); });
    menu.Tick("ShowQuickHelp1", "Show Quick &Help", "F1", m_state.Options.ShowQuickHelp);
}

void MenuHelp::InfoPnlMouseDown(int x)
{
    // The higher limit is tested first, as 900 exceeds both. 841 opens the CDP help, 840 the
    // reference page, and 280 or less nothing.
    if (x > kCdpHelpZone)
        m_help.ShowCdpHelpForProcess(m_state.Process.HintedProcess);
    else if (x > kReferenceZone)
        m_help.ShowOwnReferencePage(m_state.Process.HintedProcess);
}

} // namespace kv
