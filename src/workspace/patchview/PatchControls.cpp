/*
 * Builds the patch row, the cell buttons and three menu sections, and connects them to the engine.
 * There is little logic here: a click is passed to the part of the engine that does the work,
 * while ticks and labels are bound to watched values, so a change made elsewhere shows here too.
 * Commands wrapped in ThenGrid give the keyboard back to the grid when they return. LOAD and its
 * menu item share LoadPatchBtnClick, which chooses between a cell, a row and a whole patch.
 */
#include "workspace/patchview/PatchControls.h"

#include "app/engine/Engine.h"
#include "platform/ui/MenuBuilder.h"
#include "workspace/frame/MainFrame.h"
#include "workspace/gridview/PatchGridView.h"
#include "workspace/patchview/CopyRangePanel.h"

#include <QCheckBox>
#include <QLabel>
#include <QList>
#include <QMenu>
#include <QString>
#include <QToolButton>

namespace kv {

// Being a QObject child of the frame, the object is deleted with it and needs no other owner.
PatchControls::PatchControls(MainFrame& frame, Engine& engine, PatchGridView& view)
    : QObject(&frame), m_frame(frame), m_engine(engine)
{
    connect(&view, &PatchGridView::DoubleClicked, this, [this] {
        // The first click of the pair has already chosen the cell as an input.
        if (!m_engine.State.Panels.InputsShowing())
            m_engine.Editor.ReEditCursorCell();
    });
    // The panel is found by its object name; if none is called PatchPnl, the click handler is left
    // out and the rest is still built.
    if (auto* panel = frame.findChild<QWidget*>("PatchPnl"))
        OnBackgroundClick(panel, [this] { m_engine.State.Speech.SpeakText("Patch"); });
    AddPatchRow();
    AddCellButtons();
    AddFileItems();
    AddRunItems();
    AddCellItems();
}

void PatchControls::AddPatchRow()
{
    PatchState& patch = m_engine.State.Patch;
    const auto place = [this](QWidget* control, int stretch = 0) { m_frame.Place(Area::PatchFile, control, stretch); };

    auto* name = new ElidedLabel;
    Describe(name, "PatchLbl", "The current patch");
    patch.PatchName.Watch(name, [name](const QString& text) { name->setText(text.isEmpty() ? "[none]" : text); });
    auto* description = new ElidedLabel;
    Describe(description, "PatchDescrLbl", "Description of the current patch");
    SetLook(description, Look::Muted);
    // Both values call this, since either can change first; without a patch name the description
    // is blank, even if PatchDescription still holds text.
    const auto describe = [description, &patch](const QString&) {
        description->setText(patch.PatchName().isEmpty() ? QString() : patch.PatchDescription());
    };
    patch.PatchName.OnChange(description, describe);
    patch.PatchDescription.OnChange(description, describe);

    // The name must be read whatever the width of the window; the description takes what is left.
    constexpr int kNameCharacters = 14;
    name->setMinimumWidth(name->fontMetrics().averageCharWidth() * kNameCharacters);
    place(StyledLabel("PATCH", Look::Heading));
    place(name, 1);
    place(description, 2);
    place(BoundCheckBox("PreviewChk", "Patch Preview", patch.PatchPreview, "Load a patch without running it"));
    place(BoundCheckBox("CellPatchChk", "Run Patch in Cell", patch.RunPatchInCell,
                        "Run Patch within single cell (Shift+Ctrl+F4)"));
    place(BoundCheckBox("SaveAllChk", "Save all files", m_engine.PatchSaver.SaveAllFiles,
                        "Save the result of every cell with the patch"));
    place(TextButton("LoadPatchBtn", "LOAD", ThenGrid([this] { LoadPatchBtnClick(); }), "Load a patch or row"));
    place(TextButton("SavePatchBtn", "SAVE", ThenGrid([this] { m_engine.PatchSaver.SavePatch(); }), "Save the patch"));
}

void PatchControls::AddCellButtons()
{
    auto* run = TextButton("RunBtn", "RUN", ThenGrid([this] { m_engine.PatchRuns.Run(); }),
                           "Run the whole patch, or from the selected cell");
    SetLook(run, Look::Primary);
    auto* copy = TextButton("CelCopyBtn", "COPY", ThenGrid([this] { m_engine.CellCopier.BeginCellCopy(); }),
                            "Copy the selected cell or its row");
    // Only the label follows CopyPending: under Cancel as under COPY, a click runs BeginCellCopy.
    m_engine.State.Patch.CopyPending.OnChange(copy,
                                              [copy](bool pending) { copy->setText(pending ? "Cancel" : "COPY"); });

    const QList<QWidget*> controls{
        run,
        TextButton("ReEditBtn", "RE-EDIT", ThenGrid([this] { m_engine.Editor.ReEditCursorCell(); }),
                   "Change the parameters of the selected cell (double-click)"),
        TextButton("ReplaceProcessBtn", "Replace", ThenGrid([this] { m_engine.Editor.ReplaceProcess(); }),
                   "Give the selected cell another process"),
        copy, MakeCopyOptions()};
    for (int index = 0; index < controls.size(); ++index)
        m_frame.Place(Area::PatchControls, controls[index], 0, index);
    m_frame.Place(Area::CopyRange, new CopyRangePanel(m_engine.CellCopier));
}

QWidget* PatchControls::MakeCopyOptions()
{
    CellCopier& copier = m_engine.CellCopier;
    // The click does nothing yet: the menu needs the button as its parent, so the real handler is
    // connected below, once the menu exists.
    QToolButton* button = IconButton("CopyOptionsBtn", glyph::Expanded, "What COPY copies", [] {});
    const MenuBuilder menu(new QMenu(button));
    menu.Tick("Edicopy", "Editable Copy", {}, copier.EditableCopy)->setToolTip("Copy cell and parameters");
    menu.Tick("CopyRowChk", "Copy Row", {}, copier.CopyRow);
    menu.Tick("RangeChk", "Copy Row Range", {}, copier.CopyRowRangeWanted);
    menu.Tick("BulkChk", "Bulk Process", {}, copier.BulkProcess);
    // QMenu does not show the tooltips of its items unless this is on; Editable Copy has one.
    menu.Menu()->setToolTipsVisible(true);
    // popup returns at once, unlike exec, and needs screen coordinates, hence mapToGlobal. The
    // handler's copy of the builder reaches the same QMenu, which the button owns.
    connect(button, &QToolButton::clicked, this,
            [button, menu] { menu.Menu()->popup(button->mapToGlobal(button->rect().bottomLeft())); });
    return button;
}

void PatchControls::AddFileItems()
{
    const MenuBuilder menu = m_frame.Menus().Section(MenuSection::PatchFiles);
    menu.Item("LoadPatch1", "&Load Patch", {}, ThenGrid([this] { LoadPatchBtnClick(); }));
    menu.Item("SavePatch1", "&Save Patch", {}, ThenGrid([this] { m_engine.PatchSaver.SavePatch(); }));
    // The cursor's row is read when the item is chosen, not when the menu is built.
    menu.Item("LoadPatchRow1", "&Import Single Row", {},
              ThenGrid([this] { m_engine.PatchLoader.ImportSingleRow(m_engine.Grid.Cursor().Row); }));
    menu.Item("SavePatchRow1", "Save Single &Row", {}, ThenGrid([this] { m_engine.PatchSaver.SavePatchRow(); }));
    menu.Item("ViewPatchfile1", "View Patch File (.knp)", {}, [this] { m_engine.PatchLoader.ViewPatchFile(); });
    menu.Item("PatchDescrip1", "Show Patch Description", {}, [this] { m_engine.PatchLoader.ShowPatchDescription(); })
        ->setVisible(false);
}

void PatchControls::AddRunItems()
{
    const MenuBuilder menu = m_frame.Menus().Section(MenuSection::PatchRun);
    menu.Item("RunPatch1", "&1 Run Patch", {}, ThenGrid([this] { m_engine.PatchRuns.Run(); }));
    // The flag is set before the patch is chosen, so the tick box bound to it agrees, and LOAD
    // takes the same path for as long as it stays on.
    menu.Item("PatchToCell1", "&2 Run Patch in Cell", "Shift+Ctrl+F4", ThenGrid([this] {
                  m_engine.State.Patch.RunPatchInCell = true;
                  m_engine.PatchInCell.ChoosePatchForCell();
              }));
    menu.Item("RunSingleRow1", "&3 Run Single Row", {}, ThenGrid([this] { m_engine.PatchRuns.RunSingleRow(); }));
    menu.Tick("RerunScripts", "Rewrite scripts (checkbox)", {}, m_engine.CellRuns.RewriteScripts)->setVisible(false);
}

void PatchControls::AddCellItems()
{
    const MenuBuilder menu = m_frame.Menus().Section(MenuSection::PatchCells);
    menu.Item("ReEditCell1", "&Edit Cell", {}, ThenGrid([this] { m_engine.Editor.ReEditCursorCell(); }));
    menu.Item("ReplaceProcess1", "&Replace Process ", {}, ThenGrid([this] { m_engine.Editor.ReplaceProcess(); }));
    menu.Item("CopyCell1", "Copy Cell", {}, ThenGrid([this] { m_engine.CellCopier.BeginCellCopy(); }));
    // Left without ThenGrid: the range panel puts the keyboard in its first box when a range is
    // proposed, and focusing the grid would take it away again.
    menu.Item("CopyRange1", "Copy Row (Range )", {}, [this] { m_engine.CellCopier.ShowCopyRangePanel(); });
    menu.Item("LinkCell1", "Link Cell", {}, ThenGrid([this] { m_engine.Editor.LinkCell(); }));
    menu.Item("Null1", "Add &Null Cell / External Process", {}, ThenGrid([this] {
                  if (m_engine.Grid.CellOccupied(m_engine.Grid.Current()))
                      m_engine.Shifter.AddNullCell();
              }));
}

// The order of the tests is the rule: with RunPatchInCell and SingleRow both on, the patch goes
// into a cell and no row is imported. WholePatch is switched on only after ImportSingleRow
// returns, and the other two branches leave it alone.
void PatchControls::LoadPatchBtnClick()
{
    PatchState& patch = m_engine.State.Patch;
    if (patch.RunPatchInCell()) {
        m_engine.PatchInCell.ChoosePatchForCell();
    } else if (patch.SingleRow()) {
        m_engine.PatchLoader.ImportSingleRow(m_engine.Grid.Cursor().Row);
        patch.WholePatch = true;
    } else {
        m_engine.PatchLoader.ChoosePatchToLoad();
    }
}

// Returns a new handler that holds its own copy of the command, so a temporary lambda may be
// passed. The grid is focused after the command returns, and so after a modal dialog run inside it
// has closed; a command that should leave the keyboard in another control must not be wrapped.
Handler PatchControls::ThenGrid(const Handler& command)
{
    return [this, command] {
        command();
        m_frame.FocusGrid();
    };
}

} // namespace kv
