/*
 * Runs the modal settings page, which edits its own copy of the caller's PageSettings. Edit copies
 * the values into m_page, ShowSettings puts them into the controls, and GatherSettings takes them
 * back before a check, a save or the reading of a settings file. The sound device goes its own
 * way: its box writes to m_page as soon as its text changes, so code that refills the box must
 * keep the device name aside first. The buttons set m_accepted from the validation, and closing
 * through accept() or reject() settles whether Edit hands m_page back.
 */
#include "workspace/settingsview/TEnvirfm.h"

#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"
#include "platform/text/Text.h"
#include "platform/ui/Controls.h"
#include "workspace/settings/AudioDeviceList.h"
#include "workspace/settings/SettingsFile.h"
#include "workspace/settings/SkinFiles.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QSpinBox>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTabWidget>

namespace kv {
namespace {

const QString kFoldersHint = "Click SELECT to select or create essential folders, as required.";
const QString kPageErrors = "Possible errors on Settings Page.\nPlease re-check Options/Settings before proceeding.\n"
                            "If necessary, Exit page by clicking CANCEL.";
const QString kConfigFilter = "Config. file (*.cfg)|*.cfg";
// Screen width above which ScaleOnce enlarges the page; a screen exactly 1024 wide is left alone.
constexpr int kBaseScreenWidth = 1024;
// ScaleOnce multiplies both sides by this factor: a page of 800 x 600 asks for 1024 x 768.
constexpr double kEnlargement = 1.28;

// One line of the FOLDERS tab. Folder picks the slot in m_folders, while the place in the table
// gives the grid row and the number in the box's object name, so reordering the table renames the
// boxes too.
struct FolderRow {
    PageFolder Folder;
    const char* Name;
    const char* Caption;
    const char* BoxHint;
    const char* ButtonHint;
};

// ShowSettings and GatherSettings go through the slots of m_folders up to kPageFolderCount without
// a null test, so each of those folders needs a row here.
constexpr FolderRow kFolderRows[] = {
    {PageFolder::Temp, "SoundirBtn", " TEMP. OUTFILES",
     "Select/create folder for temporary output [sound]files.   DO NOT LEAVE BLANK!",
     "Select/create folder for temporary output [sound]files.   DO NOT LEAVE BLANK!"},
    {PageFolder::Cdp, "CDPBinBtn", "CDP PROGRAMS", "Select/create CDP Programs Folder.  DO NOT LEAVE BLANK!",
     "Select/create CDP Programs Folder.  DO NOT LEAVE BLANK!"},
    {PageFolder::Project, "KNBatBtn", "PROJECT FOLDER",
     "[OPTIONAL] Select/create Project Folder: used for selecting files for current project.",
     "Select/create current Project Folder (optional)"},
    {PageFolder::User, "UserDirBtn", "USER DATA FILES",
     "Select/create User Folder: where you will keep your own data files.  DO NOT LEAVE BLANK!",
     "Select/create User Folder: where you will keep your data files. DO NOT LEAVE BLANK!"},
    {PageFolder::Help, "CDPHelpBtn", "HELP DOCS",
     "Select/create folder containing CDP HELP files (.HTML).  DO NOT LEAVE BLANK!",
     "Select/create HELP Folder: where you will keep CDP .HTML files. DO NOT LEAVE BLANK!"},
    {PageFolder::Patches, "PatchesSelBtn", "PATCHES  [optional]",
     "Select/create folder for saving Kelvarinote Patches.", "Select/create Kelvarinote PATCHES Folder."},
};

// Tick and the place in the table are independent. "OptChk8" stands eighth but edits tick 11, and
// "OptChk16" stands ninth but edits tick 7. Moving an entry moves its box on the page; changing
// Tick changes which stored option it edits. Each slot of m_ticks needs one entry, because
// ShowSettings and GatherSettings use them without a null test.
struct OptionBox {
    int Tick; ///< into StoredOptions()
    const char* Name;
    const char* Caption;
    const char* Hint;
};

// Two columns, as on the page; the web help is ticked from the Options menu too.
constexpr OptionBox kOptionBoxes[] = {
    {0, "OptChk1", "Auto-Play", "PLAY INFILES: Auto-play sound / analysis files when selected (recommended)."},
    {1, "OptChk2", "Paste Preview", "PASTE PREVIEW: Show/play processed segment within original file (recommended)."},
    {2, "OptChk3", "Loops/Markers to Parameters", "MARKERS: Send marker values to relevant parameters (recommended)."},
    {3, "OptChk4", "Show Menu Hints", "MENU HINTS: Show short description of each process (recommended)."},
    {4, "OptChk5", "Auto-FFT", "SPECTRAL PROCESSES: Convert output to soundfile for playing (recommended)."},
    {5, "OptChk6", "Use Project Folder (Load/Save)", "PROJECT FOLDER: Open Project Folder for Load/Save operations."},
    {6, "OptChk7", "Run Csound scripts", "RUN CSOUND: Select this to run Csound scripts (if Csound is installed)."},
    {11, "OptChk8", "Online CDP Help", "CDP ONLINE HELP: Use online CDP Documentation."},
    {7, "OptChk16", "Auto-scale time-varying datafiles",
     "SCALE DATAFILES: Automatically scale times of time-varying (breakpoint) data files."},
    {8, "OptChk9", "Use Global Presets", "GLOBAL PRESETS: Get presets from selected Global Presetfile."},
    {9, "OptChk10", "Show Warning Messages",
     "WARNINGS: Show all CDP Warning messages after running processes. (Not recommended.)"},
    {10, "OptChk11", "Hide Optional Parameters",
     "HIDE PARAMS: Hide all optional parameters. (Best set when required.)"},
    {12, "OptChk12", "Alternative settings",
     "ALTERNATIVE SETTINGS: Select alternative settings file (.cfg) on startup. (For multiple users.)"},
    {13, "OptChk13", "Auto-Scale Forms",
     "AUTO-SCALE: Rescale Kelvarinote components if screen resolution >1024x768. (Not recommended.)"},
    {14, "OptChk14", "Form-scale", "FORM-SCALE: Rescale Kelvarinote windows as required. (Not normally recommended.)"},
};

// The hint is also set as the status tip, which event() shows in the status line when the pointer
// enters the box. With editable false the user can pick only from the list, and SetText cannot
// show a value that the list lacks.
QComboBox* Choices(const QString& name, const QStringList& items, bool editable, const QString& hint)
{
    auto* box = new QComboBox;
    box->addItems(items);
    box->setEditable(editable);
    Describe(box, name, hint);
    box->setStatusTip(hint);
    return box;
}

// The hint doubles as the status tip; CMDEXEBtnClick reads it back from there.
QLineEdit* Box(const QString& name, const QString& hint)
{
    auto* box = new QLineEdit;
    Describe(box, name, hint);
    box->setStatusTip(hint);
    box->setMinimumWidth(360);
    return box;
}

// Both ends are included: Numbers(2, 16) gives the fifteen texts "2" to "16". The list is empty
// when from is greater than to.
QStringList Numbers(int from, int to)
{
    QStringList numbers;
    for (int n = from; n <= to; ++n)
        numbers << QString::number(n);
    return numbers;
}

// Selects the item whose text matches exactly. A memory size of "5000", which is not in its list,
// is put into the editable box as typed text; a sample type of "24" leaves the fixed box on its
// earlier choice, and GatherSettings then stores that choice.
void SetText(QComboBox* box, const QString& text)
{
    const int index = box->findText(text);
    if (index >= 0)
        box->setCurrentIndex(index);
    else if (box->isEditable())
        box->setEditText(text);
}

} // namespace

TEnvirfm::TEnvirfm(Dialogs& dialogs) : m_dialogs(dialogs)
{
    setObjectName("Envirfm");
    setWindowTitle("KELVARINOTE  SETTINGS");
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    auto* bar = new QMenuBar;
    // The bar has to be in the layout before MakeFileMenu runs, since that method fetches it from
    // there.
    layout->setMenuBar(bar);
    MakeFileMenu();

    auto* heading = new QHBoxLayout;
    heading->addWidget(new QLabel("Settings File Heading:"));
    m_heading = Box("EditEvt", "Heading line of the settings file");
    heading->addWidget(m_heading, 1);
    layout->addLayout(heading);

    m_tabs = new QTabWidget;
    m_tabs->setObjectName("PageControl1");
    m_tabs->addTab(MakeFoldersTab(), "FOLDERS");
    m_tabs->addTab(MakeSettingsTab(), "SETTINGS");
    m_tabs->addTab(MakeOptionsTab(), "OPTIONS");
    // Connected after the tabs are added: the first addTab changes the current tab, and the
    // handler would then call Hint before m_status has been made further down.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int tab) {
        // Indexed by tab number, so the hints must keep the order of the addTab calls, and a new
        // tab needs a hint here.
        static const QString kHints[] = {kFoldersHint, "Select values for CDP sound-processes and the patch grid",
                                         "Select defaults for Main-Page Options"};
        Hint(kHints[tab]);
    });
    layout->addWidget(m_tabs, 1);
    layout->addWidget(MakeButtons());

    m_status = new QStatusBar;
    m_status->setSizeGripEnabled(false);
    layout->addWidget(m_status);
}

