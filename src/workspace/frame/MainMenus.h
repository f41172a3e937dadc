#pragma once

#include "platform/ui/MenuBuilder.h"

#include <QHash>
#include <QMenuBar>

#include <map>

namespace kv {

enum class MainMenu {
    File,
    Undo,
    EditMix,
    Soundfile,
    Spectral,
    PitchData,
    Synth,
    Info,
    Data,
    Xtra,
    Graph,
    Markers,
    Patch,
    Options,
    Tools,
    Help,
    Shortcuts,
    Context
};

/// The stretches of the menus between separators, in menu order. Within one, items stand in the order of their making.
enum class MenuSection {
    FileOpen,
    FileRecent,
    FilePlayer,
    FilePanels,
    FileReport,
    FileFolders,
    FileReset,
    FileExit,
    EditUndo,
    UndoPatch,
    UndoRepeat,
    EditProcesses,
    Soundfile,
    Spectral,
    PitchData,
    Synth,
    Info,
    Data,
    Xtra,
    Graph,
    Markers,
    PatchFiles,
    PatchRun,
    PatchCells,
    PatchClear,
    PatchKeyboard,
    OptionsSettings,
    OptionsTicks,
    OptionsDevices,
    ToolsSettings,
    ToolsEditors,
    ToolsOutside,
    ToolsFavourites,
    ToolsOther,
    HelpDocuments,
    HelpAccessibility,
    HelpAbout,
    Shortcuts,
    ContextOpen,
    ContextCommands,
    ContextRecent,
};

/// The main window's menu bar and context popup, which many features fill.
class MainMenus {
public:
    explicit MainMenus(QMenuBar* bar);

    QMenu* Menu(MainMenu menu) const { return m_menus.at(menu); }
    MenuBuilder Section(MenuSection section) const;
    /// The submenu of that caption, made by whoever asks for it first.
    MenuBuilder SharedSubmenu(MenuSection section, const QString& caption);

private:
    struct SectionEnd {
        QMenu* Menu;
        QAction* Separator;
    };

    std::map<MainMenu, QMenu*> m_menus;
    std::map<MenuSection, SectionEnd> m_sections;
    QHash<QString, QMenu*> m_submenus;
};

} // namespace kv
