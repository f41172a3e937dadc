#pragma once

#include "platform/shell/Shell.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>

class QMainWindow;
class QPushButton;
class QWidget;

namespace kv {

/// Lets the user stop a hidden run from the window: Esc, or the STOP button that shows in the status bar while a run
/// lasts. All other input is held back meanwhile, except what is let through on purpose (closing asks first).
///
/// A stop holds until the user does something else after the run, so that what was to follow it (the next cells of
/// a patch, the queries of the finished run) does not start either.
class RunStopper : public QObject, public RunWatch {
public:
    explicit RunStopper(QMainWindow& window);

    /// Input to this widget reaches it during a run.
    void LetThrough(QWidget* widget) { m_letThrough << widget; }
    bool Running() const { return m_depth > 0; }
    void RequestStop();

    void RunStarted() override;
    bool StopWanted() override;
    void RunEnded() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool ReachesAllowedWidget(QObject* watched) const;

    QMainWindow& m_window;
    QPushButton* m_button;
    QList<QPointer<QWidget>> m_letThrough;
    QPointer<QWidget> m_modalAtStart;
    QElapsedTimer m_started;
    int m_depth = 0;
    int m_loopLevelOfRun = 1;
    bool m_stopWanted = false;
};

} // namespace kv