void TEnvirfm::MakeFileMenu()
{
    // The layout hands the bar back as a plain QWidget; the cast holds because the constructor put
    // a QMenuBar there.
    auto* bar = static_cast<QMenuBar*>(this->layout()->menuBar());
    QMenu* file = bar->addMenu("&File");
    file->addAction("&Open Default Settings File (.cfg)", this, [this] { OpenDefaultSettings(); });
    file->addAction("Open Personal Settings &File... (.cfg)", this, [this] { OpenPersonalSettings(); });
    file->addSeparator();
    file->addAction("&Save Default Settings File (.cfg)", this, [this] { SaveBtnClick(); });
    file->addAction("Save Personal Settings File &As... (.cfg)", this, [this] { SaveAsBtnClick(); });
    file->addSeparator();
    file->addAction("Keep Changes + Exit (OK button)", this, [this] { OKBtnClick(); });
    file->addAction("Exit without changes (Cancel Button)", this, [this] { CancelBtnClick(); });
}

QWidget* TEnvirfm::MakeFoldersTab()
{
    auto* tab = new QWidget;
    auto* grid = new QGridLayout(tab);
    int row = 0;
    for (const FolderRow& folder : kFolderRows) {
        auto* label = new QLabel(QString(folder.Caption).trimmed());
        label->setStatusTip(folder.ButtonHint);
        // A reference to the slot itself, so the assignment below fills m_folders.
        QLineEdit*& box = m_folders[size_t(folder.Folder)];
        box = Box(QString("Edit%1").arg(row + 1), folder.BoxHint);
        label->setBuddy(box);
        // The click handler runs long after the loop has ended, so it carries its own copies of
        // the folder and the hint.
        const PageFolder which = folder.Folder;
        const QString hint = folder.ButtonHint;
        QPushButton* select = TextButton(
            folder.Name, "SELECT", [this, which, hint] { SelectFolder(which, hint); },
            "Select " + QString(folder.Caption).trimmed());
        select->setStatusTip(hint);
        grid->addWidget(label, row, 0);
        grid->addWidget(box, row, 1);
        grid->addWidget(select, row, 2);
        ++row;
    }
    grid->setColumnStretch(1, 1);
    // After the loop, row is one past the last folder; that empty row takes the spare height and
    // keeps the others together at the top.
    grid->setRowStretch(row, 1);
    return tab;
}

