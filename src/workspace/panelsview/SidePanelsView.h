#pragma once

#include "workspace/state/WorkspaceState.h"

#include <QObject>
#include <QString>

#include <map>

class QWidget;

namespace kv {

class Engine;
class MainFrame;
class SideList;

/// Fills the five side panels with the controls of their lists and files, and adds the menu items of the lists.
class SidePanelsView : public QObject {
    Q_OBJECT
public:
    SidePanelsView(MainFrame& frame, Engine& engine);

private:
    QWidget* FilesPanel();
    QWidget* ProcessesPanel();
    QWidget* PatchesPanel();
    QWidget* SparePanel();
    QWidget* SavePanel();
    /// Clicks on a panel's background announce it and hand the keyboard to its list.
    void AnnounceOnClick(const std::map<SidePanel, QWidget*>& panels);
    void AddMenuItems();
    /// Brings a panel forward, says so and gives the keyboard to the named control.
    void OpenPanel(SidePanel panel, const QString& announcement, const QString& focus);
    void AddKeyboardControls();
    void AddRecentFiles();
    /// Select a cell of the selected row, or of the selected column, when it holds something.
    void JumpToColumn(int column);
    void JumpToRow(int row);

    MainFrame& m_frame;
    Engine& m_engine;
};

} // namespace kv
