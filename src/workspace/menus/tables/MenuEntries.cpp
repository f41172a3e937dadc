/*
 * Flattens the nested process menus into one list, built once, and searches it for shortcut keys.
 * The entries point into the menu tables instead of copying items, so those tables must stay alive
 * and unchanged.
 */
#include "workspace/menus/tables/MenuEntries.h"

#include "workspace/menus/tables/ProcessFamilies.h"
#include "workspace/menus/tables/ProcessGroups.h"

namespace kv {
namespace {

void Collect(const QString& path, const MenuItems& items, std::vector<MenuEntry>& entries)
{
    for (const MenuItem& item : items) {
        entries.push_back({path, &item});
        if (item.Kind == MenuItem::Type::Submenu)
            Collect(path + " > " + item.Caption.trimmed().remove('&'), item.Items, entries);
    }
}

} // namespace

const std::vector<MenuEntry>& AllMenuEntries()
{
    static const std::vector<MenuEntry> all = [] {
        std::vector<MenuEntry> entries;
        for (const ProcessGroupMenu& group : ProcessGroupMenus())
            Collect(group.Name, group.Items, entries);
        for (const ProcessFamily& family : ProcessFamilies())
            Collect(family.Name, family.Items, entries);
        return entries;
    }();
    return all;
}

QString KeyOfProcessItem(const MenuItem& item)
{
    for (const MenuEntry& entry : AllMenuEntries()) {
        const MenuItem& other = *entry.Item;
        // A preset never gets a key here, as presets can share process and mode and differ only in
        // level. The first match with a key wins, so an item without one can borrow it from its
        // double in another menu.
        if (item.Kind == MenuItem::Type::Process && other.Process == item.Process && other.Mode == item.Mode &&
            !other.Key.isEmpty())
            return other.Key;
    }
    return {};
}

} // namespace kv
