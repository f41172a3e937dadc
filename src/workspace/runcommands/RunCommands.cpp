/*
 * Connects menu items and the DELETE button to the objects that do the work. The handlers hold
 * references, so the Undoer, the frame, the ParamFileRun and the PresetFileCommands must live as
 * long as the controls can be used.
 */
#include "workspace/runcommands/RunCommands.h"

#include "platform/ui/Controls.h"

namespace kv {

void AddUndoControls(MainFrame& frame, WorkspaceState& state, Undoer& undoer)
{
    QAction* undo =
        frame.Menus().Section(MenuSection::EditUndo).Item("Undo1", {}, "Ctrl+Z", [&undoer] { undoer.Undo(); });
    // The caption follows UndoName. Qt reads a single & in an action's text as the mark of a
    // shortcut letter, so "Cut & Mix" must be passed as "Cut && Mix" to show correctly.
    state.Patch.UndoName.Watch(
        undo, [undo, &undoer](const auto&) { undo->setText(undoer.UndoCaption().replace('&', "&&")); });

    // The button triggers the menu action rather than calling the Undoer, so both take the same
    // path, and a disabled action does nothing. The click moves attention to the button, hence the
    // return to the grid.
    const auto deleteLast = [undo, &frame] {
        undo->trigger();
        frame.FocusGrid();
    };
    frame.Place(Area::PatchControls,
                TextButton("DelBtn", "DELETE", deleteLast, "Delete the last cell of the row (Ctrl+Z)"), 0, 0);
}

void AddPresetCommands(MainFrame& frame, ParamFileRun& paramRun, PresetFileCommands& presets)
{
    const MenuBuilder menu = frame.Menus().SharedSubmenu(MenuSection::FilePanels, "Pre&sets");
    menu.Item("LoadSingle1", "Load Parameter File (preset)", {}, [&paramRun] { paramRun.LoadSingle(); });
    menu.Item("ListPresets1", "List Presetfile...", {}, [&presets] { presets.ListPresets(); });
    menu.Item("LoadCollection1", "Select &Global Presets File...", {},
              [&presets] { presets.SelectGlobalPresetsFile(); });
    menu.Item("Reload1", "Reload &Global Presets", {}, [&presets] { presets.ReloadGlobalPresets(); })
        ->setVisible(false);
}

} // namespace kv
