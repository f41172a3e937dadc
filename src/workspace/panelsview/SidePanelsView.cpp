/*
 * Builds the contents of five side panels and the menu items that repeat their commands, and ties
 * both to the engine's objects. The constructor makes the panels, places them in the frame's
 * stack, then adds the background clicks and the menus. State reaches the widgets through Watch
 * callbacks, while clicks and keys go the other way as calls on the pool, the lists, the saver and
 * the spare slot, often followed by handing the keyboard back to the grid. Some controls are
 * looked up by object name only when a command runs, so those names must stay the same where they
 * are made and where they are sought.
 */
#include "workspace/panelsview/SidePanelsView.h"

#include "app/engine/Engine.h"
#include "platform/files/Paths.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MenuBuilder.h"
#include "workspace/frame/MainFrame.h"
#include "workspace/grid/CellNames.h"
#include "workspace/processes/ShortNames.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyle>

#include <map>
#include <utility>

namespace kv {

namespace {

// One button described as data, so that a panel can list its buttons in a table. The texts are
// bare pointers and not copies, so they need storage that outlives the row, as the string literals
// used here have.
struct ButtonSpec {
    const char* Name;
    const char* Caption;
    const char* Hint;
    Handler OnClick;
};

/// The buttons two to a row, so that their captions fit the narrow panel.
QWidget* ButtonGrid(const QList<ButtonSpec>& buttons)
{
    auto* grid = new QWidget;
    auto* layout = new QGridLayout(grid);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    for (int index = 0; index < buttons.size(); ++index) {
        const ButtonSpec& spec = buttons[index];
        // Row and column come from the position in the list: button 5 goes to row 2, column 1. An
        // odd count leaves the last place on the right empty, as with the three buttons of the
        // spare panel, where the third goes to row 1, column 0.
        layout->addWidget(TextButton(spec.Name, spec.Caption, spec.OnClick, spec.Hint), index / 2, index % 2);
    }
    return grid;
}

/// Keys and clicks of a list's combo box: Enter with the list closed and a double click run `onEnter`, Space hands the
/// keyboard to the grid.
class ComboKeys : public QObject {
public:
    // The combo box is made the parent, so the filter lives as long as the combo and nobody else
    // has to keep or delete it.
    ComboKeys(QComboBox* combo, Handler onEnter, Handler toGrid)
        : QObject(combo), m_combo(combo), m_onEnter(std::move(onEnter)), m_toGrid(std::move(toGrid))
    {
        combo->installEventFilter(this);
        // The first press of a double click opens the list, so the second lands on the list or beside it.
        combo->view()->viewport()->installEventFilter(this);
        combo->view()->parentWidget()->installEventFilter(this);
    }

protected:
    // Sees the events of the combo, of its list and of the window around the list. Returning true
    // swallows the event, and returning false lets the widget handle it as usual, so plain presses
    // still open the list and pick from it.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        // Only a press on the closed combo starts the clock. A list opened from the keyboard
        // leaves it alone, so a first click in that list stays an ordinary choice.
        if (watched == m_combo && type == QEvent::MouseButtonPress && !m_combo->view()->isVisible())
            m_opened.start();
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
            // A double click that reaches the combo itself has no list row under it, so the entry
            // already shown is the one meant.
            if (watched == m_combo && type == QEvent::MouseButtonDblClick)
                return Chosen(-1);
            // Tells the second half of a double click from a separate choice by time. With an
            // interval of 400 ms, a press in the list 150 ms after the opening press counts as a
            // double click, while one after 600 ms falls through and picks an entry in the normal
            // way.
            if (watched != m_combo && m_opened.isValid() && m_opened.elapsed() < QApplication::doubleClickInterval()) {
                const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
                const bool onEntry = watched == m_combo->view()->viewport();
                // Rows exist only inside the viewport, so a press beside it gives -1. A press on
                // an empty part of the viewport gives -1 too, since indexAt then returns an
                // invalid index, whose row is -1.
                return Chosen(onEntry ? m_combo->view()->indexAt(at).row() : -1);
            }
        }
        if (type != QEvent::KeyPress || watched != m_combo)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        // While the list is open, Enter is not taken over here, so the command does not run on an
        // entry that is merely highlighted.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !m_combo->view()->isVisible()) {
            m_onEnter();
            return true;
        }
        // Swallowed as well as acted on, because a combo box would otherwise open its list on
        // Space.
        if (key == Qt::Key_Space) {
            m_toGrid();
            return true;
        }
        return false;
    }

