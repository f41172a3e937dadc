#pragma once

#include "platform/dialogs/Dialogs.h"
#include "runengine/rerun/CellRunner.h"
#include "workspace/grid/CellNames.h"
#include "workspace/grid/GridModel.h"
#include "workspace/report/Report.h"
#include "workspace/selection/CellDisplay.h"
#include "workspace/selection/GridNavigator.h"
#include "workspace/state/WorkspaceState.h"

#include <QList>
#include <QString>

namespace kv {

/// Runs many cells again: the whole patch, a row, or all that a change reaches. A failed cell does not stop the
/// others, and is named at the end.
class PatchRunner {
public:
    struct Uses {
        WorkspaceState& State;
        Dialogs& User;
        GridModel& Grid;
        GridNavigator& Navigator;
        CellDisplay& Display;
        kv::Report& Report;
        CellRunner& Cells;
    };

    explicit PatchRunner(const Uses& uses) : m_use(uses) {}

    /// The results that came with a loaded patch belong to its sources, so its first run need not make them again.
    bool SavedResultsHold = false;

    /// The RUN button.
    void Run();
    void RunSingleRow();

    void RunWholePatch();
    /// During a run in place, `start` has just been run and only what depends on it is left to do.
    void RerunFromCell(CellPos start);
    void RunRow(CellPos from);
    void RunRowChecked(CellPos from);

private:
    QList<CellPos> ListedCells() const;
    /// True when every cell has its result.
    bool Walk(const QList<CellPos>& cells, const QString& status);
    void ShowEnd(CellPos last);

    Uses m_use;
};

} // namespace kv
