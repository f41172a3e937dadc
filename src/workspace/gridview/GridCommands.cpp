/*
 * Connects the grid view to the navigator and adds the check boxes, buttons and menu items that
 * act on cells. The view only reports clicks and keys; what follows is decided by the engine's
 * navigator, clearer, shifter and reset. Commands offered in several places share one handler, so
 * a button, a menu item and a shortcut do the same thing. Cells and rows are looked up when a
 * command runs, not when the menus are built.
 */
#include "workspace/gridview/GridCommands.h"

#include "app/engine/Engine.h"
#include "workspace/frame/MainFrame.h"
#include "workspace/gridview/PatchGridView.h"
#include "workspace/selection/CellDescriptions.h"

#include <QCheckBox>

namespace kv {

GridCommands::GridCommands(MainFrame& frame, Engine& engine, PatchGridView& view)
    : QObject(&frame), m_frame(frame), m_engine(engine)
{
    // Clicks and arrow steps go to different slots of the navigator. Backspace in the view arrives
    // here as a click on the cursor's cell.
    connect(&view, &PatchGridView::Clicked, &engine.Navigator, &GridNavigator::CellClicked);
    connect(&view, &PatchGridView::SteppedTo, &engine.Navigator, &GridNavigator::SelectGridCell);
    connect(&view, &PatchGridView::DeletePressed, this, &GridCommands::DeleteLastCell);
    AddButtons();
    AddCellItems();
    AddClearItems();
    AddSpokenItems();
}

void GridCommands::AddButtons()
{
    PatchState& patch = m_engine.State.Patch;
    // The controls appear in the order of these calls.
    const auto place = [this](QWidget* control) { m_frame.Place(Area::PatchControls, control); };
    place(BoundCheckBox("WholePatchChk", "Whole Patch", patch.WholePatch, "RUN and CLEAR act on the whole patch"));
    place(BoundCheckBox("SingleRowChk", "Single Row", patch.SingleRow, "RUN and CLEAR act on the selected row"));
    // The box is bound to the same state that ToggleIncludeSource flips, so the menu item and the
    // box cannot disagree.
    place(BoundCheckBox("InclSrceChk", "Include source(s)", patch.IncludeSource,
                        "Sources are cleared, saved and loaded with their rows"));

    // An empty widget with a stretch of 1 takes up the spare room and sets CLEAR and Reset apart
    // from the check boxes.
    auto* gap = new QWidget;
    m_frame.Place(Area::PatchControls, gap, 1);
    place(TextButton(
        "ClearPatchBtn", "CLEAR", [this] { ClearPatchBtnClick(); }, "Clear the patch or row (Alt+Z)"));
    place(TextButton(
        "ResetBtn", "Reset", [this] { ResetBtnClick(); }, "Reset Main Page (Ctrl+R)"));
    m_frame.Menus().Section(MenuSection::FileReset).Item("ResetPage1", "&Reset Main Page", "Ctrl+R", [this] {
        ResetBtnClick();
    });
}

void GridCommands::AddCellItems()
{
    const MenuBuilder menu = m_frame.Menus().Section(MenuSection::PatchCells);
    const MenuBuilder popup = m_frame.Menus().Section(MenuSection::ContextCommands);
    // The record shown is that of the selected cell, the one shown and played, which need not be
    // the cell under the cursor.
    const Handler showData = [this] {
        m_engine.Report.ShowLines(DumpCellRecord(m_engine.Grid.Cell(m_engine.Grid.Selected())));
    };
    const QString showDataHint = "[1012]";
    menu.Item("ShowCellData", "Show Cell &Data", "Alt+\\", showData)->setStatusTip(showDataHint);
    popup.Item("PopShowCellData", "Show &Cell Data", {}, showData)->setStatusTip(showDataHint);
    menu.Item("InsertCell1", "Insert Cell(s)", {}, [this] { m_engine.Shifter.AskInsertCells(); });
    menu.Item("DeleteCell1", "Delete Cell(s)", {}, [this] { m_engine.Shifter.AskDeleteCells(); });
    // The menu item, the popup item and the Delete key in the view all end in DeleteLastCell.
    menu.Item("ClearLastCell1", "Delete cell (DELETE key)", {}, [this] { DeleteLastCell(); });
    popup.Item("PopClearLastCell1", "&Delete cell (DELETE)", {}, [this] { DeleteLastCell(); });
}

void GridCommands::AddClearItems()
{
    GridClearer& clearer = m_engine.Clearer;
    const MenuBuilder menu = m_frame.Menus().Section(MenuSection::PatchClear);
    // Used in three menus. It runs the button's method, so the check boxes for patch and row apply
    // and the grid gets the focus; the row and cell items below call the clearer directly.
    const Handler clearPatch = [this] { ClearPatchBtnClick(); };
    menu.Item("ClearPatch1", "&0 Clear Patch", "Alt+Z", clearPatch);
    m_frame.Menus().Section(MenuSection::ContextCommands).Item("PopClearPatch1", "Clear Patch", {}, clearPatch);
    m_frame.Menus().Section(MenuSection::UndoPatch).Item("UndoPatch", "&Clear whole patch", {}, clearPatch);
    menu.Item("PatchClearRow1", "&4 Clear Single Row", {}, [&clearer] { clearer.ClearRow(); });
    menu.Item("ClearCell1", "&X Clear Cell (low-level)", {}, [&clearer] { clearer.ClearSelectedCell(); });
    menu.Item("IncludeSource1", "&Include Source (checkbox)", {}, [this] { ToggleIncludeSource(); });
    menu.Item("EraseTemps1", "Erase Temp. Files", {}, [&clearer] { clearer.AskEraseTempFiles(); });
}

void GridCommands::AddSpokenItems()
{
    // The spoken items capture these names by reference. That holds after the method returns
    // because both refer to objects inside the engine.
    WorkspaceState& state = m_engine.State;
    const GridModel& grid = m_engine.Grid;
    const MenuBuilder menu = m_frame.Menus().SharedSubmenu(MenuSection::HelpAccessibility, "ACCESSIBILITY");
    menu.Item("IdentifyCell1", "Highlighted Cell (speak)", "Ctrl+Shift+\\",
              [&] { state.Speech.SpeakText(SpokenCursorCell(grid, state.Folders.BatDir)); });
    menu.Item("ShowCurrentCell", "Last Cell in row (speak)", "Ctrl+Shift+.",
              [&] { state.Speech.SpeakText(SpokenCurrentCell(grid)); });
}

void GridCommands::ClearPatchBtnClick()
{
    m_engine.Clearer.ClearPatchOrRow();
    m_frame.FocusGrid();
}

void GridCommands::ResetBtnClick()
{
    // The focus moves before the reset, so it has already left the button or field that held it
    // when the page is cleared.
    m_frame.FocusGrid();
    m_engine.Reset.ResetMainPage();
}

void GridCommands::DeleteLastCell()
{
    // The row comes from the current cell, the input of the next process, and not from the cursor,
    // which may stand in another row.
    m_engine.Clearer.DeleteLastCell(m_engine.Grid.Current().Row);
}

void GridCommands::ToggleIncludeSource()
{
    Watched<bool>& included = m_engine.State.Patch.IncludeSource;
    included = !included();
    // Reads the value again after the flip, so the new state is spoken: from false it says
    // "checked".
    m_engine.State.Speech.SpeakText(included() ? "Include Source checked" : "Include Source not checked");
}

} // namespace kv