QWidget* TEnvirfm::MakeSettingsTab()
{
    auto* tab = new QWidget;
    auto* columns = new QHBoxLayout;
    auto* left = new QFormLayout;
    m_bits = Choices("ComboBox3", {"16", "32"}, false,
                     "Internal processing: use 16/24-bit integers or 32-bit floating-point values");
    left->addRow("Sample Type (Bits):", m_bits);
    m_memory = Choices("ComboBox1",
                       {"1000", "2000", "3000", "4000", "8000", "12000", "16000", "24000", "32000", "64000"}, true,
                       "MEMORY: Normally 1000; increase for CDP processes which require larger memory - "
                       "typically 8000 (8MB)");
    m_memory->setValidator(new QIntValidator(0, 10'000'000, m_memory));
    left->addRow("CDP Memory Size (kB):", m_memory);
    auto* right = new QFormLayout;
    m_columns = new QSpinBox;
    // The spin box clamps what ShowSettings gives it: a column count read as 1200 shows as 999,
    // and GatherSettings then stores "999".
    m_columns->setRange(1, 999);
    Describe(m_columns, "ColsEd",
             "Patchgrid: no. of columns per row (minimum 12). Columns >12 are viewed by scrolling.");
    m_columns->setStatusTip(m_columns->toolTip());
    right->addRow("Patch Columns:", m_columns);
    m_rows = Choices("ComboBox5", Numbers(2, 16), true, "Patchgrid: number of processing rows (max. 16)");
    m_rows->setValidator(new QIntValidator(0, 999, m_rows));
    // textActivated reports a pick from the list and editingFinished reports typed text, when
    // Enter is pressed or the box loses the focus. One change can raise both, which RowsChanged
    // allows for.
    connect(m_rows, &QComboBox::textActivated, this, [this] { RowsChanged(); });
    connect(m_rows->lineEdit(), &QLineEdit::editingFinished, this, [this] { RowsChanged(); });
    right->addRow("Patch Rows:", m_rows);
    m_visibleRows = Choices("ComboBox6", Numbers(2, 16), true,
                            "Patchgrid: no. of visible rows. Others are viewed by scrolling, as necessary.");
    m_visibleRows->setValidator(new QIntValidator(0, 999, m_visibleRows));
    connect(m_visibleRows, &QComboBox::textActivated, this, [this] { VisibleRowsChanged(); });
    right->addRow("Visible Rows:", m_visibleRows);
    columns->addLayout(left, 1);
    columns->addSpacing(24);
    columns->addLayout(right, 1);

    auto* lower = new QGridLayout;
    int row = 0;
    const auto addRow = [&](const QString& caption, QWidget* box, QPushButton* button = nullptr) {
        lower->addWidget(new QLabel(caption), row, 0);
        lower->addWidget(box, row, 1);
        if (button)
            lower->addWidget(button, row, 2);
        ++row;
    };
    // The system default stays at index 0. LoadAudioDevices adds the real devices after it and
    // counts on that offset of one.
    m_devices = Choices("WAVCombo", {kDefaultWaveDeviceShown}, false,
                        "Sound playback: the default output of the system (recommended) or a specific sound output");
    // currentTextChanged also fires when code changes the box, clear() and the first addItem()
    // included, and each time m_page.WaveDevice is overwritten.
    connect(m_devices, &QComboBox::currentTextChanged, this, [this] { WAVComboChange(); });
    addRow("Sound Playback:", m_devices);

    m_viewer = Box("Edit8", "Soundfile Viewer (Optional): Select your default viewer/editor, or leave blank.");
    addRow("Soundfile Editor:", m_viewer,
           TextButton(
               "ViewBtn", "SELECT",
               [this] {
                   // The start folder comes from m_page, as last gathered or read, whereas the
                   // presets and pool buttons take the user folder from its box as it stands at
                   // the click.
                   const QString folder = m_page.Folder(PageFolder::Cdp);
                   SelectFile(m_viewer,
                              {.Title = "Select Soundfile Viewer/Editor",
                               .Folder = FolderExists(folder) ? folder : QDir::rootPath(),
                               .Filter = "Executables (.exe)|*.exe|Any (*.*)|*"},
                              true);
               },
               "Select the soundfile editor"));
    m_presets = Box("Edit9", "Global Presetfile (Optional): Nominate a presets file to have global priority");
    addRow("Global Presetfile:", m_presets,
           TextButton(
               "GlobPresetBtn", "SELECT",
               [this] {
                   // AsFolder comes first because the name of the subfolder is appended directly.
                   // The picker starts in "Presets" when the user folder has one, otherwise in the
                   // user folder itself.
                   const QString user = AsFolder(m_folders[size_t(PageFolder::User)]->text().trimmed());
                   SelectFile(m_presets,
                              {.Title = "Select Global Preset File",
                               .Folder = FolderExists(user + "Presets") ? user + "Presets" : user,
                               .Filter = "Preset files (*.dat)|*.dat"},
                              false);
               },
               "Select the global presets file"));
    m_pool = Box("Edit10", "Soundfile Pool (Optional): Nominate a textfile as the current pool list of (Sound)files");
    addRow("Soundfile Pool:", m_pool,
           TextButton(
               "PoolSelBtn", "SELECT",
               [this] {
                   const QString user = AsFolder(m_folders[size_t(PageFolder::User)]->text().trimmed());
                   SelectFile(m_pool,
                              {.Title = "Select Pool File",
                               .Folder = FolderExists(user + "Pool") ? user + "Pool" : user,
                               .Filter = "Pool files (*.lst)|*.lst|Text files (*.txt)|*.txt|All files (*.*)|*"},
                              false);
               },
               "Select the pool file"));
    m_cmdFolder = Box("Edit11", " Check / Select the folder of the script interpreter cmd, which is installed with "
                                "Kelvarinote.");
    // Read-only, so that the text changes only through Edit or through the test in CMDEXEBtnClick.
    // GatherSettings does not copy it, as it is not part of m_page.
    m_cmdFolder->setReadOnly(true);
    addRow("Script interpreter folder:", m_cmdFolder,
           TextButton(
               "CMDEXEBtn", "CHECK", [this] { CMDEXEBtnClick(); }, "Check the folder of the command interpreter"));
    m_webDocs = Box("WebDocsEd", "Online CDP Help: the address to which the name of each process's page is added");
    addRow("Online CDP Help address:", m_webDocs);
    m_skins = Choices("SkinCombo", {}, false, "Change Theme: the look of every window");
    // textActivated fires for a choice by the user and not when ListSkins or ShowSettings sets the
    // box. The skin is passed on at the moment of the pick, without waiting for OK, provided that
    // a handler is set and SkinSheet finds the skin.
    connect(m_skins, &QComboBox::textActivated, this, [this](const QString& skin) {
        if (SkinChosen && SkinSheet(m_homeDir, skin))
            SkinChosen(skin);
    });
    addRow("Change Theme:", m_skins);
    lower->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(tab);
    layout->addLayout(columns);
    layout->addSpacing(8);
    layout->addLayout(lower);
    layout->addStretch(1);
    return tab;
}

