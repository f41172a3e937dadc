#pragma once

#include "workspace/clearing/GridClearer.h"
#include "workspace/report/Report.h"

namespace kv {

/// Brings the main window back to how it starts.
class PageReset : public QObject {
    Q_OBJECT
public:
    PageReset(WorkspaceState& state, GridModel& grid, CellDisplay& display, CurrentFile& file, GridClearer& clearer,
              Report& report, Dialogs& user)
        : m_state(state), m_grid(grid), m_display(display), m_file(file), m_clearer(clearer), m_report(report),
          m_user(user)
    {
    }

    void ResetMainPage();
    void ResetCurrentFileDisplay();

signals:
    /// The panel of secondary inputs is showing and is to be cancelled.
    void InputsCancelled();
    /// The spare file and the markers are to be cleared.
    void WasReset();

private:
    WorkspaceState& m_state;
    GridModel& m_grid;
    CellDisplay& m_display;
    CurrentFile& m_file;
    GridClearer& m_clearer;
    Report& m_report;
    Dialogs& m_user;
};

} // namespace kv
