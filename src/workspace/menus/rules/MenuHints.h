#pragma once

#include "workspace/menus/tables/MenuCaptions.h"
#include "workspace/report/Report.h"
#include "workspace/state/WorkspaceState.h"

#include <QObject>

namespace kv {

/// The number in a hint such as "[206]"; 0 for any other hint.
int ParseHintProcessNumber(const QString& hint);

struct HintLine {
    QString Program;
    QString Description;
    QStringList QuickHelp;
};

/// Looks a process up in the lines of Hints.txt: "[206],sfedit,Extract a segment", followed by its quick help.
HintLine FindHintLine(const QStringList& lines, int process);

/// Tells the user about the menu or item under the pointer.
class MenuHints : public QObject {
    Q_OBJECT
public:
    MenuHints(WorkspaceState& state, Report& report) : m_state(state), m_report(report) {}

    void LoadMenuHints();
    const MenuCaptions& Captions() const { return m_captions; }

    void ShowMenuHint(const QString& hint);
    /// Says what the menu of that caption in the menu bar is for.
    void MenuOpened(const QString& caption);
    /// Takes the last description out of the status bar and the caption.
    void FormClick();

signals:
    void Loaded();

private:
    WorkspaceState& m_state;
    Report& m_report;
    QStringList m_hints;
    MenuCaptions m_captions;
};

} // namespace kv
