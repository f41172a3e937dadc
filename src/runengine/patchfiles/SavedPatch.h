#pragma once

#include "platform/files/Outcome.h"
#include "runengine/patchfiles/CellFile.h"
#include "workspace/grid/CellNames.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace kv {

inline const QString kPatchExtension = QStringLiteral(".knp");
/// The rows' own sources, the patch's main input first.
inline const QString kSourcesList = QStringLiteral("sources.txt");

/// A patch on disk is a patch file and, beside it, a folder of the same name.
struct PatchPath {
    QString File;

    QString Name() const;
    QString Folder() const;
    /// The batch that runs the whole patch inside a cell.
    QString Script() const;
};

Outcome WritePatchHeader(const QString& file, const std::optional<QString>& description, const QStringList& runList);
QString ReadPatchDescription(const QString& file);
/// Empty when the file has no usable list.
QStringList ReadRunList(const QString& file);

bool PatchScriptIsStale(const QString& script);
/// Refuses a folder whose lists of sources and inputs name anything but plain files.
Outcome CheckListedNames(const QString& folder);

/// The cells of a patch, read and checked before anything on the grid is touched.
struct SavedPatch {
    PatchPath Path;
    /// Row by row, from left to right.
    QList<StoredCell> Cells;

    Outcome Read(const QString& tempDir);
    QList<int> Rows() const;
    int PatchRowCount() const;
    int PatchColCount() const;
    /// The cell's data folder, with or without a "~" in its name; empty when it has none.
    QString DataFolder(CellPos cell) const;
};

} // namespace kv
