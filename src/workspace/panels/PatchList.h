#pragma once

#include "platform/dialogs/Dialogs.h"
#include "runengine/patches/PatchInCell.h"
#include "runengine/patches/PatchLoader.h"
#include "workspace/panels/SideList.h"
#include "workspace/state/WorkspaceState.h"

namespace kv {

/// The PATCHES panel: saved patches kept at hand, loaded and run from the list, or run inside one cell.
class PatchList {
public:
    struct Uses {
        WorkspaceState& State;
        Dialogs& User;
        PatchLoader& Loader;
        PatchInCell& InCell;
    };

    explicit PatchList(const Uses& uses) : m_use(uses) {}

    SideList List;

    /// Loads the user's list, made empty when missing.
    void StartUp();
    bool LoadPatchList(const QString& file);
    void ChoosePatchList();
    bool SavePatchList();
    /// False when the user cancelled.
    bool AskSavePatchList();

    void AddCurrentPatch();
    void RunSelectedPatch();
    void RemoveSelectedPatch();
    void ClearPatchList();

private:
    QString ListFolder() const;

    Uses m_use;
};

} // namespace kv
