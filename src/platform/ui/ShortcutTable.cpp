/*
 * Turns key presses in a window into triggers of menu items. Showing the window runs Refresh,
 * which registers one QShortcut per distinct key. When one fires, Trigger searches the menus
 * afresh, so items are judged by their present state. Shortcut events that reach a menu directly
 * take the same path through eventFilter.
 */
#include "platform/ui/ShortcutTable.h"

#include <QAction>
#include <QMenu>
#include <QShortcut>
#include <QShortcutEvent>

namespace kv {
namespace {

void CollectKeyed(const QWidget* menu, QList<QAction*>& items)
{
    // Depth first, so a submenu's items rank where the submenu stands; its own action is not
    // collected.
    for (QAction* action : menu->actions()) {
        if (const QMenu* submenu = action->menu())
            CollectKeyed(submenu, items);
        else if (!action->shortcut().isEmpty())
            items << action;
    }
}

} // namespace

ShortcutTable::ShortcutTable(QWidget* window, const QList<QWidget*>& menus)
    : QObject(window), m_window(window), m_menus(menus)
{
    window->installEventFilter(this);
    for (QWidget* menu : menus)
        menu->installEventFilter(this);
}

void ShortcutTable::Refresh()
{
    for (const QAction* item : KeyedItems()) {
        for (const QKeySequence& key : item->shortcuts()) {
            // Refresh runs at each show, and a second QShortcut for the same key would make that
            // key ambiguous.
            if (m_keys.contains(key))
                continue;
            m_keys << key;
            auto* shortcut = new QShortcut(key, m_window);
            connect(shortcut, &QShortcut::activated, this, [this, key] { Trigger(key); });
            connect(shortcut, &QShortcut::activatedAmbiguously, this, [this, key] { Trigger(key); });
        }
    }
}

QAction* ShortcutTable::ItemFor(const QKeySequence& key) const
{
    for (QAction* item : KeyedItems()) {
        if (item->shortcuts().contains(key))
            return item;
    }
    return nullptr;
}

bool ShortcutTable::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && event->type() == QEvent::Show)
        Refresh();
    // An item's key wins over the same Alt key in the menu bar.
    if (watched != m_window && event->type() == QEvent::Shortcut)
        return Trigger(static_cast<QShortcutEvent*>(event)->key());
    return false;
}

QList<QAction*> ShortcutTable::KeyedItems() const
{
    QList<QAction*> items;
    for (const QWidget* menu : m_menus)
        CollectKeyed(menu, items);
    return items;
}

bool ShortcutTable::Trigger(const QKeySequence& key) const
{
    QAction* item = ItemFor(key);
    if (item)
        item->trigger();
    // True makes eventFilter swallow the event, even if the item found is disabled.
    return item != nullptr;
}

} // namespace kv
