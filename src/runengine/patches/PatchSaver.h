#pragma once

#include "platform/dialogs/Dialogs.h"
#include "platform/observe/Watched.h"
#include "runengine/patchfiles/SavedPatch.h"
#include "runengine/rerun/CellRunner.h"
#include "runengine/rerun/PatchRunner.h"
#include "runengine/scripts/TScriptFm.h"
#include "workspace/grid/GridModel.h"
#include "workspace/state/WorkspaceState.h"

#include <QString>

#include <optional>

namespace kv {

/// Saves the grid, or one row of it, as a patch.
class PatchSaver {
public:
    struct Uses {
        WorkspaceState& State;
        Dialogs& User;
        const GridModel& Grid;
        TScriptFm& Writer;
        CellRunner& Cells;
        PatchRunner& Runs;
    };

    explicit PatchSaver(const Uses& uses) : m_use(uses) {}

    /// The results of the process cells are saved too.
    Watched<bool> SaveAllFiles;

    /// Row 0 is the whole patch. True when the patch is on disk; otherwise an earlier one of its name is untouched.
    bool SavePatch(int row = 0);
    /// The row under the cursor.
    void SavePatchRow();

private:
    bool UpdatePatchBeforeSave();
    /// These two return nothing when the user cancels.
    QString AskFileName(int row);
    QString CheckPatchName(const QString& file);
    /// A name typed inside a patch's own folder for that patch means the patch beside the folder; any other patch
    /// is refused there.
    QString KeepOutOfPatchFolders(const QString& file);
    bool WritePatch(const PatchPath& target, int row, const std::optional<QString>& description);

    Uses m_use;
    /// The description of a save that failed.
    QString m_unsavedDescription;
};

} // namespace kv
