#include "workspace/window/TLaunchfm.h"

#include "app/engine/Engine.h"

#include <QApplication>
#include <QCloseEvent>
#include <QToolBar>

namespace kv {

TLaunchfm::TLaunchfm(Engine& engine) : MainFrame(engine.State), m_engine(engine)
{
    setObjectName("Launchfm");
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

bool TLaunchfm::FormKeyDown(const QKeyEvent&)
{
    return false;
}

} // namespace kv
