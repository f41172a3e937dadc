#pragma once

#include "workspace/frame/MainFrame.h"
#include "workspace/menus/rules/MenuCommands.h"
#include "workspace/menus/rules/MenuHints.h"

#include <QHash>
#include <QObject>

#include <vector>

namespace kv {

/// Makes real menus of the process tables, with the buttons and commands that open them.
class ProcessMenus : public QObject {
public:
    ProcessMenus(MainFrame& frame, MenuCommands& commands, MenuHints& hints, Dispatcher& dispatcher);

private:
    struct BuiltMenu {
        const MenuItems* Items;
        QList<QAction*> Actions;
    };

    void AddFamilyPopups();
    void AddQuickButtons();
    void AddRepeatCommands(Dispatcher& dispatcher);

    /// A popup's items show the keys with which the main window's menus run the same processes.
    enum class Keys { Own, Borrowed };
    void AddItems(const MenuBuilder& menu, const MenuItems& items, Keys keys);
    QAction* AddItem(const MenuBuilder& menu, const MenuItem& item, Keys keys);
    /// The catalogue is read during start-up, when the menus already exist.
    void ShowCaptions();

    MainFrame& m_frame;
    MenuCommands& m_commands;
    MenuHints& m_hints;
    QHash<QString, QMenu*> m_popups;
    std::vector<BuiltMenu> m_built;
};

} // namespace kv
