#pragma once

#include "workspace/menus/tables/MenuItem.h"

namespace kv {

struct MenuEntry {
    /// The menu and submenus in which the item stands: "Info > (SOUND) FILES".
    QString Path;
    const MenuItem* Item;
};

/// Every item of the main window's process menus, then every item of the family popups.
const std::vector<MenuEntry>& AllMenuEntries();

/// The key that does what the item does; empty when there is none.
QString KeyOfProcessItem(const MenuItem& item);

} // namespace kv
