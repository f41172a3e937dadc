#pragma once

#include <QObject>

namespace kv {

class Engine;
class MainFrame;
class PatchGridView;

/// Joins the grid's clicks and keys to the rules, and adds the buttons and menu items that describe, edit and clear
/// its cells.
class GridCommands : public QObject {
public:
    GridCommands(MainFrame& frame, Engine& engine, PatchGridView& view);

private:
    void AddButtons();
    void AddCellItems();
    void AddClearItems();
    void AddSpokenItems();
    void ClearPatchBtnClick();
    void ResetBtnClick();
    void DeleteLastCell();
    void ToggleIncludeSource();

    MainFrame& m_frame;
    Engine& m_engine;
};

} // namespace kv
