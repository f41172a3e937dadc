#pragma once

#include "platform/files/Outcome.h"
#include "runengine/patchfiles/CellFile.h"
#include "runengine/patchfiles/SavedPatch.h"
#include "workspace/grid/CellNames.h"
#include "workspace/grid/CellRec.h"
#include "workspace/grid/GridModel.h"
#include "workspace/settings/Folders.h"

#include <QHash>
#include <QString>

namespace kv {

/// Puts the cells of a saved patch on the grid and their files into the temporary folder.
class PatchUnpacker {
public:
    PatchUnpacker(const SavedPatch& patch, const Folders& folders, GridModel& grid)
        : m_patch(patch), m_folders(folders), m_grid(grid)
    {
    }

    /// Every row to where it was. The grid is empty.
    Outcome Unpack();
    /// The patch's only row to an empty row, leaving the files of the other rows alone.
    Outcome UnpackToRow(int row);

private:
    Outcome CopyPatchFilesToTemp();
    Outcome PlaceCell(const StoredCell& stored);
    Outcome InstallSubPatchOf(TCellRec& record);
    void Label(CellPos cell);
    CellPos PlaceOf(CellPos stored) const;
    /// A name or recipe of the patch as it has to read here.
    QString Relocated(const QString& text) const;

    const SavedPatch& m_patch;
    const Folders& m_folders;
    GridModel& m_grid;
    int m_targetRow = 0;
    /// The files and sub-patches whose names were taken.
    QHash<QString, QString> m_fileNames;
    QHash<QString, QString> m_subPatchNames;
};

} // namespace kv