private:
    /// The entry double-clicked, or -1 for the one shown.
    bool Chosen(int row)
    {
        // Cleared before anything else, so that a third quick press is not taken for another
        // double click.
        m_opened.invalidate();
        m_combo->hidePopup();
        // setCurrentIndex alone does not emit activated, and that signal is what tells the
        // SideList about the choice, so it is emitted by hand. This has to come before m_onEnter,
        // which is given no row. With entry 1 shown and row 3 double-clicked, the combo moves to
        // 3, ShowItem(3) runs, and only then does the command. If the row is already the one
        // shown, there is nothing to pass on.
        if (row >= 0 && row != m_combo->currentIndex()) {
            m_combo->setCurrentIndex(row);
            emit m_combo->activated(row);
        }
        m_onEnter();
        return true;
    }

    QComboBox* m_combo;
    Handler m_onEnter;
    Handler m_toGrid;
    // Time since the press that opened the list. It is invalid until the first such press and
    // again once a double click has been taken, and the elapsed time is looked at only when it is
    // valid.
    QElapsedTimer m_opened;
};

/// The visible half of a list: its names, and the folder of the entry shown when the entries are paths.
QWidget* ListBox(SideList& list, const QString& comboName, const QString& hint, const QString& folderName,
                 const Handler& onChoose, const Handler& toGrid, const Handler& onPick = {})
{
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    auto* combo = new QComboBox;
    Describe(combo, comboName, hint);
    // Together with the size policy below, this bases the width on 12 characters instead of on the
    // longest entry, so a long path cannot widen the panel.
    combo->setMinimumContentsLength(12);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    layout->addWidget(combo);
    // Stays null for a list whose entries are not paths, such as the process list, so the callback
    // that fills it has to check first.
    ElidedLabel* folder = nullptr;
    if (!folderName.isEmpty()) {
        folder = new ElidedLabel({}, Qt::ElideMiddle);
        Describe(folder, folderName, "Folder of the entry shown");
        SetLook(folder, Look::Muted);
        layout->addWidget(folder);
    }

    // Refills the combo when the list's contents change. The list is captured by reference here
    // and in the handlers below, so it must outlive this widget.
    list.Revision.Watch(combo, [combo, &list](int) {
        // Clearing and filling move the combo's index by themselves, to -1 and then to 0 if there
        // are entries. The blocker keeps these steps from being signalled as changes, and the last
        // line puts back the index that the list really shows.
        const QSignalBlocker quiet(combo);
        combo->clear();
        combo->addItems(list.Names());
        combo->setCurrentIndex(list.Shown());
    });
    // Handles a change of the shown entry alone, without refilling. An index of -1 leaves the
    // combo with no entry selected and puts the placeholder in the folder label.
    list.Shown.Watch(combo, [combo, folder, &list](int index) {
        const QSignalBlocker quiet(combo);
        combo->setCurrentIndex(index);
        if (folder)
            folder->setText(index < 0 ? "[folder]" : FolderOf(list.ShownEntry()));
    });
    // The activated signal comes from a user's choice or from ComboKeys, not from setCurrentIndex,
    // so the callbacks above cannot lead back into ShowItem.
    QObject::connect(combo, &QComboBox::activated, combo, [&list, onPick](int index) {
        // Runs before ShowItem, so the hint that onPick writes cannot cover a status set in the
        // course of showing the item.
        if (onPick)
            onPick();
        list.ShowItem(index);
    });
    // The pointer is not kept, since the combo owns the object and deletes it along with itself.
    new ComboKeys(combo, onChoose, toGrid);
    return box;
}

} // namespace

// The frame is the parent and so deletes this object. The handlers made below hold this object and
// references into the engine, so the engine has to stay alive for as long as a button or menu item
// can be used.
SidePanelsView::SidePanelsView(MainFrame& frame, Engine& engine) : QObject(&frame), m_frame(frame), m_engine(engine)
{
    SidePanelStack& panels = frame.SidePanels();
    // The same map serves twice, to fill the stack and to attach the background clicks.
    // AnnounceOnClick looks its panels up with at(), which throws for a missing key, so a panel
    // named there must also be made here.
    const std::map<SidePanel, QWidget*> made{
        {SidePanel::Files, FilesPanel()},     {SidePanel::Processes, ProcessesPanel()},
        {SidePanel::Patches, PatchesPanel()}, {SidePanel::Spare, SparePanel()},
        {SidePanel::Save, SavePanel()},
    };
    for (const auto& [panel, content] : made)
        panels.SetPanel(panel, content);
    AnnounceOnClick(made);
    AddMenuItems();
}

