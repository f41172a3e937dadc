#pragma once

#include "platform/dialogs/Dialogs.h"
#include "workspace/state/WorkspaceState.h"

#include <QString>

namespace kv {

/// The user's folder of patches; the user-data folder itself while there is none.
QString PatchesFolder(const Folders& folders);

/// The open dialog for a whole patch; empty when it is cancelled.
QString AskPatchToLoad(const WorkspaceState& state, Dialogs& user);

} // namespace kv
