#pragma once

#include "platform/files/Outcome.h"
#include "runengine/patchfiles/SavedPatch.h"
#include "workspace/grid/CellNames.h"
#include "workspace/grid/GridModel.h"

#include <QList>
#include <QLockFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace kv {

/// What of the grid goes into the folder of a patch.
struct PatchContents {
    const GridModel& Grid;
    QString TempDir;
    QList<CellPos> Cells;
    bool WithSources = true;
    bool WithResults = false;

    /// Stops at the first file that cannot be written.
    Outcome WriteTo(const QString& folder) const;
    /// The lines of the list of sources.
    QStringList OwnSources() const;

private:
    QStringList FilesToKeep(CellPos cell) const;
    Outcome WriteCell(CellPos cell, const QString& folder) const;
};

/// Replaces a patch only with a whole one. The new patch is put together in a hidden folder of its own beside the
/// old, and is thrown away unless Commit() succeeds. A draft that a crash left behind is finished when it was whole,
/// and thrown away when it was not, by the next save or load in that folder.
class PatchDraft {
public:
    explicit PatchDraft(const PatchPath& target);

    /// Where to write; its folder exists if Ready() succeeds.
    PatchPath Path() const;
    Outcome Ready() const;
    /// Keeps the folder of an earlier patch of this name as "name_old1", "name_old2" and so on. `beforeEachMove` is
    /// called before each of the moves that change the user's folder, counted from 0.
    Outcome Commit(const std::function<void(int)>& beforeEachMove = {});

private:
    PatchPath m_target;
    QTemporaryDir m_workshop;
    /// Tells a draft whose save is still under way, in this program or another, from one that a crash left.
    std::unique_ptr<QLockFile> m_owner;
};

/// Finishes or throws away the drafts of the saves in `folder` that did not end.
void FinishInterruptedSaves(const QString& folder);

} // namespace kv