QWidget* SidePanelsView::FilesPanel()
{
    FilePool& pool = m_engine.Pool;
    const Handler toGrid = [this] { m_frame.FocusGrid(); };
    // One handler serves the button, Enter and the double click, so the three ways of loading an
    // entry cannot drift apart.
    const Handler toSource = [this, &pool] {
        pool.ItemToSource();
        m_frame.FocusGrid();
    };
    auto* panel = new QWidget;
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    // The last argument runs when an entry is merely picked, and only writes a hint to the status
    // line. Loading the entry as the source takes Enter, a double click or the To Source button.
    layout->addWidget(ListBox(pool.List, "PoolCombo", "File Pool (file list)", "FolderLbl", toSource, toGrid, [this] {
        m_engine.State.Status.State = "Pool: double-click to select sound as the Source Infile";
    }));
    layout->addWidget(ButtonGrid({
        {"Pool2InfBtn", "To Source", "File to Source (F7)", toSource},
        {"InftoPoolBtn", "Add", "Add File to List (Ctrl+F7) - from patchgrid ", [&pool] { pool.AddSelectedCell(); }},
        {"PoolDelBtn", "Remove", "Remove File from List (Shift+Ctrl+F7)", [&pool] { pool.RemoveShown(); }},
        {"PoolClrBtn", "Clear", "Clear File List", [&pool] { pool.ClearPool(); }},
        {"LoadPoolBtn", "Load List", "Load File List (Ctrl+Alt+F7)", [&pool] { pool.ChoosePoolList(); }},
        {"SavePoolBtn", "Save List", "Save File List (As)...(Shift+Alt+F7)", [&pool] { pool.SavePoolList(); }},
        {"Foldr2PoolBtn", "Folder In", "Folder files --> File List", [&pool] { pool.ImportFolder(); }},
        {"PoolExportBtn", "All to Rows", "File List -->Sources", [&pool] { pool.PoolToSources(); }},
    }));
    layout->addWidget(BoundCheckBox("Add2PoolChk", "Add files", pool.AddFiles,
                                    "Folder files added to list (unchecked: replace files)"));
    return panel;
}

QWidget* SidePanelsView::ProcessesPanel()
{
    ProcessList& processes = m_engine.Processes;
    // The grid takes the keyboard after the process has been started, whether that came from the
    // OK button, Enter or a double click in the list.
    const Handler run = [this, &processes] {
        processes.RunSelectedProcess();
        m_frame.FocusGrid();
    };
    auto* panel = new QWidget;
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(
        ListBox(processes.List, "ProcessCombo", "Process List", {}, run, [this] { m_frame.FocusGrid(); }));
    layout->addWidget(ButtonGrid({
        {"SelectProcessBtn", "OK", "Run selected Process", run},
        {"AddProcessBtn", "Add", "Add Process to List (Ctrl+F8)", [&processes] { processes.AddProcess(); }},
        {"RemoveProcessBtn", "Remove", "Remove process from List (Shift+Ctrl+F8)",
         [&processes] { processes.RemoveProcess(); }},
        {"ClearProcessesBtn", "Clear", "Clear Process List", [&processes] { processes.ClearProcessList(); }},
        {"LoadProcessesBtn", "Load List", "Load Process List (Ctrl+Alt+F8)",
         [&processes] { processes.ChooseProcessList(); }},
        {"SaveProcessesBtn", "Save List", "Save Process List... (Shift+Alt+F8)",
         [&processes] { processes.SaveProcessList(); }},
    }));
    return panel;
}

QWidget* SidePanelsView::PatchesPanel()
{
    PatchList& patches = m_engine.Patches;
    // Here the grid gets the keyboard before the patch runs, the other way round from the file and
    // process panels, so a focus change made during the run is not undone afterwards.
    const Handler run = [this, &patches] {
        m_frame.FocusGrid();
        patches.RunSelectedPatch();
    };
    auto* panel = new QWidget;
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ListBox(
        patches.List, "PatchesCombo", "Patch List", "PatchFolderLbl", run, [this] { m_frame.FocusGrid(); },
        [this] { m_engine.State.Status.State = "Patches: double-click to select load patch"; }));
    layout->addWidget(ButtonGrid({
        {"LoadRunBtn", "Run", "(Re-) Run Patch", run},
        {"PatchesAddBtn", "Add", "Add current patch to Patch List", [&patches] { patches.AddCurrentPatch(); }},
        {"PatchesRemoveBtn", "Remove", "Remove Patch from Patch List", [&patches] { patches.RemoveSelectedPatch(); }},
        {"ClearPatchesListBtn", "Clear", "Clear Patch List", [&patches] { patches.ClearPatchList(); }},
        {"LoadPatchesListBtn", "Load List", "Load Patch List", [&patches] { patches.ChoosePatchList(); }},
        {"SavePatchesListBtn", "Save List", "Save Patch List", [&patches] { patches.SavePatchList(); }},
    }));
    layout->addWidget(BoundCheckBox("PatchListInCellChk", "Run Patch in Cell", m_engine.State.Patch.RunPatchInCell,
                                    "Run Patch within single cell (Shift+Ctrl+F4)"));
    return panel;
}