QWidget* TEnvirfm::MakeOptionsTab()
{
    auto* tab = new QWidget;
    auto* grid = new QGridLayout(tab);
    // Boxes fill the first column from top to bottom, then the second. Entry 9, counted from 0,
    // lands in row 9 % 8 = 1 and column 9 / 8 = 1.
    const int perColumn = 8;
    int index = 0;
    for (const OptionBox& option : kOptionBoxes) {
        auto* box = new QCheckBox(option.Caption);
        Describe(box, option.Name, option.Hint);
        box->setStatusTip(option.Hint);
        m_ticks[size_t(option.Tick)] = box;
        grid->addWidget(box, index % perColumn, index / perColumn);
        ++index;
    }
    // Row 8 lies below the eight used rows and takes the spare height.
    grid->setRowStretch(perColumn, 1);
    return tab;
}

QWidget* TEnvirfm::MakeButtons()
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // Builds one framed group and appends it to the row, so the order of the calls is the order on
    // the page. A title 200 pixels wide in a font 16 pixels high gives a least width of 200 + 3 *
    // 16 = 248.
    const auto group = [&](const QString& title, const QString& hint, std::initializer_list<QPushButton*> buttons) {
        auto* box = new QGroupBox(title);
        box->setStatusTip(hint);
        // The title sits inset from the frame, which the box's own size leaves out.
        box->setMinimumWidth(box->fontMetrics().horizontalAdvance(title) + 3 * box->fontMetrics().height());
        auto* inner = new QHBoxLayout(box);
        for (QPushButton* button : buttons)
            inner->addWidget(button);
        layout->addWidget(box);
    };
    group("INITIAL SETUP", "INTIAL: Click SAVE+EXIT button when choices made. LATER: Click to upgrade Kelvarinote.cfg",
          {TextButton("ExitBtn", "Save+Exit", [this] { ExitBtnClick(); })});
    QPushButton* ok = TextButton("OKBtn", "OK", [this] { OKBtnClick(); });
    ok->setStatusTip("Click OK to save changes for CURRENT SESSION ONLY");
    SetLook(ok, Look::Primary);
    QPushButton* cancel = TextButton("CancelBtn", "Cancel", [this] { CancelBtnClick(); });
    cancel->setStatusTip("Click CANCEL to Exit from Settings Page with no changes made");
    group("CHANGES AFTER INITIAL SETUP", "Click OK to save changes for CURRENT SESSION ONLY", {ok, cancel});
    QPushButton* save = TextButton("SaveBtn", "SAVE", [this] { SaveBtnClick(); });
    save->setStatusTip("Save settings to Default Settings File: Kelvarinote.cfg");
    QPushButton* saveAs = TextButton("SaveAsBtn", "Save As", [this] { SaveAsBtnClick(); });
    saveAs->setStatusTip("Save settings to Personal Settings File: <whatever>.cfg");
    group("SAVE SETTINGS FILE", "Save settings to Default Settings File: Kelvarinote.cfg", {save, saveAs});
    return row;
}

