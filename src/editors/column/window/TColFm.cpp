/*
 * Puts the window of the data editor together and passes its menus, buttons, keys and dropped
 * files on to the editor. The editor opens the window through its Operate callback, which runs
 * ShowModal. A run takes the entries from the operation panel and hands them to DataEditor::Run.
 * There are two ways of closing: reject tells the editor to exit first, while Cancel and Run+Exit
 * do their own work and then call accept. The optional reset follows once the window has closed,
 * whichever way was taken.
 */
#include "editors/column/window/TColFm.h"

#include "editors/column/window/FilePanels.h"
#include "editors/column/window/OperationPanel.h"
#include "platform/ui/DesktopDialogs.h"
#include "platform/ui/MenuBuilder.h"
#include "platform/ui/ShortcutTable.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QKeyEvent>
#include <QMenuBar>

namespace kv {
namespace {

// One row serves twice: its picture marks the operations of that type in the menus, and its
// caption and text make up an entry under PROCESS TYPES.
struct TypeHelp {
    OperationType Type;
    Glyph Picture;
    const char* Caption;
    const char* Text;
};

constexpr TypeHelp kTypes[] = {
    {OperationType::Convert, glyph::Right, "Convert values",
     "CONVERT VALUES\nConvert single column values into another form.\nOutfile is generally same length."},
    {OperationType::Sort,
     {"M4 6 H10 M4 12 H15 M4 18 H20"},
     "Sort values",
     "SORT VALUES\nSort or permutate single column of values.\nOutfile is variable length."},
    {OperationType::Eliminate, glyph::Close, "Eliminate values",
     "ELIMINATE VALUES\nEliminate certain values from single column\nOutfile is generally shorter length."},
    {OperationType::Generate, glyph::Add, "Generate data",
     "GENERATE VALUES\nGenerate column of values.\nTypically requires start and end values only."},
    {OperationType::Info, glyph::Info, "Information functions",
     "INFORMATION FUNCTIONS\nFunctions which gather information from column values."},
    {OperationType::Table, glyph::Grid, "Table processing",
     "TABLE PROCESSING\nFunctions which sort multi-column files."},
};

// A type without a row in kTypes gets an empty icon.
QIcon IconOf(OperationType type)
{
    const auto* help = std::ranges::find(kTypes, type, &TypeHelp::Type);
    return help == std::end(kTypes) ? QIcon() : DrawnIcon(help->Picture);
}

// The caption is compared with its ampersand, so Ma&th and &Math would become two menus.
QMenu* MenuCalled(QMenuBar* bar, const QString& caption)
{
    for (const QAction* action : bar->actions()) {
        if (action->text() == caption)
            return action->menu();
    }
    return bar->addMenu(caption);
}

} // namespace

TColFm::TColFm(DataEditor& editor, HelpDocuments& help, Dialogs& dialogs)
    : m_editor(editor), m_help(help), m_dialogs(dialogs), m_operations(new OperationPanel(editor, m_status))
{
    setObjectName("ColFm");
    auto* bar = new QMenuBar;
    // The menus are filled before LayOut creates the buttons, so their actions may look for a
    // button when triggered but not while being built.
    AddFileMenu(bar);
    AddOperationMenus(bar);
    AddHelpMenu(bar);
    LayOut(bar);
    new ShortcutTable(this, {bar});

    // The callback holds this window, so the window must exist for as long as the editor may call
    // Operate.
    editor.Operate = [this] { ShowModal(); };
    editor.Group.Watch(this, [this](int) {
        setWindowTitle(QString("DATA EDITOR: ") + (m_editor.CurrentGroup() ? m_editor.CurrentGroup()->Title : ""));
    });
    AcceptDroppedFiles(this, [this](const QString& path) {
        // Stricter than DataFiles::MayLoad, which asks about an unknown extension: here a .dat
        // file is turned down with a note.
        if (IsDataFileType(path))
            m_editor.OpenFile(path);
        else
            m_dialogs.Note("Data Editor does not support this file type.");
    });
    ResizeWithinScreen(this, {820, 620});
}

// Qt also calls this for Escape and for the window's close button, so the editor hears of those
// exits as well.
void TColFm::reject()
{
    m_editor.Exit();
    QDialog::reject();
}

void TColFm::keyPressEvent(QKeyEvent* event)
{
    // Enter runs the process and leaves the window open, in place of QDialog's search for a
    // default button. The memo uses up its own Enter for a new line, so that does not arrive here.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        RunBtnClick();
    else
        QDialog::keyPressEvent(event);
}

void TColFm::ShowModal()
{
    PlaceWindow(this, AskingWindow());
    // Blocks until accept or reject, so the reset below covers Cancel, EXIT and Run+Exit alike.
    exec();
    if (m_resetOnExit())
        m_editor.ResetPage();
}

void TColFm::LayOut(QMenuBar* menuBar)
{
    auto* chaining = new QHBoxLayout;
    chaining->addWidget(MakeActiveColumnPanel(m_editor));
    chaining->addWidget(MakeNewInfilePanel(m_editor));
    auto* files = new QVBoxLayout;
    // The stretch gives spare height to the text display rather than to the panels below it.
    files->addWidget(MakeDataDisplay(m_editor), 1);
    files->addWidget(MakeInOutPanel(m_editor));
    files->addLayout(chaining);
    auto* body = new QHBoxLayout;
    body->setSpacing(12);
    body->addWidget(m_operations);
    body->addLayout(files, 1);

    auto* status = new ElidedLabel;
    status->setObjectName("InfoPnl");
    m_status.Watch(status, [status](const QString& text) {
        status->setText(text);
        // The label may cut a long text short; the tooltip has it in full.
        status->setToolTip(text);
    });
    auto* statusLine = new QHBoxLayout;
    statusLine->addWidget(status, 1);
    statusLine->addWidget(TextButton(
        "CDPanel", "CDP: columns", [this] { ShowCdpHelp(); }, "CDP Help"));

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar);
    layout->addLayout(body, 1);
    layout->addLayout(MakeButtons());
    layout->addLayout(statusLine);
}

