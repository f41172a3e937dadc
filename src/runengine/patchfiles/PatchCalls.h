#pragma once

#include "platform/files/Outcome.h"
#include "runengine/scripts/PatchScript.h"
#include "workspace/grid/CellNames.h"
#include "workspace/grid/GridModel.h"

#include <QList>
#include <QString>

namespace kv {

/// Fills `script` with the lines that run `cells`, which are in run order, on whatever sound is given as "~A_0.wav".
/// They come from the cells as they are now, however those were loaded, copied, linked or moved.
void RecordPatchCalls(const GridModel& grid, const QString& tempDir, const QList<CellPos>& cells, PatchScript& script);

/// Tells the patch script in `file` that a further source has been replaced by a sound of so many channels.
Outcome SetSourceChannels(const QString& file, int row, int channels);

} // namespace kv