QWidget* SidePanelsView::SparePanel()
{
    SpareSlot& spare = m_engine.Spare;
    PanelState& panels = m_engine.State.Panels;
    auto* panel = new QWidget;
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* folder = new ElidedLabel({}, Qt::ElideMiddle);
    Describe(folder, "File2DirLbl", "Folder of the spare file");
    SetLook(folder, Look::Muted);
    auto* name = new ElidedLabel;
    Describe(name, "File2Lbl", "The spare file");
    // Both labels are cut from the one stored path, so they change together. An empty path, as
    // ClearSpareFile leaves it, brings back the two placeholders.
    panels.SpareFile.Watch(panel, [folder, name](const QString& file) {
        folder->setText(file.isEmpty() ? "[folder]" : FolderOf(file));
        name->setText(file.isEmpty() ? "File:" : FileNameOnly(file));
    });
    QCheckBox* use =
        BoundCheckBox("File2Chk", "Use Spare File", panels.UseSpareFile, "Select Spare File (text files only)");
    // The clicked signal comes from the user's clicks and not from setChecked, so a tick changed
    // in code, as by ClearSpareFile, does not run this handler. ApplySpareFileCheck takes no
    // argument and reads the tick from the state, so the bound state has to hold the new value by
    // now; Qt helps by emitting toggled before clicked.
    connect(use, &QCheckBox::clicked, this, [this, &spare] {
        spare.ApplySpareFileCheck();
        m_frame.FocusGrid();
    });
    layout->addWidget(use);
    layout->addWidget(name);
    layout->addWidget(folder);
    layout->addWidget(ButtonGrid({
        {"CurrToFile2Btn", "From Cell", "Current file (.brk/.pch/.env) to Spare File",
         [&spare] { spare.CurrentToSpareFile(); }},
        {"File2ToSrceBtn", "To Source", "Spare File to Source (.pch/.env only)",
         [&spare] { spare.SpareFileToSource(); }},
        {"File2ClrBtn", "Clear", "Clear Spare File", [&spare] { spare.ClearSpareFile(); }},
    }));
    return panel;
}

QWidget* SidePanelsView::SavePanel()
{
    FileSaver& saver = m_engine.Saver;
    PanelState& panels = m_engine.State.Panels;
    auto* panel = new QWidget;
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);

    // The folder is shortened in its middle, so that both where it starts and its own name show.
    auto* folder = new ElidedLabel({}, Qt::ElideMiddle);
    Describe(folder, "OutfileLbl", "The save folder");
    SetLook(folder, Look::Muted);
    panels.SaveFolder.Watch(folder, [folder](const QString& path) {
        folder->setText(path.isEmpty() ? "[folder]" : path);
        // The tooltip carries the whole path, since the label may have its middle cut out.
        folder->setToolTip(path);
    });
    auto* nameRow = new QWidget;
    auto* nameLayout = new QHBoxLayout(nameRow);
    nameLayout->setContentsMargins(0, 0, 0, 0);
    nameLayout->addWidget(BoundEdit("SaveEdit", "Name of the saved file, without its extension", panels.SaveName), 1);
    auto* extension = new QComboBox;
    Describe(extension, "ExtnBox", "Extension of the saved file");
    // The items go in before the change signal is connected. Adding the first one makes .wav
    // current, and with the connection already there that would overwrite the extension held in
    // the state.
    extension->addItems({".wav", ".aif", ".ana", ".frq", ".trn", ".for", ".evl", ".brk", ".txt", ".mix"});
    // State and combo follow each other from here on. It does not go round in circles, because
    // setting the text that is already current changes nothing and so emits no signal. A text that
    // is not among the items leaves the combo as it was.
    panels.SaveExtension.Watch(extension, [extension](const QString& text) { extension->setCurrentText(text); });
    connect(extension, &QComboBox::currentTextChanged, this,
            [&panels](const QString& text) { panels.SaveExtension = text; });
    nameLayout->addWidget(extension);

    layout->addWidget(folder);
    layout->addWidget(nameRow);
    layout->addWidget(ButtonGrid({
        {"SaveBtn", "Save", "Save to the folder and name shown",
         [this, &saver] {
             saver.SaveCurrentFile();
             m_frame.FocusGrid();
         }},
        {"SaveAsBtn", "Save As...", "Save selected cell / spare file as...(Ctrl+A)",
         [this, &saver] {
             saver.SaveFileAs();
             m_frame.FocusGrid();
         }},
        {"FoldrBtn", "Folder...", "Select Save Folder",
         [this, &saver] {
             saver.ChooseFolder();
             m_frame.FocusGrid();
         }},
        {"Save2InfBtn", "To Source", "Saved File --> New Source", [&saver] { saver.SavedFileToSource(); }},
        {"Save2PoolBtn", "To File List", "Saved File -->File List (File Pool)",
         [this] {
             // Name and extension are read at the time of the click, not when the panel is built.
             // The extensions in the box carry their own dot, so the two are simply joined: "mix1"
             // and ".wav" give "mix1.wav". The folder is not part of what is passed.
             const PanelState& shown = m_engine.State.Panels;
             m_engine.Pool.AddSavedFile(shown.SaveName() + shown.SaveExtension());
         }},
    }));
    return panel;
}

