/*
 * Builds the card that shows a parameter's data file as text and ties its buttons, menu items and
 * input controls to a ParamDatafile, which holds the state. Typing travels from the memo into the
 * watched Text, and changes made elsewhere travel back into the memo with its signals blocked.
 * ShowState derives the titles, file names and button visibility from that state after a change of
 * the text, the shown or modified flag, or the file. Drawing goes to the graph helper, and dropped
 * settings files are passed on by signal.
 */
#include "processform/datapanel/DataPanel.h"

#include "platform/files/Paths.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Theme.h"
#include "processform/page/PageAccess.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QPlainTextEdit>

namespace kv {

DataPanel::DataPanel(Page& page, PageFrame& frame, GraphEditor& editor)
    : m_page(page), m_data(page), m_graphs(page, m_data, editor), m_title(new ElidedLabel),
      m_path(new ElidedLabel({}, Qt::ElideLeft)), m_name(StyledLabel({}, Look::Muted)),
      m_nameCaption(StyledLabel("Data file:", Look::Muted)), m_memo(new QPlainTextEdit)
{
    setObjectName("DataPnl");
    setAccessibleName("Parameter data");
    SetLook(this, Look::Card);
    SetLook(m_title, Look::Heading);
    SetLook(m_path, Look::Muted);
    m_title->setObjectName("MemoLbl");
    m_path->setObjectName("DatafileLbl");
    m_name->setObjectName("CurdataLbl");
    SetUpMemo(frame);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 6, 8, 8);
    column->setSpacing(4);
    column->addWidget(m_title);
    column->addWidget(m_memo, 1);
    column->addWidget(m_path);
    column->addLayout(MakeButtons());
    column->addLayout(MakeFolderRow());
    frame.Add(PagePlace::Data, this, 1);
    AddMenuItems(frame);
    AddInputControls(frame);
    // The target is the whole window and not this panel, which is hidden while no data text is
    // shown.
    AcceptDroppedFiles(frame.window(), [this](const QString& file) { FileDropped(file); });

    // The handler keeps a reference to the frame, so the frame has to live for as long as Shown
    // can change.
    m_data.Shown.Watch(&m_data, [this, &frame](bool shown) {
        frame.DataPanelShown = shown;
        setVisible(shown);
        ShowState();
    });
    m_data.Modified.OnChange(&m_data, [this](bool) { ShowState(); });
    connect(&m_data, &ParamDatafile::FileChanged, this, &DataPanel::ShowState);
}

int DataPanel::CaretLine() const
{
    // Counts from 0. A block ends at a line break, so this is also the index of the caret's line
    // in the text.
    return m_memo->textCursor().blockNumber();
}

void DataPanel::SetUpMemo(PageFrame& frame)
{
    m_memo->setObjectName("EditMemo");
    m_memo->setAccessibleName("Data file text");
    m_memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_memo->setFrameShape(QFrame::NoFrame);
    // The memo's own height hint is ignored, so it takes whatever the column has left; the minimum
    // below keeps five lines or so in view.
    m_memo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    m_memo->setMinimumHeight(5 * fontMetrics().height());
    SetLook(m_memo, Look::Console);
    // Typing sets Text, which brings the handler below into play with a text equal to the memo's.
    // It then skips setPlainText, which would put the caret back at the start and drop the undo
    // history at each keystroke.
    connect(m_memo, &QPlainTextEdit::textChanged, &m_data, [this] { m_data.Text = m_memo->toPlainText(); });
    m_data.Text.OnChange(&m_data, [this](const QString& text) {
        // Without this, setPlainText would emit textChanged and write to Text again while its
        // change is still being handled.
        const QSignalBlocker notByTheUser(m_memo);
        if (text != m_memo->toPlainText())
            m_memo->setPlainText(text);
        ShowState();
    });
    frame.AddEscapeHandler([this] {
        // Escape is claimed only while the memo has the focus; otherwise the handler answers
        // false.
        if (!m_memo->hasFocus())
            return false;
        FocusParamEdit(m_page);
        return true;
    });
}

