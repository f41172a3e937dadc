#pragma once

#include "platform/dialogs/Dialogs.h"
#include "workspace/files/FileLoader.h"
#include "workspace/grid/GridModel.h"
#include "workspace/selection/CellDisplay.h"
#include "workspace/state/WorkspaceState.h"

namespace kv {

/// The SPARE FILE panel: one text data file that stands in for the current cell's file while it is ticked.
class SpareSlot {
public:
    struct Uses {
        WorkspaceState& State;
        Dialogs& User;
        const GridModel& Grid;
        FileLoader& Loader;
        CellDisplay& Display;
    };

    explicit SpareSlot(const Uses& uses) : m_use(uses) {}

    /// Shows the file that the tick now chooses.
    void ApplySpareFileCheck();
    /// The keyboard's way to flip the tick.
    void ToggleSpareFile();
    void ClearSpareFile();
    void CurrentToSpareFile();
    void SpareFileToSource();

private:
    Uses m_use;
};

} // namespace kv