// Shows the page and returns whether its values were taken. The caller's page is written only in
// that case; after a Cancel it is as it was, even if a settings file was read or saved meanwhile.
// An empty cmdFolder means that the interpreter's folder has not been confirmed yet.
bool TEnvirfm::Edit(PageSettings& page, const QString& homeDir, const QString& cmdFolder)
{
    m_page = page;
    m_homeDir = homeDir;
    m_cmdFolder->setText(WithoutFinalSeparator(cmdFolder));
    m_cmdPathConfirmed = !cmdFolder.isEmpty();
    m_accepted = false;
    m_devices->clear();
    m_devices->addItem(kDefaultWaveDeviceShown);
    // The name comes from the caller's page because clear() and addItem() above have already made
    // WAVComboChange overwrite the one in m_page.
    LoadAudioDevices(page.WaveDevice);
    ShowSettings();
    PlaceWindow(this, QApplication::activeWindow());
    // Blocks until accept() or reject(). showEvent runs inside this call, after ShowSettings has
    // filled the controls.
    exec();
    m_tabs->setCurrentIndex(0);
    if (m_accepted)
        page = m_page;
    return m_accepted;
}

// Enlarges the page when either option is on and the screen is wider than kBaseScreenWidth.
void TEnvirfm::ScaleOnce(bool autoScale, bool formScale)
{
    // The exchange stands first so that it runs on every call. The first call uses up the one
    // chance even if the screen is too narrow or both options are off; ticking an option later
    // does not enlarge this page.
    if (std::exchange(m_scaled, true) || screen()->size().width() <= kBaseScreenWidth || !(autoScale || formScale))
        return;
    adjustSize();
    ResizeWithinScreen(this, size() * kEnlargement);
}

// Brings the page to its starting state on each showing: first tab, first folder box, and a theme
// list read afresh from the program folder.
void TEnvirfm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_tabs->setCurrentIndex(0);
    m_folders[0]->setFocus();
    ListSkins();
    Hint(kFoldersHint);
}

// Esc and the close box end here too: whatever a SAVE accepted, leaving this way takes nothing back.
void TEnvirfm::reject()
{
    m_accepted = false;
    QDialog::reject();
}

// Qt passes the status tip of a control up through its parents to the window, so this one place
// serves every control that has a tip.
bool TEnvirfm::event(QEvent* event)
{
    if (event->type() == QEvent::StatusTip) {
        const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
        // Leaving a control sends an empty tip. It is ignored, so the last hint stays readable
        // instead of vanishing as the pointer moves on.
        if (!tip.isEmpty())
            Hint(tip);
        return true;
    }
    return QDialog::event(event);
}

void TEnvirfm::Hint(const QString& text)
{
    // Given without a timeout, the message stays until another one replaces it.
    m_status->showMessage(text);
}