void SidePanelsView::AnnounceOnClick(const std::map<SidePanel, QWidget*>& panels)
{
    // What a click on a panel's background does. Name becomes the panel's object name,
    // Announcement is spoken, and Focus names the control that then gets the keyboard, with null
    // leaving the focus where it was.
    struct Spoken {
        SidePanel Panel;
        const char* Name;
        const char* Announcement;
        const char* Focus;
    };
    for (const Spoken& spoken : {Spoken{SidePanel::Save, "SavePnl", "Save", "SaveEdit"},
                                 Spoken{SidePanel::Spare, "File2Pnl", "Spare File", nullptr},
                                 Spoken{SidePanel::Files, "PoolPnl", "Pool", "PoolCombo"},
                                 Spoken{SidePanel::Processes, "ProcessPnl", "Process Panel", "ProcessCombo"},
                                 Spoken{SidePanel::Patches, "PatchesPnl", "Patches Panel", "PatchesCombo"}}) {
        QWidget* panel = panels.at(spoken.Panel);
        panel->setObjectName(spoken.Name);
        // The row is captured by value, since the table exists only while the loop runs and the
        // click comes much later.
        OnBackgroundClick(panel, [this, spoken] {
            m_engine.State.Speech.SpeakText(spoken.Announcement);
            // Looked up at the click and not stored, so a control that does not exist under this
            // name simply gets no focus.
            if (auto* control = spoken.Focus ? m_frame.findChild<QWidget*>(spoken.Focus) : nullptr)
                control->setFocus();
            // The patch folder is shown muted until the user turns to the list.
            auto* folder = m_frame.findChild<QLabel*>("PatchFolderLbl");
            // Setting an invalid QVariant removes a dynamic property, so this happens at the first
            // click on the patches panel and later clicks find nothing to remove. A style sheet
            // does not notice a changed property by itself, so the label is unpolished and
            // polished again to make its new look appear.
            if (spoken.Panel == SidePanel::Patches && folder && folder->property("look").isValid()) {
                folder->setProperty("look", QVariant());
                folder->style()->unpolish(folder);
                folder->style()->polish(folder);
            }
        });
    }
}

