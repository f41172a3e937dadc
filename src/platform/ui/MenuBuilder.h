#pragma once

#include "platform/ui/Controls.h"

#include <QAction>
#include <QMenu>

namespace kv {

/// Appends items to a menu, or to one section of it. Their keys are shown in the menu and answered by the window's
/// ShortcutTable, so two items may carry the same one.
class MenuBuilder {
public:
    /// Items go in front of `end`; without it, to the end of the menu.
    explicit MenuBuilder(QMenu* menu, QAction* end = nullptr) : m_menu(menu), m_end(end) {}

    /// `key` is written like "Ctrl+Shift+F7"; empty for none. A hint such as "[206]" goes into QAction::setStatusTip.
    QAction* Item(const QString& name, const QString& caption, const QString& key, Handler onClick) const;
    /// An item whose tick is `value`.
    QAction* Tick(const QString& name, const QString& caption, const QString& key, Watched<bool>& value) const;
    MenuBuilder Submenu(const QString& caption) const;
    void Separator() const;

    QMenu* Menu() const { return m_menu; }

private:
    QMenu* m_menu;
    QAction* m_end;
};

} // namespace kv
