#pragma once

#include "workspace/menus/tables/MenuItem.h"

namespace kv {

/// The popup menu of related processes.
struct ProcessFamily {
    /// What openers, and the record of the last menu, call it.
    QString Name;
    QString MenuName;
    MenuItems Items;
};

const std::vector<ProcessFamily>& ProcessFamilies();

// The families that have a button on the main window.
inline const QString kQuickEditFamily = QStringLiteral("QikEdit");
inline const QString kLevelFamily = QStringLiteral("Level");
inline const QString kInfoFamily = QStringLiteral("Info");

} // namespace kv