// Copies m_page into the controls, apart from the device box, which LoadAudioDevices looks after.
// It also runs after each validation, so that the boxes show what m_page holds by then.
void TEnvirfm::ShowSettings()
{
    m_heading->setText(m_page.Title);
    for (int i = 0; i < kPageFolderCount; ++i)
        m_folders[size_t(i)]->setText(WithoutFinalSeparator(m_page.FolderBoxes[size_t(i)]));
    SetText(m_bits, m_page.Bitsize);
    SetText(m_memory, m_page.Memsize);
    m_columns->setValue(LeadingInt(m_page.NoCols));
    SetText(m_rows, m_page.NoRows);
    // Takes the number just shown as already seen, so leaving the box unchanged brings no warning
    // from RowsChanged.
    m_rowsWarnedOf = m_rows->currentText().trimmed();
    SetText(m_visibleRows, m_page.VisibleRows);
    m_viewer->setText(m_page.Viewer);
    m_presets->setText(m_page.Presets);
    m_pool->setText(m_page.Pool);
    m_webDocs->setText(m_page.WebDocsBase);
    // The box has a fixed list, so a skin that is not in it changes nothing. Before the first
    // showing the list is still empty, and ListSkins picks the skin up from m_page.
    if (!m_page.Skin.isEmpty())
        m_skins->setCurrentText(m_page.Skin);
    for (size_t i = 0; i < m_ticks.size(); ++i)
        m_ticks[i]->setChecked(m_page.Ticks[i]);
    if (const QString missing = MissingFileHint(m_page); !missing.isEmpty())
        Hint(missing);
}

// The reverse of ShowSettings; it has to run before m_page is validated or written to a file. The
// device is absent because WAVComboChange keeps m_page.WaveDevice up to date by itself.
void TEnvirfm::GatherSettings()
{
    m_page.Title = m_heading->text();
    for (int i = 0; i < kPageFolderCount; ++i)
        m_page.FolderBoxes[size_t(i)] = m_folders[size_t(i)]->text();
    m_page.Bitsize = m_bits->currentText();
    m_page.Memsize = m_memory->currentText();
    m_page.NoCols = QString::number(m_columns->value());
    m_page.NoRows = m_rows->currentText();
    m_page.VisibleRows = m_visibleRows->currentText();
    m_page.Viewer = m_viewer->text();
    m_page.Presets = m_presets->text();
    m_page.Pool = m_pool->text();
    m_page.WebDocsBase = m_webDocs->text();
    m_page.Skin = m_skins->currentText();
    for (size_t i = 0; i < m_ticks.size(); ++i)
        m_page.Ticks[i] = m_ticks[i]->isChecked();
}

// Adds the devices to the box and selects the given one. The box must hold just the default entry
// on arrival, as Edit and ReadSettingsFile arrange; leftover entries would shift the indexes.
void TEnvirfm::LoadAudioDevices(const QString& device)
{
    const QString path = m_homeDir + kAudioDevicesFile;
    // DeviceListWanted is an optional callback that gets one chance to provide the missing file,
    // which is why the file is looked for again below.
    if (!FileExists(path) && DeviceListWanted) {
        m_dialogs.Note("File " + path + " not found. Try again?");
        DeviceListWanted();
    }
    // The lines of the file win over the names from DeviceNames. With neither a file nor that
    // callback, the list is built from no names at all.
    const QStringList entries = DeviceEntries(
        FileExists(path) ? LinesOf(path) : DeviceListOfNames(DeviceNames ? DeviceNames() : QStringList()));
    {
        const QSignalBlocker quiet(m_devices);
        m_devices->addItems(entries);
    }
    const qsizetype found = FindDeviceEntry(entries, device);
    // The default entry moves each device up by one: a device found at 2 is item 3 of the box. One
    // that is not found falls back to item 0, the default.
    m_devices->setCurrentIndex(found < 0 ? 0 : int(found) + 1);
    // Called directly because setCurrentIndex gives no signal when the index stays the same, and
    // m_page may still name a device that was not found.
    WAVComboChange();
}

void TEnvirfm::WAVComboChange()
{
    m_page.WaveDevice = StoredDevice(m_devices->currentText());
}

// Refills the theme list while keeping the choice. What the box shows comes before m_page.Skin,
// and kBuiltInSkin is used when both are empty.
void TEnvirfm::ListSkins()
{
    const QString current = m_skins->currentText().isEmpty() ? m_page.Skin : m_skins->currentText();
    const QSignalBlocker quiet(m_skins);
    m_skins->clear();
    // The qualifier is needed: the method of the same name hides the free function.
    m_skins->addItems(kv::ListSkins(m_homeDir));
    SetText(m_skins, current.isEmpty() ? kBuiltInSkin : current);
}

// Gathers, validates and shows again, in that order, and leaves the verdict in m_accepted. The
// boxes are refreshed after a failure too, so the user corrects the values that were judged.
bool TEnvirfm::CheckUpdate()
{
    GatherSettings();
    m_accepted = ValidateSettings(m_page, m_homeDir, m_dialogs);
    ShowSettings();
    if (!m_accepted)
        m_dialogs.Warn(kPageErrors);
    return m_accepted;
}

void TEnvirfm::OKBtnClick()
{
    if (CheckUpdate())
        accept();
}

void TEnvirfm::CancelBtnClick()
{
    m_accepted = false;
    reject();
}

// The page closes only when the default file has really been written; a stop at any step of
// SaveBtnClick keeps it open.
void TEnvirfm::ExitBtnClick()
{
    if (SaveBtnClick())
        accept();
    else
        m_dialogs.Warn(kPageErrors);
}

