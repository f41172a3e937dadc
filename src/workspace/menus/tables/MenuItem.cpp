/*
 * Builds the kinds of menu line that need more than a process number, for use in the menu tables.
 * Each function starts from a constructor or Item and fills in just the fields its kind uses,
 * leaving the others at their defaults.
 */
#include "workspace/menus/tables/MenuItem.h"

#include "workspace/processes/ProcessNumbers.h"

#include <utility>

namespace kv::menu {

using Type = MenuItem::Type;

MenuItem Texture(int process)
{
    constexpr int kFreePitches = 5;
    return Item(process, kFreePitches);
}

MenuItem Preset(const QString& name, const QString& caption, LevelMode mode, const QString& value)
{
    // Item supplies the process and mode, so the kind has to be changed afterwards. The value
    // stays text, and the mode decides its meaning: "3" with Gain is decibels, "0.707946" with
    // Normalise is a peak level.
    MenuItem item = Item(process::Loudness, int(mode)).Named(name).Captioned(caption).Unhinted();
    item.Kind = Type::Preset;
    item.Level = value;
    return item;
}

MenuItem Heading(const QString& caption)
{
    return MenuItem(Type::Heading, caption);
}

MenuItem Title(const QString& caption, const QString& explanation)
{
    MenuItem item(Type::Title, caption);
    item.Explanation = explanation;
    return item;
}

MenuItem Submenu(const QString& caption, MenuItems items)
{
    MenuItem item(Type::Submenu, caption);
    item.Items = std::move(items);
    return item;
}

MenuItem Opener(const QString& name, const QString& caption, const QString& family, const QString& key)
{
    MenuItem item = MenuItem(Type::Opener, caption).Named(name).Keyed(key);
    item.Family = family;
    return item;
}

MenuItem ProcessTable(int group, const QString& key)
{
    MenuItem item = MenuItem(Type::ProcessTable, "Process Table").Keyed(key);
    item.Group = group;
    return item;
}

} // namespace kv::menu
