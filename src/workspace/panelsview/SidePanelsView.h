#pragma once

#include <QObject>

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
    void AddMenuItems();

    MainFrame& m_frame;
    Engine& m_engine;
};

} // namespace kv