void SidePanelsView::AddMenuItems()
{
    // The handlers below capture these references and run long after this function has returned.
    // That works because they refer to members of the engine and not to locals.
    FilePool& pool = m_engine.Pool;
    PatchList& patches = m_engine.Patches;
    ProcessList& processes = m_engine.Processes;
    SpareSlot& spare = m_engine.Spare;
    FileSaver& saver = m_engine.Saver;
    // Wraps a command so that the grid gets the keyboard once it is done. The command is copied
    // into the result, because the argument is gone by the time the menu item is used. Items that
    // put the focus somewhere themselves must not be wrapped.
    const auto then = [this](const Handler& command) {
        return [this, command] {
            command();
            m_frame.FocusGrid();
        };
    };

    const MenuBuilder save = m_frame.Menus().Section(MenuSection::FileOpen);
    save.Item("Save1", "&Save (Sound)File", {}, then([&saver] { saver.SaveCurrentFile(); }));
    save.Item("Save2", "Save File &As...", "Ctrl+A", then([&saver] { saver.SaveFileAs(); }));

    const MenuBuilder openers = m_frame.Menus().Section(MenuSection::FilePanels);
    openers.Item("SavePanel1", "Open &SAVE Panel", "Shift+Alt+S",
                 [this] { OpenPanel(SidePanel::Save, "Save", "SaveEdit"); });
    openers.Item("SparePanel1", "&Open SPARE FILE Panel", "Shift+Alt+O", [this] {
        // Opening the panel from the menu also sets the tick, whatever it was before. No control
        // is named for focus, so the keyboard stays where it is.
        m_engine.State.Panels.UseSpareFile = true;
        OpenPanel(SidePanel::Spare, "Spare File", {});
    });
    openers.Item("FilesPanel1", "Open &FILES Panel", "Shift+Alt+F",
                 [this] { OpenPanel(SidePanel::Files, "Pool", "PoolCombo"); });
    openers.Item("ProcessesPanel1", "Open P&ROCESSES Panel", "Shift+Alt+R",
                 [this] { OpenPanel(SidePanel::Processes, "Process Panel", "ProcessCombo"); });
    openers.Item("PatchesPanel1", "Open P&ATCHES Panel", "Shift+Alt+A",
                 [this] { OpenPanel(SidePanel::Patches, "Patches Panel", "PatchesCombo"); });

    openers.Item("InputsPanel1", "&INPUT 2,3,... Panel", "Shift+Alt+I", [this] {
        // Only while further inputs are being chosen; otherwise the key says nothing at all.
        if (!m_engine.State.Panels.InputsShowing())
            return;
        m_engine.State.Speech.SpeakText("Infile2");
        // A missing or hidden list gets no focus, though the announcement has been spoken by then.
        if (auto* list = m_frame.findChild<QWidget*>("Inf2Combo"); list && list->isVisible())
            list->setFocus();
    });

    const MenuBuilder inputs = m_frame.Menus().SharedSubmenu(MenuSection::FilePanels, "&ADD INPUT");
    // Makes a handler that presses a panel button by name, so the menu item does just what the
    // button does, and a disabled button stays without effect. Nothing happens unless the input
    // list is visible, which keeps these items from acting on a panel the user cannot see.
    const auto inputsButton = [this](const char* button) {
        return [this, button] {
            auto* list = m_frame.findChild<QWidget*>("Inf2Combo");
            if (!list || !list->isVisible())
                return;
            if (auto* target = m_frame.findChild<QAbstractButton*>(button))
                target->click();
        };
    };
    inputs.Item("Inf2Clear1", "&0 Clear Input List", {}, inputsButton("Inf2ClrBtn"));
    inputs.Item("Inf2Load1", "&1 Load Input List", {}, inputsButton("LoadInf2Btn"));
    inputs.Item("Inf2FromPool1", "&2 File List item to Input List", {}, inputsButton("PoolToInf2Btn"));
    inputs.Item("Inf2FromSpare1", "&3 Spare File to Input List", {}, inputsButton("File2ToInf2Btn"));
    inputs.Item("Inf2Remove1", "&4 Remove Input List item", {}, inputsButton("Inf2DelBtn"));

    const MenuBuilder saving = m_frame.Menus().SharedSubmenu(MenuSection::FilePanels, "SAVE FILE");
    saving.Item("SaveFolder1", "&1 Choose Folder", {}, then([&saver] { saver.ChooseFolder(); }));
    // Left unwrapped on purpose of the focus: the wrapper would take the keyboard from the edit
    // box as soon as OpenPanel had put it there. The extension item below is the same.
    saving.Item("SaveName1", "&2 Name (focus Edit box)", {},
                [this] { OpenPanel(SidePanel::Save, "Save, Edit Name", "SaveEdit"); });
    saving.Item("SaveExtension1", "&3 Extension (focus Edit box)", {},
                [this] { OpenPanel(SidePanel::Save, "Save, Extension Combo", "ExtnBox"); });
    saving.Item("SaveToSource1", "&4 Copy to Source", {}, [&saver] { saver.SavedFileToSource(); });
    saving.Item("SaveToPool1", "&5 Copy to File List", {}, [this] {
        const PanelState& shown = m_engine.State.Panels;
        m_engine.Pool.AddSavedFile(shown.SaveName() + shown.SaveExtension());
    });

    const MenuBuilder spareFile = m_frame.Menus().SharedSubmenu(MenuSection::FilePanels, "SPARE FILE");
    spareFile.Item("SpareClear1", "&0 Clear Spare File", {}, [&spare] { spare.ClearSpareFile(); });
    // ToggleSpareFile returns at once unless the spare panel is the one showing, so elsewhere this
    // key only moves the keyboard to the grid.
    spareFile.Item("SpareCheck1", "&1 Spare File checkbox", "Ctrl+F2", then([&spare] { spare.ToggleSpareFile(); }));
    spareFile.Item("SpareImport1", "&2 Import Current Cell (textfile)", {}, [&spare] { spare.CurrentToSpareFile(); });

    const MenuBuilder files = m_frame.Menus().SharedSubmenu(MenuSection::FilePanels, "FILES Panel");
    files.Item("PoolClear1", "&0 Clear File List (File Pool)", {}, [&pool] { pool.ClearPool(); });
    files.Item("Pool2Inf1", "&1 File List item to Source", "F7", then([this, &pool] {
                   // While further inputs are being chosen, the pool's entry becomes one of them.
                   auto* toInputs = m_frame.findChild<QAbstractButton*>("PoolToInf2Btn");
                   // Both conditions are needed: if the button cannot be found, the entry goes to
                   // the source even while inputs are showing.
                   if (m_engine.State.Panels.InputsShowing() && toInputs)
                       toInputs->click();
                   else
                       pool.ItemToSource();
               }));
    files.Item("InftoPool1", "&2 Source/saved File to List", "Ctrl+F7", [&pool] { pool.AddSelectedCell(); });
    files.Item("PoolDel1", "&3 Remove File from list", "Ctrl+Shift+F7", [&pool] { pool.RemoveShown(); });
    files.Item("LoadPool1", "&4 Load File List...", "Ctrl+Alt+F7", [&pool] { pool.ChoosePoolList(); });
    files.Item("SavePool1", "&5 Save File List...", "Shift+Alt+F7", [&pool] { pool.SavePoolList(); });
    files.Item("DirToPool1", "&6 Import Files from folder", {}, [&pool] { pool.ImportFolder(); });
    files.Item("PoolExport1", "&7 File List to Sources", {}, then([&pool] { pool.PoolToSources(); }));

    const MenuBuilder patchList = m_frame.Menus().SharedSubmenu(MenuSection::FilePanels, "PATCHES Panel");
    patchList.Item("PatchesListClear1", "&0 Clear Patch List", {}, [&patches] { patches.ClearPatchList(); });
    patchList.Item("PatchesAdd1", "&1 Add Patch to List", {}, [&patches] { patches.AddCurrentPatch(); });
    patchList.Item("PatchesRemove1", "&2 Remove Patch from List", {}, [&patches] { patches.RemoveSelectedPatch(); });
    patchList.Item("PatchesListLoad1", "&4 Load Patch List", {}, [&patches] { patches.ChoosePatchList(); });
    patchList.Item("PatchesListSave1", "&5 Save Patch List", {}, [&patches] { patches.SavePatchList(); });
    patchList.Item("PatchRun1", "&6 Load+Run selected Patch", {}, then([&patches] { patches.RunSelectedPatch(); }));

    const MenuBuilder processList = m_frame.Menus().SharedSubmenu(MenuSection::FilePanels, "PROCESSES Panel");
    processList.Item("ProcessListClear1", "&0 Clear Process List", {}, [&processes] { processes.ClearProcessList(); });
    processList.Item("ProcessToList1", "&1 Add Process to List", "Ctrl+F8", [&processes] { processes.AddProcess(); });
    processList.Item("ProcessRemove1", "&2 Remove Process from List", "Shift+Ctrl+F8",
                     [&processes] { processes.RemoveProcess(); });
    processList.Item("LoadProcessList1", "&4 Load Process List...", "Ctrl+Alt+F8",
                     [&processes] { processes.ChooseProcessList(); });
    processList.Item("SaveProcessList1", "&5 Save Process List", "Shift+Alt+F8",
                     [&processes] { processes.SaveProcessList(); });
    processList.Item("SelectProcess1", "&6 Run selected Process", {},
                     then([&processes] { processes.RunSelectedProcess(); }));

    AddKeyboardControls();
    AddRecentFiles();
}

