#pragma once

#include "platform/ui/Controls.h"

namespace kv {

class Engine;
class MainFrame;
class PatchGridView;

/// The buttons, ticks and menu items that save, load and run patches and that edit and copy their cells.
class PatchControls : public QObject {
public:
    PatchControls(MainFrame& frame, Engine& engine, PatchGridView& view);

private:
    void AddPatchRow();
    void AddCellButtons();
    QWidget* MakeCopyOptions();
    void AddFileItems();
    void AddRunItems();
    void AddCellItems();
    void LoadPatchBtnClick();
    /// The command, after which the grid has the keyboard again.
    Handler ThenGrid(const Handler& command);

    MainFrame& m_frame;
    Engine& m_engine;
};

} // namespace kv
