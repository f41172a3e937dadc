#pragma once

#include "workspace/frame/MainMenus.h"
#include "workspace/frame/SidePanelStack.h"
#include "workspace/state/WorkspaceState.h"

#include <QMainWindow>

#include <map>

class QBoxLayout;
class QToolBar;

namespace kv {

class ShortcutTable;

/// The places of the main window:
///
///     side panels | CellInfo
///     Inputs      | Player
///     QuickMenus  | PatchFile
///                 | PatchControls
///                 | CopyRange
///                 | Grid | Report
enum class Area { Inputs, QuickMenus, CellInfo, Player, Report, PatchFile, PatchControls, CopyRange, Grid };

/// The groups of the tool bar, from left to right.
enum class ToolGroup { Open, Files, Player, Patch, Process, Editors, Tools, Help };

/// What a feature's widget sees of the main window.
class MainFrame : public QMainWindow {
    Q_OBJECT
public:
    explicit MainFrame(WorkspaceState& state);

    MainMenus& Menus() { return m_menus; }
    SidePanelStack& SidePanels() { return *m_sidePanels; }
    ShortcutTable& Shortcuts() { return *m_shortcuts; }

    /// Appends a widget to an area, or puts it at `index`. CellInfo, Grid and the patch areas are rows, the others
    /// columns.
    void Place(Area area, QWidget* widget, int stretch = 0, int index = -1);
    QAction* AddToolButton(ToolGroup group, const QString& name, const QIcon& icon, const QString& hint,
                           Handler onClick);

    /// Opens a menu at the place where all of the window's popups open.
    void PopUp(QMenu* menu);
    /// Gives the keyboard to the widget of Area::Grid.
    void FocusGrid();

protected:
    QToolBar* ToolBar() const { return m_toolBar; }
    void mousePressEvent(QMouseEvent* event) override;

private:
    void LayOutAreas();
    void MakeStatusBar(StatusBoard& status);

    MainMenus m_menus;
    SidePanelStack* m_sidePanels;
    ShortcutTable* m_shortcuts;
    QToolBar* m_toolBar;
    std::map<ToolGroup, QAction*> m_toolGroupEnds;
    std::map<Area, QBoxLayout*> m_areas;
    QWidget* m_grid = nullptr;
};

} // namespace kv
