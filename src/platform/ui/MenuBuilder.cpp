/*
 * Creates the actions, ticks, submenus and separators of a menu and inserts each in front of one
 * fixed end action, so successive calls show up in call order; with a null end they are appended.
 */
#include "platform/ui/MenuBuilder.h"

namespace kv {

QAction* MenuBuilder::Item(const QString& name, const QString& caption, const QString& key, Handler onClick) const
{
    auto* action = new QAction(caption, m_menu);
    action->setObjectName(name);
    if (!key.isEmpty()) {
        action->setShortcut(QKeySequence(key, QKeySequence::PortableText));
        // Keeps Qt from answering the key across the whole window, where it would compete with
        // ShortcutTable.
        action->setShortcutContext(Qt::WidgetShortcut);
        action->setShortcutVisibleInContextMenu(true);
    }
    if (onClick)
        QObject::connect(action, &QAction::triggered, action, std::move(onClick));
    m_menu->insertAction(m_end, action);
    return action;
}

QAction* MenuBuilder::Tick(const QString& name, const QString& caption, const QString& key, Watched<bool>& value) const
{
    QAction* action = Item(name, caption, key, {});
    Bind(action, value);
    return action;
}

MenuBuilder MenuBuilder::Submenu(const QString& caption) const
{
    auto* submenu = new QMenu(caption, m_menu);
    m_menu->insertMenu(m_end, submenu);
    return MenuBuilder(submenu);
}

void MenuBuilder::Separator() const
{
    m_menu->insertSeparator(m_end);
}

} // namespace kv
