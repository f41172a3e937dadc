#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QTest>
#include <QWidget>

#include <functional>
#include <stdexcept>

// Works real windows as a user would, by the names of their controls.
namespace kv::test {

template <typename Control>
Control& Find(const QObject& window, const QString& name)
{
    if (auto* control = window.findChild<Control*>(name))
        return *control;
    throw std::runtime_error("no control named " + name.toStdString());
}

/// Clicks the button, or else triggers the menu item or tool button, of that name.
void Click(const QObject& window, const QString& name);

/// Runs `work` as soon as `window` is next shown, which lets a test act inside a modal window. If the work leaves the
/// window open, it is closed; a window that is not shown before it goes fails the test.
void WhenShown(QWidget& window, std::function<void()> work);

} // namespace kv::test