QLayout* TColFm::MakeButtons()
{
    // Closes with accept, which does not pass through reject, so the editor's Exit is not called.
    // The window closes whatever came of the run.
    const auto runAndExit = [this] {
        RunBtnClick();
        accept();
    };
    // Leaves through accept for the same reason: the editor gets Cancel and no Exit after it.
    const auto cancel = [this] {
        m_editor.Cancel();
        accept();
    };
    QPushButton* run = TextButton(
        "RunBtn", "RUN", [this] { RunBtnClick(); }, "Run Process, but don't exit");
    SetLook(run, Look::Primary);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(TextButton("ModescrBtn", "Operation Description", [this] { m_operations->ShowDescription(); }));
    buttons->addWidget(TextButton("ResetBtn", "Reset", [this] { m_editor.ResetPage(); }));
    buttons->addWidget(BoundCheckBox("ResetChk", "Reset on Exit", m_resetOnExit));
    buttons->addStretch();
    buttons->addWidget(TextButton("CancelBtn", "Cancel", cancel));
    buttons->addWidget(TextButton(
        "ExitBtn", "EXIT", [this] { reject(); }, "Exit page"));
    buttons->addWidget(TextButton("RunExitBtn", "Run+Exit", runAndExit, "Run Process & Exit"));
    buttons->addWidget(run);
    return buttons;
}

