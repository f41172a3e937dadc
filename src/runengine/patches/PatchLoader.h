#pragma once

#include "platform/dialogs/Dialogs.h"
#include "runengine/patchfiles/SavedPatch.h"
#include "runengine/rerun/CellRunner.h"
#include "runengine/rerun/PatchRunner.h"
#include "runengine/scripts/TScriptFm.h"
#include "workspace/clearing/CellEraser.h"
#include "workspace/clearing/GridClearer.h"
#include "workspace/grid/GridModel.h"
#include "workspace/report/Report.h"
#include "workspace/selection/GridNavigator.h"
#include "workspace/state/WorkspaceState.h"

#include <QString>
#include <QStringList>

namespace kv {

/// Loads a saved patch in place of the grid's, or a one-row patch beside it, and runs it. A patch is read and
/// checked, and the user asked about its size, before anything is cleared.
class PatchLoader {
public:
    struct Uses {
        WorkspaceState& State;
        Dialogs& User;
        GridModel& Grid;
        GridNavigator& Navigator;
        GridClearer& Clearer;
        CellEraser& Eraser;
        kv::Report& Report;
        TScriptFm& Writer;
        CellRunner& Cells;
        PatchRunner& Runs;
    };

    explicit PatchLoader(const Uses& uses) : m_use(uses) {}

    void ChoosePatchToLoad();
    /// True when the patch is on the grid, whether it has run or not.
    bool LoadPatch(const QString& file);
    void ImportSingleRow(int row);

    void ShowPatchDescription();
    void ViewPatchFile();

private:
    QString CurrentPatchFile() const;
    bool ReadPatch(SavedPatch& patch);
    bool MakeRoom(int rows, int columns);
    void ClearForLoad();
    /// Leaves in the temporary folder only the batches that the cells' records give, unless the user agrees to run
    /// the scripts that the patch brought of its own. False when the user would rather not load it.
    bool SettleScripts(const QList<CellPos>& cells, const QString& name);
    /// False when the patch is not to run by itself.
    bool TakeRunList(const SavedPatch& patch);
    QStringList FindMissingSources();
    bool SourcesAreSettled();
    void RunLoaded(const PatchPath& path);
    void ImportRow(const PatchPath& path, int row);

    Uses m_use;
};

} // namespace kv
