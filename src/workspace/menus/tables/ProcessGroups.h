#pragma once

#include "workspace/menus/tables/MenuItem.h"

namespace kv {

/// The menus of the main window that hold processes, in the order in which they answer keys.
enum class ProcessGroup { Context, EditMix, Soundfile, Spectral, PitchData, Synth, Info, Data, Xtra, Shortcuts };

struct ProcessGroupMenu {
    ProcessGroup Group;
    QString Name;
    MenuItems Items;
};

const std::vector<ProcessGroupMenu>& ProcessGroupMenus();

} // namespace kv
