#pragma once

#include "platform/files/Outcome.h"
#include "runengine/patchfiles/SavedPatch.h"
#include "workspace/grid/CellNames.h"
#include "workspace/grid/GridModel.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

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

/// Replaces a patch only with a whole one. The new patch is put together in a folder of its own beside the old, and
/// is thrown away unless Commit() succeeds.
class PatchDraft {
public:
    explicit PatchDraft(const PatchPath& target);

    /// Where to write; its folder exists if Ready() succeeds.
    PatchPath Path() const;
    Outcome Ready() const;
    /// Keeps the folder of an earlier patch of this name as "name_old1", "name_old2" and so on.
    Outcome Commit();

private:
    PatchPath m_target;
    QTemporaryDir m_workshop;
};

} // namespace kv