void TColFm::AddFileMenu(QMenuBar* bar)
{
    DataFiles& files = m_editor.Files;
    const MenuBuilder menu(bar->addMenu("&File"));
    // The button is looked up by its object name at the moment of use. Renaming OpenBtn in
    // MakeDataDisplay would leave this with a null pointer.
    menu.Item("OpenDataFile1", "&Open Data File...", "Ctrl+O", [this] { findChild<QPushButton*>("OpenBtn")->click(); });
    QAction* further =
        menu.Item("OpenDatafile2", "Open &Infile 2,3,etc", "Ctrl+I", [&files] { files.AddFurtherInput(); });
    // Follows the same condition as the edit for further input files in MakeInOutPanel.
    m_editor.Group.Watch(further, [this, further](int) {
        further->setEnabled(m_editor.CurrentGroup() && m_editor.CurrentGroup()->Input == GroupInput::SeveralFiles);
    });
    menu.Separator();
    menu.Item("SaveData1", "S&ave Data File As...", "Ctrl+A", [&files] { files.SaveAs(); });
    menu.Item("SaveData2", "&Save Data File", "Ctrl+S", [&files] { files.Save(); });
    menu.Separator();
    menu.Item("DataDir1", "Change Infile &Data Folder", "Ctrl+D", [&files] { files.ChooseDataFolder(); });
    menu.Item("OutfDirChange", "Change Outfile &Folder", "Ctrl+F", [&files] { files.ChooseOutFolder(); });
    menu.Separator();
    menu.Item("Exit1", "E&xit", {}, [this] { reject(); });
}

void TColFm::AddOperationMenus(QMenuBar* bar)
{
    const MenuBuilder byNumber(bar->addMenu("&Operation"));
    for (int number = 1; number <= kMaxColumnOperations; ++number) {
        // The string supplies the access key: operation 1 gets 1, 10 gets 0, 11 gets A and 12 gets
        // B. It has twelve characters, so a larger kMaxColumnOperations needs a longer string.
        byNumber.Item("Operation" + QString::number(number), QString("&") + "1234567890AB"[number - 1],
                      "F" + QString::number(number), [this, number] { m_editor.SelectOperation(number); });
    }

    for (const ColumnGroup& group : ColumnGroups()) {
        // Groups that name the same menu share it. One with a submenu gets that; any other is set
        // off by a separator if the menu already has entries.
        MenuBuilder menu(MenuCalled(bar, group.Menu));
        if (*group.Submenu != 0)
            menu = menu.Submenu(group.Submenu);
        else if (!menu.Menu()->isEmpty())
            menu.Separator();
        int number = 0;
        for (const ColumnOperation& operation : group.Operations) {
            ++number;
            // The group's shortcut goes to its first operation. Code and number are captured by
            // value, and ChooseOperation takes both because the operation may belong to another
            // group than the current one.
            menu.Item(QString("Group%1_%2").arg(group.Code).arg(number), operation.MenuItem,
                      number == 1 ? group.Key : "",
                      [this, code = group.Code, number] { m_editor.ChooseOperation(code, number); })
                ->setIcon(IconOf(operation.Type));
        }
    }
    // Added after the loop, so it stands below the entries that the groups put into this menu.
    MenuBuilder(MenuCalled(bar, "Ma&th")).Item("Brkpt2Ratio1", "Breakpoint to Ratio", {}, [this] {
        m_editor.BreakpointToRatio();
    });
}

void TColFm::AddHelpMenu(QMenuBar* bar)
{
    const MenuBuilder menu(bar->addMenu("&Help"));
    menu.Item("CDPHelp1", "&CDP Help", "Alt+F1", [this] { ShowCdpHelp(); });
    menu.Item("KNHelp", "&Kelvarinote Help", "Ctrl+Shift+F1", [this] { m_help.ShowManual(); });
    const MenuBuilder types = menu.Submenu("PROCESS TYPES");
    for (const TypeHelp& type : kTypes) {
        types
            .Item("ProcType" + QString::number(int(type.Type) + 1), type.Caption, {},
                  [this, &type] { m_dialogs.Note(type.Text); })
            ->setIcon(DrawnIcon(type.Picture));
    }
}

// Shared by RUN, Run+Exit and the Enter key. The values are read at this moment, so the last
// entries count.
void TColFm::RunBtnClick()
{
    m_editor.Run(m_operations->Values());
}

void TColFm::ShowCdpHelp()
{
    // The group number selects the help page, so the help follows the group and not the single
    // operation.
    m_help.ShowCdpHelpForProcess(m_editor.Group());
}

} // namespace kv
