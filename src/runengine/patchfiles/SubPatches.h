#pragma once

#include "platform/files/Outcome.h"
#include "runengine/patchfiles/SavedPatch.h"
#include "workspace/grid/CellRec.h"
#include "workspace/grid/GridModel.h"
#include "workspace/settings/Folders.h"

#include <QString>

namespace kv {

/// The name of the patch that the cell runs; empty for any other cell.
QString SubPatchOf(const TCellRec& record);

/// Makes a working copy of `patch` in the temporary folder, fit to run with this installation's CDP programs.
///
/// A run erases files in that copy. So `name` is the patch's own only if no folder of the user's and no cell of
/// `grid` has it already; otherwise a number is added.
Outcome InstallSubPatch(const PatchPath& patch, const Folders& folders, const GridModel& grid, QString& name);

} // namespace kv
