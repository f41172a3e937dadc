/*
 * Finds controls by object name and clicks or triggers them, and runs a test's work from a timer
 * inside the window's event loop. WhenShown must be called before a modal window opens, since the
 * opening call blocks.
 */
#include "tests/support/basics/Windows.h"

#include <QTimer>

#include <gtest/gtest.h>

namespace kv::test {

void Click(const QObject& window, const QString& name)
{
    if (auto* button = window.findChild<QAbstractButton*>(name))
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    else
        Find<QAction>(window, name).trigger();
}

void WhenShown(QWidget& window, std::function<void()> work)
{
    // As a child of the window the timer dies with it, which is when the check below runs.
    auto* poll = new QTimer(&window);
    // A window that is never shown would pass every check made inside it.
    QObject::connect(poll, &QObject::destroyed, [name = window.objectName()](QObject* timer) {
        if (!timer->property("ran").toBool())
            ADD_FAILURE() << "The window " << name.toStdString() << " was never shown";
    });
    QObject::connect(poll, &QTimer::timeout, poll, [poll, &window, work = std::move(work)] {
        if (!window.isVisible())
            return;
        // The work may run an event loop of its own, in which a live timer would start it again.
        poll->stop();
        poll->setProperty("ran", true);
        try {
            work();
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        if (window.isVisible())
            window.close();
    });
    poll->start(1);
}

} // namespace kv::test