// Makes a fixed set of menu items once and afterwards only relabels, shows or hides them, so their
// places in the menu never shift as the list changes.
void SidePanelsView::AddRecentFiles()
{
    RecentFiles& recent = m_engine.Recent;
    const MenuBuilder menu = m_frame.Menus().Section(MenuSection::FileRecent);
    QList<QAction*> items;
    for (int position = 1; position <= kMaxRecentFiles; ++position) {
        // Each item remembers its place and not a path, and asks for the file when it is chosen,
        // so it opens what stands there at that moment. Places count from 1 here, while the
        // entries read below count from 0.
        items << menu.Item("Recent" + QString::number(position), {}, {}, [this, &recent, position] {
            // An empty answer means there is nothing to load; the grid still gets the keyboard.
            if (const QString file = recent.TakeRecent(position); !file.isEmpty())
                m_engine.Loader.LoadFile(LoadKind::RowSource, file);
            m_frame.FocusGrid();
        });
    }
    // The items are captured as a copy of the list of pointers, since the local list ends with
    // this function.
    recent.Revision.Watch(this, [items, &recent](int) {
        for (int index = 0; index < items.size(); ++index) {
            // value() gives an empty string past the end instead of failing, so a short list needs
            // no check of its own: with three entries, the items from the fourth on get an empty
            // path and are hidden.
            const QString path = recent.Entries().value(index);
            // "&1:" to "1&0:", so that each has a key of its own.
            const QString number = index < 9 ? "&" + QString::number(index + 1) : QString("1&0");
            // In a menu text a single ampersand marks the access key, so those in the path are
            // doubled: "R&D.wav" becomes "R&&D.wav" and is shown as it is spelled. The work is
            // done on a copy because replace changes the string it is called on.
            items[index]->setText(number + ":  " + QString(path).replace('&', "&&"));
            items[index]->setVisible(!path.isEmpty());
        }
    });
    // The lists' own files, in a submenu of their own so that the File menu fits a small screen.
    const MenuBuilder lists = menu.Submenu("Recents and &Favourites");
    lists.Item("LoadRecents1", "Load Recents List...", {}, [&recent] { recent.ChooseRecentList(); });
    lists.Item("SaveRecent1", "Save Recents List As...", {}, [&recent] { recent.SaveRecentListAs(); });

    FavouritePrograms& favourites = m_engine.FavouriteFiles;
    lists.Item("SelExtPrg1", "Select Favourite Program...", "Ctrl+Alt+F10",
               [&favourites] { favourites.ChooseFavourite(); });
    lists.Item("LoadFav1", "Load Fa&vourites File...", "Ctrl+Alt+F11",
               [&favourites] { favourites.ChooseFavouritesFile(); });
    lists.Item("SaveFav1", "Save Favourites File", "Shift+Alt+F11", [&favourites] { favourites.SaveFavouritesAs(); });
}

