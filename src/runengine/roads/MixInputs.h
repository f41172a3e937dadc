#pragma once

#include "platform/files/Outcome.h"
#include "workspace/grid/GridModel.h"

namespace kv {

/// Lists channels 2 and up of the current cell as the secondary inputs of a remix.
Outcome WriteChannelInputList(const GridModel& grid, const QString& tempDir, int channels);

/// Tells the mix editor which sounds there are: `input`, unless it is empty, and then the secondary inputs.
Outcome WriteMixInputList(const GridModel& grid, const QString& tempDir, const QString& input);

} // namespace kv