// Returns true only if the file was written. A refusal, invalid data, a cancelled picker or a
// failed write gives false. The page stays open in either case; closing it is left to the caller.
bool TEnvirfm::SaveBtnClick()
{
    if (!m_dialogs.Confirm("Save/overwrite Kelvarinote Default Settings File. Are you sure?"))
        return false;
    // Set before GatherSettings so that the new heading reaches m_page and with it the file.
    m_heading->setText("KELVARINOTE DEFAULT SETTINGS FILE");
    GatherSettings();
    m_accepted = ValidateSettings(m_page, m_homeDir, m_dialogs);
    ShowSettings();
    if (!m_accepted) {
        m_dialogs.Error("Errors in Data.\nSettings File not replaced.");
        return false;
    }
    const QString chosen = m_dialogs.SaveFileName({.Title = "Save Default Settings File",
                                                   .Folder = m_homeDir,
                                                   .Filter = kConfigFilter,
                                                   .FileName = kSettingsFileName});
    if (chosen.isEmpty())
        return false;
    // Whatever the name typed, the default file keeps its name.
    const QString path = AsFolder(FolderOf(chosen)) + kSettingsFileName;
    // The question concerns the final path, which can differ from the name picked, and nothing is
    // written without a yes.
    return m_dialogs.MayOverwrite(path) && m_dialogs.Check(WriteLines(path, BuildSettingsList(m_page)));
}

void TEnvirfm::SaveAsBtnClick()
{
    // A heading typed by the user is kept; only an empty one is filled in, and before
    // GatherSettings so that it is saved too.
    if (m_heading->text().isEmpty())
        m_heading->setText("KELVARINOTE PERSONAL SETTINGS FILE");
    GatherSettings();
    m_accepted = ValidateSettings(m_page, m_homeDir, m_dialogs);
    ShowSettings();
    if (!m_accepted) {
        m_dialogs.Inform("Errors in Data.\nSettings File not saved.");
        return;
    }
    Hint("Saving Personal Settings File");
    QString path = m_dialogs.SaveFileName({.Title = "Save Personal Settings File",
                                           .Folder = FolderExists(m_homeDir) ? m_homeDir : QDir::rootPath(),
                                           .Filter = "Config. file (*.cfg)|*.cfg",
                                           .FileName = "Personal.cfg"});
    if (path.isEmpty())
        return;
    if (!path.contains(".cfg"))
        path += ".cfg";
    // Asked after the extension has been added, so the question is about the file that will be
    // written: "mine" is checked as "mine.cfg".
    if (m_dialogs.MayOverwrite(path))
        m_dialogs.Check(WriteLines(path, BuildSettingsList(m_page)));
}

// Reads the first file found in the program folder, the current name before the older one. If
// neither exists the user may search for it.
void TEnvirfm::OpenDefaultSettings()
{
    for (const QString& name : {kSettingsFileName, kOlderSettingsFileName}) {
        if (const QString path = m_homeDir + name; FileExists(path))
            return ReadSettingsFile(path);
    }
    if (!m_dialogs.Confirm("Kelvarinote Default Settings File not found.Search for it yourself?")) {
        Hint("Cannot find Default Settings File:\nPlease complete edit boxes and Save as Default.");
        return;
    }
    const QString path = m_dialogs.OpenFile({.Title = "Select Default Settings File: Kelvarinote.cfg or .evt",
                                             .Folder = m_homeDir,
                                             .Filter = "Config. file (*.cfg)|*.cfg|Environment (*.evt)|*.evt",
                                             .FileName = kSettingsFileName});
    // A cancelled picker or a file with another extension ends here, and the page stays as it was.
    if (const QString extension = LowerExtensionOf(path); extension == ".cfg" || extension == ".evt")
        ReadSettingsFile(path);
}

// The picker starts in the first folder that exists: the program folder, then the user folder now
// in its box, then the root.
void TEnvirfm::OpenPersonalSettings()
{
    QString folder = QDir::rootPath();
    for (const QString& candidate : {m_homeDir, AsFolder(m_folders[size_t(PageFolder::User)]->text())}) {
        if (FolderExists(candidate)) {
            folder = candidate;
            break;
        }
    }
    const QString path = m_dialogs.OpenFile(
        {.Title = "Select Kelvarinote Settings File (*.cfg or *.evt)",
         .Folder = folder,
         .Filter = "Config. file (*.cfg)|*.cfg|Environment (*.evt)|*.evt|Text files (*.txt)|*.txt|All Files (*.*)|*"});
    if (!path.isEmpty())
        ReadSettingsFile(path);
}

// Loads a file into the page without validating it; that waits for OK or a save. The caller's
// settings are untouched until the page is accepted.
void TEnvirfm::ReadSettingsFile(const QString& path)
{
    // Takes in unsaved edits first, so that a setting which ReadSettingsList leaves alone keeps
    // the value shown on the page.
    GatherSettings();
    ReadSettingsList(LinesOf(path), m_page, m_homeDir);
    m_tabs->setCurrentIndex(0);
    // A copy is needed: clearing the box fires WAVComboChange, which overwrites m_page.WaveDevice
    // before LoadAudioDevices can look the device up.
    const QString device = m_page.WaveDevice;
    m_devices->clear();
    m_devices->addItem(kDefaultWaveDeviceShown);
    LoadAudioDevices(device);
    ShowSettings();
}