// The shared way to open a panel from the menu. The panel is switched first and the focus moved
// last, because a control on a hidden panel cannot take the keyboard straight away. An empty or
// unknown control name leaves the focus alone.
void SidePanelsView::OpenPanel(SidePanel panel, const QString& announcement, const QString& focus)
{
    m_engine.State.Panels.Showing = panel;
    m_engine.State.Speech.SpeakText(announcement);
    if (auto* control = focus.isEmpty() ? nullptr : m_frame.findChild<QWidget*>(focus))
        control->setFocus();
}

void SidePanelsView::AddKeyboardControls()
{
    const MenuBuilder patch = m_frame.Menus().Section(MenuSection::PatchKeyboard);
    patch.Item("FocusGrid1", "FOCUS on Patch &Grid", "Ctrl+G", [this] {
        m_engine.State.Speech.SpeakText("Patch Grid");
        m_frame.FocusGrid();
    });
    const MenuBuilder controls = patch.Submenu("KEYBOARD CONTROLS");
    const MenuBuilder columns = controls.Submenu("COLUMNS");
    columns.Item("PlaySrce", "Source (&`)", "Ctrl+`", [this] { JumpToColumn(0); });
    // The remainder maps ten columns to the ten digit keys: column 3 gets Ctrl+3, and column 10
    // gets Ctrl+0, since 10 % 10 is 0. The caption has the same split, so that the access key of
    // the tenth is 0 and does not clash with that of the first.
    for (int column = 1; column <= 10; ++column)
        columns.Item("Col" + QString::number(column), column < 10 ? "Cell &" + QString::number(column) : "Cell 1&0",
                     "Ctrl+" + QString::number(column % 10), [this, column] { JumpToColumn(column); });
    const MenuBuilder rows = controls.Submenu("ROWS");
    // Rows use the same digits with Shift added, so row 10 is on Ctrl+Shift+0. All ten items are
    // made whatever the size of the grid, and JumpToRow turns down the rows that are not there.
    for (int row = 1; row <= 10; ++row)
        rows.Item("Row" + RowLetter(row), "Row " + RowLetter(row), "Ctrl+Shift+" + QString::number(row % 10),
                  [this, row] { JumpToRow(row); });
}

// Column 0 is the source and the others are cells. The jump happens only if there is something to
// land on; otherwise the user hears why or, for a cell without a process number, nothing.
void SidePanelsView::JumpToColumn(int column)
{
    const GridModel& grid = m_engine.Grid;
    const CellPos target{grid.Cursor().Row, column};
    // Contains is asked first, so CellOccupied is not called for a position outside the grid.
    if (!grid.Contains(target) || !grid.CellOccupied(target))
        return m_engine.State.Speech.SpeakText(column == 0 ? "No Source" : "Empty");
    const std::optional<int> process = grid.Cell({grid.Selected().Row, column}).ProcessNo();
    if (!process)
        return;
    // Spoken before the selection moves. For column 3 the text is "Cell 3 " followed by the short
    // name of its process, while the source is announced by that word alone.
    m_engine.State.Speech.SpeakText(column == 0 ? QString("Source")
                                                : "Cell " + QString::number(column) + " " +
                                                      ProcessShortName(m_engine.State.Folders.BatDir, *process));
    m_engine.Navigator.SelectGridCell({grid.Selected().Row, column});
}

// Moves to another row and keeps the selected column. An empty row is announced and not entered,
// so the selection stays where it was.
void SidePanelsView::JumpToRow(int row)
{
    const GridModel& grid = m_engine.Grid;
    // Rows count from 1, so the last valid one equals the row count. In a grid of six rows, the
    // key for row 8 does nothing and says nothing.
    if (row > grid.RowCount())
        return;
    if (!grid.RowOccupied(row))
        return m_engine.State.Speech.SpeakText("Row " + QString::number(row) + " empty");
    m_engine.State.Speech.SpeakText("Row " + QString::number(row));
    m_engine.Navigator.SelectGridCell({row, grid.Selected().Col});
}

} // namespace kv
