#pragma once

#include "platform/dialogs/Dialogs.h"
#include "runengine/info/TInfoFm.h"
#include "runengine/launch/RunLauncher.h"
#include "runengine/patches/PatchLoader.h"
#include "workspace/dispatch/Dispatcher.h"
#include "workspace/files/FileCopier.h"
#include "workspace/grid/CellNames.h"
#include "workspace/grid/GridModel.h"
#include "workspace/inputs/SecondaryInputs.h"
#include "workspace/state/WorkspaceState.h"

#include <QString>
#include <QStringList>

namespace kv {

/// Runs a saved patch as one process: the current cell's sound is its first source, and its result fills the next
/// cell.
class PatchInCell {
public:
    struct Uses {
        WorkspaceState& State;
        Dialogs& User;
        const GridModel& Grid;
        TInfoFm& Query;
        FileCopier& Copier;
        SecondaryInputs& Inputs;
        RunLauncher& Launcher;
        Dispatcher& Dispatch;
        PatchLoader& Loader;
    };

    explicit PatchInCell(const Uses& uses) : m_use(uses) {}

    /// Into the cell while "Run Patch in Cell" is ticked, otherwise onto the grid.
    void OpenPatch(const QString& file);
    void ChoosePatchForCell();
    void LoadPatchIntoCell(const QString& file);
    /// The OK button of the Inputs panel: the files chosen there take the place of the patch's further sources.
    void FinishPatchCellSources();

private:
    bool HasInput(CellPos cell) const;
    QString WorkingFolder() const;
    QStringList SourcesToReplace() const;
    bool CopySourceToPatchCell(const QString& file, const QString& source);
    void RunPatchCell();

    Uses m_use;
    /// The working copy in hand, and its sources for which the Inputs panel is open.
    QString m_subPatch;
    QStringList m_wantedSources;
};

} // namespace kv
