#include "workspace/window/RunStopper.h"

#include "platform/ui/Controls.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QStatusBar>
#include <QThread>

namespace kv {
namespace {

/// A run shorter than this, like most file queries, is over before a button could be read.
constexpr qint64 kButtonDelayMs = 250;
/// After the panels of the cell and the state of the run.
constexpr int kButtonPlace = 2;

bool IsUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::InputMethod:
        return true;
    default:
        return false;
    }
}

} // namespace

RunStopper::RunStopper(QMainWindow& window)
    : QObject(&window), m_window(window), m_button(TextButton(
                                              "StopRunBtn", "STOP  (Esc)", [this] { RequestStop(); },
                                              "Stop the run that is going on, with every program it started"))
{
    m_button->hide();
    window.statusBar()->insertPermanentWidget(kButtonPlace, m_button);
    // Until the first run, a stop that nobody asked for must not be remembered.
    qApp->installEventFilter(this);
}

void RunStopper::RequestStop()
{
    if (Running())
        m_stopWanted = true;
}

void RunStopper::RunStarted()
{
    if (m_depth++ > 0)
        return;
    m_started.start();
    m_modalAtStart = QApplication::activeModalWidget();
    m_loopLevelOfRun = QThread::currentThread()->loopLevel();
}

bool RunStopper::StopWanted()
{
    if (Running() && !m_button->isVisible() && m_started.elapsed() >= kButtonDelayMs)
        m_button->show();
    return m_stopWanted;
}

void RunStopper::RunEnded()
{
    if (--m_depth > 0)
        return;
    m_button->hide();
}

bool RunStopper::ReachesAllowedWidget(QObject* watched) const
{
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget)
        return false;
    if (widget == m_button || m_button->isAncestorOf(widget))
        return true;
    for (const QPointer<QWidget>& allowed : m_letThrough) {
        if (allowed && (widget == allowed || allowed->isAncestorOf(widget)))
            return true;
    }
    // A question asked during the run, such as whether to close, must be answerable.
    QWidget* modal = QApplication::activeModalWidget();
    return modal && modal != m_modalAtStart && (widget == modal || modal->isAncestorOf(widget));
}

bool RunStopper::eventFilter(QObject* watched, QEvent* event)
{
    if (!IsUserInput(event->type()))
        return false;
    if (!Running()) {
        // Back in the loop that the run started from (the window's, or a page's) the user is doing something else:
        // a stop asked for earlier has had its effect. An answer to a question that the stopped work asked is not
        // that.
        if (QThread::currentThread()->loopLevel() <= m_loopLevelOfRun)
            m_stopWanted = false;
        return false;
    }
    // A window passes its input on to its widgets, which are judged one by one.
    if (watched->isWindowType() || ReachesAllowedWidget(watched))
        return false;
    // Taken as overridden, a key comes as a key press and not as a shortcut of the window, which must not act now.
    if (event->type() == QEvent::ShortcutOverride)
        event->accept();
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape)
            RequestStop();
        else if (key->key() == Qt::Key_F4 && key->modifiers() == Qt::AltModifier)
            m_window.close();
    }
    return true;
}

} // namespace kv
