#include "workspace/window/TLaunchfm.h"

#include "app/engine/Engine.h"
#include "workspace/playerpanel/PlayerPanel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QToolBar>

namespace kv {

TLaunchfm::TLaunchfm(Engine& engine) : MainFrame(engine.State), m_engine(engine)
{
    setObjectName("Launchfm");
    m_player = new PlayerPanel(*this, engine.State, engine.Grid, engine.Player, engine.MarkerCommands, engine.Paste);
    AddOwnControls();
    ResizeWithinScreen(this, {1225, 680});
    qApp->installEventFilter(this);
}

void TLaunchfm::FormActivate()
{
    m_engine.State.Patch.RunPatchInCell = false;
    FocusGrid();
}

void TLaunchfm::closeEvent(QCloseEvent* event)
{
    event->setAccepted(m_engine.ShutDown());
    if (event->isAccepted())
        emit Closed();
    else
        FocusGrid();
}

bool TLaunchfm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || QApplication::activePopupWidget() || !isActiveWindow())
        return false;
    // A key that is passed up to a parent comes by again.
    return watched == (focusWidget() ? focusWidget() : this) && FormKeyDown(*static_cast<QKeyEvent*>(event));
}

void TLaunchfm::AddOwnControls()
{
    Menus().Section(MenuSection::FileExit).Item("Exit1", "E&xit", "Alt+F4", [this] { close(); });

    auto* gap = new QWidget;
    gap->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    ToolBar()->addWidget(gap);
    ToolBar()->addWidget(TextButton("ExitBtn", "EXIT", [this] { close(); }));
}

bool TLaunchfm::FormKeyDown(const QKeyEvent& key)
{
    const auto* edit = qobject_cast<QLineEdit*>(focusWidget());
    const bool typingText = edit && !edit->isReadOnly() && !m_player->isAncestorOf(edit);
    if (key.key() == Qt::Key_Space && key.modifiers() == Qt::NoModifier && !typingText) {
        FocusGrid();
        if (!key.isAutoRepeat())
            m_player->PlayOrPause();
        return true;
    }
    if (key.key() == Qt::Key_Escape)
        emit m_engine.State.Player.Stop();
    return false;
}

} // namespace kv
