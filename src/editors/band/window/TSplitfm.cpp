/*
 * Shows a modal dialog in which bands are collected, and turns them into a command for the caller
 * to run. ShowBandEditor loads the current cell, waits for the dialog and returns the process with
 * the path of the CDP file. Bands go from the fields to BandList, whose watched Lines refill the
 * list widget. OK saves the bands before it accepts, so the path returned belongs to files just
 * written. A chosen outfile folder adds the name of a copy, which AutoOutf proposes and
 * OutfileTaken tests.
 */
#include "editors/band/window/TSplitfm.h"

#include "editors/band/window/BandFields.h"
#include "platform/files/Paths.h"
#include "platform/text/Text.h"
#include "platform/ui/DesktopDialogs.h"
#include "platform/ui/MenuBuilder.h"
#include "platform/ui/ShortcutTable.h"
#include "runengine/calculator/Calculator.h"
#include "workspace/grid/ChannelFiles.h"
#include "workspace/processes/ProcessNumbers.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QShortcut>

namespace kv {
namespace {

const QString kProgram = "hilite band";
const QString kInstruction = "Define frequency band and changes, then click on \"ADD\"";

} // namespace

// The widgets start without a parent and are adopted as the layouts take them in. The state, grid,
// help and dialogs are kept as references and must outlive this window.
TSplitfm::TSplitfm(WorkspaceState& state, const GridModel& grid, ScriptRunner& runner, HelpDocuments& help,
                   Dialogs& dialogs)
    : m_state(state), m_grid(grid), m_help(help), m_dialogs(dialogs), m_bands(dialogs), m_fields(new BandFields),
      m_list(new QListWidget), m_input(new ElidedLabel), m_output(new ElidedLabel({}, Qt::ElideMiddle)),
      m_status(new ElidedLabel)
{
    setObjectName("Splitfm");
    setWindowTitle("FLTBANDS: Split spectrum into bands ");
    auto* body = new QHBoxLayout;
    body->setSpacing(12);
    body->addWidget(m_fields, 2, Qt::AlignTop);
    body->addLayout(MakeList(), 3);

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(MakeMenus());
    layout->addLayout(body, 1);
    layout->addWidget(MakeFilePanel());
    layout->addLayout(MakeButtons(runner));
    layout->addWidget(m_status);
    SetLook(m_status, Look::Muted);
    // Each change of the stereo setting replaces the status text, which matters for the order of
    // steps in ShowInput.
    m_stereo.OnChange(this, [this](bool on) {
        m_status->setText(on ? "STEREO: Analysis files have automatic extensions _C1 and _C2"
                             : "MONO (INPUT and OUTPUT)");
    });
    ResizeWithinScreen(this, {720, 470});
}

BandResult TSplitfm::ShowBandEditor()
{
    ShowInput();
    PlaceWindow(this, AskingWindow());
    BandResult result;
    // A cancelled dialog returns the default result. The path is quoted so that blanks in it do
    // not split the parameter, and KeepCopyAs is empty when no outfile folder was chosen.
    if (exec() == Accepted)
        result = {.ComStr = {.ProcessNo = process::Bands,
                             .Mode = 1,
                             .Program = kProgram,
                             .Params = '"' + m_bands.CdpFile() + '"'},
                  .KeepCopyAs = m_outFile};
    // This has to follow the building of the result: clearing empties DataFile, from which CdpFile
    // is derived. It happens after CANCEL as well as after OK.
    if (m_resetOnExit())
        ClearDlgs();
    return result;
}

QMenuBar* TSplitfm::MakeMenus()
{
    auto* bar = new QMenuBar;
    const MenuBuilder file(bar->addMenu("&File"));
    file.Item("OpenData1", "Open Data File...", "Ctrl+B", [this] { m_bands.Open(); });
    file.Item("SaveData1", "&Save Data File", "Ctrl+S", [this] { m_bands.Save(); });
    file.Item("SaveDataAs1", "Save Data &As...", "Ctrl+A", [this] { m_bands.SaveAs(); });
    file.Item("OutfDir1", "Change Outfile &Folder...", "Ctrl+F", [this] { ChangeFolder(); });
    const MenuBuilder help(bar->addMenu("&Help"));
    help.Item("CDPHelp1", "&CDP Help", "F1", [this] { m_help.ShowCdpHelpForProcess(process::Bands); });
    help.Item("KNHelp1", "Kelvarinote &Help", "Ctrl+F1", [this] { m_help.ShowManual(); });
    new ShortcutTable(this, {bar});
    return bar;
}

QLayout* TSplitfm::MakeList()
{
    m_list->setObjectName("BndList");
    m_list->setAccessibleName("Bands");
    SetLook(m_list, Look::Console);
    // The whole list is filled again at each change, which drops the selection. After an edit,
    // INSERT and DELETE therefore need a new click on a row.
    m_bands.Lines.OnChange(m_list, [this](const QStringList& lines) {
        m_list->clear();
        m_list->addItems(lines);
    });
    // Qt can have a current row that is not selected, for instance when the list merely gets the
    // focus, so currentRow() counts only if something is selected.
    const auto selected = [this] { return m_list->selectedItems().isEmpty() ? -1 : m_list->currentRow(); };
    const auto remove = [this, selected] { m_bands.Delete(selected()); };
    // Limited to the list itself, so that the Delete key still removes text in the edits.
    new QShortcut(QKeySequence::Delete, m_list, remove, Qt::WidgetShortcut);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(TextButton("AddBtn", "ADD BAND", [this] { m_bands.Add(m_fields->Value()); }));
    buttons->addWidget(
        TextButton("InsertBtn", "INSERT", [this, selected] { m_bands.Insert(m_fields->Value(), selected()); }));
    buttons->addWidget(TextButton("DelBtn", "DELETE", remove));
    // The heading has the look of the list so that its captions stand above the columns.
    QLabel* heading = StyledLabel("Low    High   Amp  Amp2 Freq.    S/R", Look::Console);
    heading->setIndent(4);
    auto* column = new QVBoxLayout;
    column->addWidget(heading);
    column->addWidget(m_list);
    column->addLayout(buttons);
    return column;
}

QWidget* TSplitfm::MakeFilePanel()
{
    auto* panel = new QGroupBox("IN/OUT File");
    auto* grid = new QGridLayout(panel);
    grid->addWidget(new QLabel("Infile  (.ana)"), 0, 0);
    grid->addWidget(m_input, 0, 1);
    grid->addWidget(BoundCheckBox("StereoChk", "Process Stereo", m_stereo), 0, 2, 1, 2);
    grid->addWidget(new QLabel("Outfile (.ana) "), 1, 0);
    Describe(m_output, "OutfLbl", "The result goes to the next cell; Change Outfile Folder keeps a copy as well");
    SetLook(m_output, Look::Muted);
    grid->addWidget(m_output, 1, 1, 1, 3);
    grid->addWidget(new QLabel("Data file"), 2, 0);
    // The edit is bound to DataFile, so Save can meet a name that no file has yet.
    grid->addWidget(BoundEdit("DatafEd", "Band data file", m_bands.DataFile), 2, 1, 1, 2);
    grid->addWidget(IconButton("SaveAsBtn", glyph::Save, "Save Datafile As...", [this] { m_bands.SaveAs(); }), 2, 3);
    grid->setColumnStretch(1, 1);
    return panel;
}

QLayout* TSplitfm::MakeButtons(ScriptRunner& runner)
{
    QPushButton* ok = TextButton(
        "OKBtn", "OK", [this] { OKBtnClick(); }, "Run Process");
    SetLook(ok, Look::Primary);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(TextButton(
        "CDPanel", "CDP: " + kProgram, [this] { m_help.ShowCdpHelpForProcess(process::Bands); }, "CDP Help"));
    // The runner is captured by reference and used at each click, so it too must outlive the
    // window.
    buttons->addWidget(
        TextButton("CalcBtn", "Calc.", [this, &runner] { StartCalculator(runner, m_state.Speech, m_dialogs); }));
    buttons->addWidget(BoundCheckBox("ResetChk", "Reset on Exit", m_resetOnExit));
    buttons->addStretch();
    buttons->addWidget(TextButton("ResetBtn", "RESET", [this] { ClearDlgs(); }));
    buttons->addWidget(TextButton("CancelBtn", "CANCEL", [this] { reject(); }));
    buttons->addWidget(ok);
    return buttons;
}

void TSplitfm::ShowInput()
{
    const TCellRec& cell = m_grid.Cell(m_grid.Current());
    // Setting m_stereo can write the mono or stereo text to the status line, so the instruction is
    // put there afterwards.
    m_stereo = cell.ChannelCount() > 1;
    // A length that is not a number is shown as 0.
    m_input->setText(FileNameOnly(cell.OutFile) + "   " + Fixed(ToReal(cell.Length).value_or(0), 3, 5) + " secs");
    m_status->setText(kInstruction);
    AutoOutf();
    // A folder that still exists is kept from one showing to the next; the user's folder serves at
    // first or when the old one has gone.
    if (!FolderExists(m_bands.DataDir))
        m_bands.DataDir = m_state.Folders.UserDir;
    // Never the file of an earlier showing: OK would save over it, and a cell may depend on it.
    m_bands.DataFile = QString();
}

void TSplitfm::ChangeFolder()
{
    m_status->setText("Select new folder for Outfile");
    const QString start = FolderExists(m_outDir) ? m_outDir : m_state.Folders.UserDir;
    // A cancelled choice keeps the earlier folder. AutoOutf joins folder and name without a
    // separator, so the choice passes through AsFolder first.
    if (const QString folder = m_dialogs.SelectFolder({"Select new folder for Outfile", start}); !folder.isEmpty())
        m_outDir = AsFolder(folder);
    AutoOutf();
    m_status->setText(kInstruction);
}

void TSplitfm::AutoOutf()
{
    // An empty name means that no copy is kept, and OutfileTaken never counts it as taken.
    m_outFile.clear();
    if (m_outDir.isEmpty()) {
        m_output->setText("the next cell of the row");
        return;
    }
    // Named after the sound that the row began with, as the user knows it, rather than after its cell.
    const CellPos current = m_grid.Current();
    const QString source = m_grid.Cell(current.Source()).InFile;
    // An empty source, or one whose name begins with "~", gives way to the outfile of the current
    // cell.
    QString stem =
        NamePrefix(source.isEmpty() || FileNameOnly(source).startsWith('~') ? m_grid.Cell(current).OutFile : source);
    // Leading tildes are removed from either name: "~~a" becomes "a", and a lone "~" leaves
    // nothing, so "bands" takes its place.
    while (stem.startsWith('~'))
        stem.remove(0, 1);
    if (stem.isEmpty())
        stem = "bands";
    // Numbers run from 1 to the first free name. With the stem "flute" and flute_1.ana present,
    // the proposal is flute_2.ana. The member is set before each test because OutfileTaken reads
    // it.
    for (int counter = 1;; ++counter) {
        m_outFile = m_outDir + stem + '_' + QString::number(counter) + ".ana";
        if (!OutfileTaken())
            break;
    }
    m_output->setText("the next cell of the row, and a copy as " + m_outFile);
}

// For flute_1.ana the channel file is flute_1_c1.ana, so an earlier stereo result blocks the
// number as well.
bool TSplitfm::OutfileTaken() const
{
    return !m_outFile.isEmpty() &&
           (FileExists(m_outFile) || FileExists(PathWithoutExt(m_outFile) + "_c1" + ExtensionOf(m_outFile)));
}

// The outfile folder and the proposed name are left alone.
void TSplitfm::ClearDlgs()
{
    m_fields->Reset();
    m_bands.Clear();
    m_status->setText(kInstruction);
}

void TSplitfm::OKBtnClick()
{
    // The tests that write nothing come first and Save comes last, as it may open a dialog and
    // write files. Each failure leaves the window open.
    const QString input = m_grid.Cell(m_grid.Current()).OutFile;
    if (input.isEmpty()) {
        m_dialogs.Warn("No Input file!");
    } else if (OutfileTaken()) {
        // A file has come there since the name was proposed; the next OK takes a free one.
        m_dialogs.Warn("Outfile: " + m_outFile + " already exists. Please rename.");
        AutoOutf();
    } else if (m_bands.Lines().isEmpty()) {
        m_dialogs.Note("List is empty.\nPlease click ADD BAND instead");
    } else if (!m_bands.Save()) {
        m_dialogs.Error("No Data File! Do \"Save As..\"");
    } else {
        accept();
    }
}

} // namespace kv