QLayout* DataPanel::MakeButtons()
{
    m_graph = TextButton(
        "GraphBtn", "Edit", [this] { GraphBtnClick(); }, "Edit data in Graph Editor");
    m_graph->setIcon(DrawnIcon(glyph::Graph));
    m_store = TextButton(
        "StoreDataBtn", "Save Changes", [this] { m_data.StoreDatafileChanges(); },
        "Use this text for the parameter; your own file stays as it is");
    SetLook(m_store, Look::Primary);
    // ShowState hides and shows these two as the text and the parameter change. If they gave up
    // their space, the top row could collapse and the memo above would change height.
    for (QPushButton* button : {m_graph, m_store}) {
        QSizePolicy keepsItsPlace = button->sizePolicy();
        keepsItsPlace.setRetainSizeWhenHidden(true);
        button->setSizePolicy(keepsItsPlace);
    }

    auto* grid = new QGridLayout;
    grid->setSpacing(4);
    grid->addWidget(m_graph, 0, 0);
    grid->addWidget(m_store, 0, 1, 1, 2);
    grid->addWidget(TextButton(
                        "OpenDataBtn", "Open", [this] { m_data.ChooseAndOpen(); }, "Open a data file"),
                    1, 0);
    grid->addWidget(TextButton(
                        "OwriteBtn", "Save", [this] { m_data.SaveOrOverwrite(); }, "Overwrite the data file"),
                    1, 1);
    grid->addWidget(TextButton(
                        "SaveDataAsBtn", "Save As", [this] { m_data.SaveAs(); }, "Save the data under a new name"),
                    1, 2);
    grid->addWidget(
        TextButton(
            "DefaultDataBtn", "Default", [this] { m_data.UseDefaultFile(); }, "Use the parameter's default data file"),
        2, 0);
    grid->addWidget(
        TextButton(
            "ScaleBtn", "Scale", [this] { m_data.ScaleTimes(); }, "Fit the times to the length of the sound"),
        2, 1);
    grid->addWidget(TextButton(
                        "ClearMemoBtn", "Clear", [this] { m_data.SetLines({}); }, "Empty the text"),
                    2, 2);
    return grid;
}

QLayout* DataPanel::MakeFolderRow()
{
    auto* folder = new QComboBox;
    Describe(folder, "SaveGroup1", "Datafile save/open");
    // The order must match DataFolder, because the handler casts the index: 1 becomes Temp and 2
    // becomes Project. Filling comes before connecting, since the first item moves the index from
    // -1 to 0 and would call the handler.
    folder->addItems({"Default Folder", "Temp. Folder", "Project Folder"});
    connect(folder, &QComboBox::currentIndexChanged, this,
            [this](int index) { m_data.DialogFolder = DataFolder(index); });
    auto* row = new QHBoxLayout;
    row->addWidget(folder, 2);
    row->addWidget(
        TextButton(
            "ProjFolderBtn", "Project", [this] { m_data.SelectProjectFolder(); }, "Select the project folder"),
        1);
    return row;
}

