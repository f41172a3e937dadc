#pragma once

#include "platform/dialogs/Dialogs.h"
#include "workspace/state/WorkspaceState.h"

#include <QObject>

namespace kv {

enum class ReportSize { Resting, Enlarged };

/// The part of a line of console text that is worth showing; empty when there is none.
QString FilterReportLine(const QString& line, bool showWarnings, int processNo);

class Report : public QObject {
    Q_OBJECT
public:
    Report(WorkspaceState& state, Dialogs& user) : m_state(state), m_user(user) {}

    Watched<QStringList> Lines;
    Watched<bool> Showing;
    Watched<ReportSize> Size;

    /// Reads the last run's console text. True when there is something to show.
    bool LoadReport();
    void ShowReportWindow();
    void ShowLines(const QStringList& lines);

    /// Asks first when the file does not look like text.
    void ShowTextFile(const QString& path);

    /// Shows the spare file if it is in use; false when it is not.
    bool ShowSpareFile();
    void SaveReportAs();

    /// Empties and hides the window, and takes the spare file out of use.
    void Reset();
    /// As Reset, when it is the user who closes the window.
    void Close();

signals:
    void FocusWanted();

private:
    WorkspaceState& m_state;
    Dialogs& m_user;
};

} // namespace kv