// Lets the user pick a folder for one box. Cancelling the picker can still lead to a change,
// because a folder typed by hand that does not exist is then offered for creation.
void TEnvirfm::SelectFolder(PageFolder folder, const QString& hint)
{
    Hint(hint);
    QLineEdit* box = m_folders[size_t(folder)];
    const QString current = box->text().trimmed();
    // A folder in which the program "filter" is found counts as the right one, so replacing it
    // needs a confirmation.
    if (folder == PageFolder::Cdp && !FindProgram(current, "filter").isEmpty() &&
        !m_dialogs.Confirm("This folder seems to be correct.\n Do you really want to change it?"))
        return;
    QString start = FolderExists(current) ? current : QDir::rootPath();
    // Without an existing patches folder the picker starts from the path "Patches" resolved
    // against the user folder, rather than from the root.
    if (folder == PageFolder::Patches && !FolderExists(current))
        start = ResolveStoredPath("Patches", m_folders[size_t(PageFolder::User)]->text().trimmed());
    const QString chosen = m_dialogs.SelectFolder({.Folder = start, .AllowNew = true});
    if (!chosen.isEmpty()) {
        box->setText(WithoutFinalSeparator(chosen));
        return;
    }
    // The order matters: the question is put only for a missing folder, the folder is made only
    // after a yes, and the box changes only if making it succeeded.
    if (!current.isEmpty() && !FolderExists(current) &&
        m_dialogs.Ask(BoxKind::Warning, "Folder " + current + " does not exist.\nDo you want to create it?",
                      Buttons::YesNo) == Answer::Yes &&
        EnsureFolder(current))
        box->setText(WithoutFinalSeparator(current));
}

// With program set, a file that is not executable brings a warning but is still put into the box.
// Cancelling keeps the old text.
void TEnvirfm::SelectFile(QLineEdit* box, const FileRequest& request, bool program)
{
    const QString chosen = m_dialogs.OpenFile(request);
    if (chosen.isEmpty())
        return;
    if (program && !QFileInfo(chosen).isExecutable())
        m_dialogs.Warn("Selected file does not appear to be an executable program");
    box->setText(chosen);
}

void TEnvirfm::CMDEXEBtnClick()
{
    Hint(m_cmdFolder->statusTip());
    // Confirmed means that Edit received a folder or that an earlier check here succeeded.
    if (m_cmdPathConfirmed &&
        !m_dialogs.Confirm("Script interpreter: the folder is correct.\nDo you really want to alter it?"))
        return;
    const QString current = m_cmdFolder->text();
    const QString chosen =
        m_dialogs.SelectFolder({.Folder = FolderExists(current) ? current : QDir::rootPath(), .AllowNew = false});
    if (chosen.isEmpty())
        return;
    // The folder is taken only if cmd.exe is found in it; otherwise the box and the confirmed flag
    // keep their values.
    if (FindProgram(chosen, "cmd.exe").isEmpty()) {
        m_dialogs.Note("Incorrect folder: it holds no script interpreter cmd. Please try again");
        return;
    }
    m_cmdFolder->setText(WithoutFinalSeparator(chosen));
    m_cmdPathConfirmed = true;
}

void TEnvirfm::RowsChanged()
{
    // A value picked from the list and then left by Tab reaches here twice; it is warned of once.
    const QString typed = m_rows->currentText().trimmed();
    // The new text is stored before any warning opens. With "16" shown, picking "8" passes once,
    // since "16" differs from "8"; the editingFinished that follows finds "8" already stored and
    // returns.
    if (std::exchange(m_rowsWarnedOf, typed) == typed)
        return;
    const std::optional<int> rows = ToInt(typed);
    // The comparison is with the count last gathered or read into m_page: from 16, a change to 8
    // warns and a change to 20 does not. Text that is not a number is passed over.
    if (rows && *rows < LeadingInt(m_page.NoRows)) {
        m_dialogs.Warn("-------- REDUCING NO. OF PATCH ROWS ------\n"
                       "Please note: if you reduce the number of patch rows\n"
                       "for the current session, the patchgrid will be cleared.");
    }
}

// Keeps the visible rows within the row count. With 8 rows, picking 12 gives an error and puts the
// box back to 8, while 8 itself is accepted.
void TEnvirfm::VisibleRowsChanged()
{
    const std::optional<int> visible = ToInt(m_visibleRows->currentText());
    // If the rows box holds no readable number, the count in m_page serves as the limit.
    const int rows = ToInt(m_rows->currentText()).value_or(LeadingInt(m_page.NoRows));
    if (visible && *visible > rows) {
        m_dialogs.Error("Number of visible rows exceeds number or rows!");
        SetText(m_visibleRows, QString::number(rows));
    }
}

} // namespace kv