void DataPanel::AddMenuItems(const PageFrame& frame)
{
    // Shown is tested when the item is triggered, not when the menu is built. The panel's buttons
    // vanish with it, but menu items and shortcuts remain and would otherwise act on a text that
    // nobody sees.
    const auto whenShown = [this](const Handler& command) {
        return [this, command] {
            if (m_data.Shown())
                command();
        };
    };
    const auto open = whenShown([this] { m_data.ChooseAndOpen(); });
    const auto store = whenShown([this] { m_data.StoreDatafileChanges(); });
    const auto save = whenShown([this] { m_data.SaveOrOverwrite(); });
    const auto saveAs = whenShown([this] { m_data.SaveAs(); });
    // Not wrapped in whenShown: choosing a folder makes sense without a data text on view.
    const auto project = [this] { m_data.SelectProjectFolder(); };

    const MenuBuilder file = frame.Section(PageSection::FileData);
    file.Item("OpenDataFile1", "Open ( &Breakpoint ) Data File...", "Ctrl+B", open);
    file.Item("WriteData1", "&Write Data (Store Changes)", "Ctrl+W", store);
    file.Item("SaveData1", "&Save / Overwrite Data file", "Ctrl+S", save);
    file.Item("SaveDataAs1", "Save Data File &As...", "Ctrl+A", saveAs);
    file.Item("ProjFolder1", "Select &Project Folder", "Ctrl+J", project);
    file.Item("DataFolder1", "Select &Data File (prefix) Folder...", "Ctrl+D",
              [this] { m_data.SelectDatafileFolder(); });

    const MenuBuilder edit = frame.Section(PageSection::EditData);
    edit.Item("OpenDataFile2", "&1  Open Data File", "Ctrl+B", open);
    edit.Item("EnterEditMemo1", "&2  Edit Memo: place cursor  ", "Ctrl+E", [this] {
        // Param 0 means none and is not looked up. Setting Shown comes first because its watcher
        // makes the panel visible, and a hidden memo could not take the focus at once.
        m_data.Shown = m_data.Param() != 0 && m_page.Param(m_data.Param()).TakesFile;
        if (m_data.Shown())
            m_memo->setFocus();
    });
    edit.Item("EditData1", "&3  Graph Edit", "F6", whenShown([this] { GraphBtnClick(); }));
    edit.Item("DefaultData1", "&4  Default Data File", "F7", whenShown([this] { m_data.UseDefaultFile(); }));
    edit.Item("ScaleData1", "&5  Scale Data times", "F8", whenShown([this] { m_data.ScaleTimes(); }));
    edit.Item("WriteData2", "&6  Write Data (Save Changes)", "Ctrl+W", store);
    edit.Item("SaveData2", "&7 Save/Overwrite Data File", "Ctrl+S", save);
    edit.Item("SaveDataAs2", "&8  Save Data File As", "Ctrl+A", saveAs);
    edit.Item("ProjFolder2", "&9 Select Project Folder", "Ctrl+J", project);
    edit.Item("ClearMemo1", "&0  Clear Edit Memo", "Ctrl+Del", whenShown([this] { m_data.SetLines({}); }));
    edit.Item("ExitEditMemo2", "&Exit Edit Memo", "Ctrl+Shift+E", [this] { FocusParamEdit(m_page); });
}

void DataPanel::AddInputControls(PageFrame& frame)
{
    QPushButton* editInput = TextButton(
        "GrBtn0", "Edit", [this] { m_graphs.EditInfileGraph(); }, "Edit Input textfile: .brk or .txt");
    // Among the input's figures the bare name would read as a second input.
    frame.Add(PagePlace::Input, m_nameCaption);
    frame.Add(PagePlace::Input, m_name);
    frame.Add(PagePlace::Input, editInput);
    editInput->hide();
    // The button starts hidden and is decided anew after each layout of the page, when the input
    // may be another one.
    connect(&m_page, &Page::LaidOut, this, [this, editInput] { editInput->setVisible(m_graphs.InfileIsGraphable()); });
}

void DataPanel::ShowState()
{
    const QString& path = m_data.CurrentDatafile();
    const bool exists = m_data.Shown() && FileExists(path);
    // A changed "a.brk" is shown as "*a.brk", while a name that begins with "~" gets no asterisk.
    // The mark also precedes the placeholders, as in "*[none]".
    const QString mark = m_data.Modified() && !FileNameOnly(path).startsWith('~') ? "*" : "";
    const ParamEntry& entry = m_page.Entry(m_data.Param());
    m_title->setText(entry.Name.toUpper() + "  DATA");
    m_path->setText(mark + (exists ? path : "[Datafile]"));
    // The tooltip keeps the full path even when the label shows a placeholder, so a named file
    // that does not exist can still be identified.
    m_path->setToolTip(path);
    m_name->setText(mark + (exists ? FileNameOnly(path) : "[none]"));
    m_name->setToolTip(path);
    // The name and its caption sit in the frame's input area, outside this panel, so hiding the
    // panel does not hide them.
    m_name->setVisible(m_data.Shown());
    m_nameCaption->setVisible(m_data.Shown());
    m_graph->setVisible(entry.Graphable());
    // An empty text is not offered for storing, so the button is hidden after Clear even if the
    // text differs from the file.
    m_store->setVisible(m_data.Modified() && !m_data.Text().isEmpty());
}

void DataPanel::GraphBtnClick()
{
    // Emitted first, so that directly connected slots have finished before the editor opens.
    emit GraphOpening();
    m_graphs.OpenGraphEditor();
}

void DataPanel::FileDropped(const QString& file)
{
    // The extension is compared in lower case, so "A.DAT" counts as settings too. Those files are
    // left to whoever handles the signal; other files become a matter for the data text.
    if (const QString extension = LowerExtensionOf(file); extension == ".dat" || extension == ".prm")
        emit SettingsFileDropped(file);
    else
        m_data.FileDropped(file);
}

} // namespace kv
