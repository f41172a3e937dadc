/*
 * Runs the mix editor dialog, which gathers soundfiles, gives each its parameters, builds a mix
 * list or a multichannel list and turns it into a mixfile. ShowMixEditor is the way in:
 * SetMixParams stores the request, FormActivate prepares the page for the process number, and the
 * modal loop lasts until CloseByProgram. OKBtnClick either writes a temporary mixfile and leaves a
 * command in m_comStr for the caller, or runs a process while the window stays open. The process
 * number and the run kind steer that choice, so the methods that switch processes must change and
 * restore them together.
 */
#include "editors/mix/window/TMixFm.h"

#include "editors/mix/window/MixParamPanels.h"

#include "editors/mix/list/MixRunKinds.h"
#include "editors/mix/list/MixText.h"
#include "editors/mix/run/MixfileRun.h"
#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"
#include "platform/text/Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DesktopDialogs.h"
#include "platform/ui/MenuBuilder.h"
#include "platform/ui/ShortcutTable.h"
#include "runengine/hosts/RunHosts.h"
#include "workspace/filetypes/FileType.h"
#include "workspace/grid/CellNames.h"
#include "workspace/processes/ProcessNumbers.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegularExpression>

namespace kv {
namespace {

// Captions and patterns alternate between the bars, so the parts must stay in pairs.
const QString kMixFilter = QStringLiteral("Mixfiles (*.mix)|*.mix|Any files (*.*)|*.*");
const QString kNoMixfile = QStringLiteral("Please open a mixfile to process.");

const QString kSoundFilter =
    QStringLiteral("Soundfiles (*.WAV)|*.WAV|Soundfiles (*AIF)|*.AIF|Soundfiles (*AIFF)|*.AIFF|Soundfiles (*AFC)|*.AFC|"
                   "Soundfiles (*AIFC)|*.AIFC|Soundfiles (*AIC)|*.AIC|Any files (*.*)|*.*");

} // namespace

TMixFm::TMixFm(WorkspaceState& state, ScriptRunner& runner, TInfoFm& info, RunHosts& hosts, HelpDocuments& help,
               TUsageFm& usage, AudioOutput& speakers, Dialogs& dialogs)
    : m_state(state), m_runner(runner), m_info(info), m_hosts(hosts), m_help(help), m_usage(usage), m_dialogs(dialogs),
      m_player(speakers, state.Settings)
{
    m_player.Looping = false;
    m_player.From = PlayFrom::StartOfFile;
    setObjectName("MixFm");
    setWindowTitle(" MIX");
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(8);
    MakeMenus(layout);

    auto* body = new QHBoxLayout;
    body->setSpacing(10);
    m_pool = new MixSoundPool;
    m_pool->Chosen = [this](int row) { ShowPoolItem(row); };
    m_pool->AddSound = [this] { SelectSF1Click(); };
    m_pool->LoadList = [this] { PoolOpen1Click(); };
    m_pool->DeleteSound = [this] { DeleteSfile1Click(); };
    m_pool->ClearAll = [this] { ClearPool(); };
    m_pool->ChangeFolder = [this] { SFDirChangeClick(); };
    m_pool->ReplaceWithMixList = [this] { ReplacePoolWithMixList(); };
    m_pool->FileInfo = [this](bool ofMixList) { PoolFileInfo(ofMixList); };
    body->addWidget(m_pool, 3);
    auto* middle = new QVBoxLayout;
    m_sound = new MixSoundCard(m_player);
    middle->addWidget(m_sound);
    middle->addWidget(MakeParamPanels());
    middle->addStretch();
    body->addLayout(middle, 4);
    m_mixList = new MixListPanel(m_dialogs);
    m_mixList->EditParams = [this] { EditParams1Click(); };
    m_mixList->SendWholeList = [this] { SendWholeListToPool(); };
    m_mixList->ClearList = [this] { ClearMixlist1Click(); };
    m_multichannel = new QCheckBox("MULTI-CHANNEL");
    Describe(m_multichannel, "MchChk", "Route the sounds to the channels of a multichannel mix");
    connect(m_multichannel, &QCheckBox::toggled, this, [this](bool on) { MchChkClick(on); });
    m_mchGroup = new MultichannelPanel(m_dialogs);
    m_mchGroup->AddParams = [this] { AddRouteParams(); };
    m_mchGroup->InsertSound = [this] { InsertInMchList(); };
    auto* right = new QVBoxLayout;
    right->addWidget(m_multichannel);
    right->addWidget(m_mixList, 1);
    right->addWidget(m_mchGroup, 1);
    right->addWidget(MakeTextBox(), 1);
    body->addLayout(right, 5);
    layout->addLayout(body, 1);
    m_file = new MixfileGroup;
    // The same two buttons serve both kinds of mixfile, and the tick box is read at each click.
    m_file->Open = [this] { m_multichannel->isChecked() ? MmxOpen1Click() : OpenMix1Click(); };
    // The cast gives both branches the type void; with a bool on one side the conditional would
    // not compile.
    m_file->Save = [this] { m_multichannel->isChecked() ? MmxSave1Click() : void(SaveMixfile()); };
    m_file->ChangeFolder = [this] { MixdirChangeClick(); };
    layout->addWidget(m_file);
    layout->addLayout(MakeButtons());

    m_status0 = new ElidedLabel;
    m_status0->setObjectName("StatusPnl0");
    m_status1 = new QLabel;
    m_status1->setObjectName("StatusPnl1");
    auto* status = new QHBoxLayout;
    status->addWidget(m_status0, 1);
    status->addWidget(m_status1);
    SetLook(m_status0, Look::Muted);
    layout->addLayout(status);

    AcceptDroppedFiles(this, [this](const QString& path) { FileDropped(path); });
    // The multichannel list and the report start hidden, which agrees with a tick box that starts
    // unticked. MchChkClick swaps the lists later.
    m_mchGroup->hide();
    m_textBox->hide();
    ResizeWithinScreen(this, {1180, 720});
}

// ---- building ---------------------------------------------------------------------------------------------------

void TMixFm::MakeMenus(QLayout* layout)
{
    auto* bar = new QMenuBar;
    const MenuBuilder file(bar->addMenu("&File"));
    file.Item("SelectSF1", "Add S&oundfile...", "Ctrl+O", [this] { SelectSF1Click(); });
    file.Item("PoolOpen1", "&Load Soundfile List", "Ctrl+L", [this] { PoolOpen1Click(); });
    file.Separator();
    file.Item("OpenMix1", "Open &Mixfile...", "Ctrl+M", [this] { OpenMix1Click(); });
    file.Item("SaveMix1", "&Save Mixfile", "Ctrl+S", [this] { SaveMixfileSameName(); });
    file.Item("SaveMixAs1", "Save Mixfile &As...", "Ctrl+A", [this] { SaveMixfile(); });
    file.Item("MmxOpen1", "Open Multichan. Mixfile...", "Ctrl+Alt+M", [this] { MmxOpen1Click(); });
    file.Item("MmxSave1", "Save Multichan. Mixfile As...", "Ctrl+Alt+S", [this] { MmxSave1Click(); });
    file.Item("MixDir1", "Mixfiles Fol&der...", "Ctrl+D", [this] { MixdirChangeClick(); });
    file.Separator();
    file.Item("CancelExit1", "Cancel + Exit", "Esc", [this] { CancelBtnClick(); });
    file.Item("DoMix1", "Do Mix (Mix Btn)", "Return", [this] { OKBtnClick(); });

    const MenuBuilder pool(bar->addMenu("&Soundfile List"));
    // Kept in a member because MchChkClick has to disable this one item; the rest of the Soundfile
    // List menu stays usable during a multichannel mix.
    m_addPoolToMix =
        pool.Item("AddPoolToMix1", "Add Soundfile &List to Mix List", "Ctrl+Alt+L", [this] { AddPoolToMixList(); });
    pool.Item("DeleteSfile1", "&Delete item", {}, [this] { DeleteSfile1Click(); });
    pool.Item("ClearSFiles1", "&Clear Soundfile List", {}, [this] { ClearPool(); });
    pool.Item("PoolInfo1", "&Get File Info", "F3", [this] { PoolFileInfo(false); });
    pool.Item("ShowSources1", "Show Source/Saved Files", "Alt+\\", [this] { ShowSourceFiles(); });
    // While this is unticked, SendItemToPool selects a sound that is already listed instead of
    // adding it again. AddSoundfile does not look at it.
    m_allowDuplicates = pool.Menu()->addAction("Allow Duplicates");
    m_allowDuplicates->setObjectName("AllowDuplicates1");
    m_allowDuplicates->setCheckable(true);

    const MenuBuilder list(bar->addMenu("&Mix List"));
    m_mixListMenu = list.Menu();
    list.Item("AddtoList1", "&Add item to list", "Ctrl+Alt+A", [this] { AddtoList1Click(); });
    list.Item("InsertList1", "&Insert item in list", "Ctrl+Alt+I", [this] { InsertList1Click(); });
    list.Item("UpdateItem1", "&Update item", "Ctrl+Alt+U", [this] { UpdateItem1Click(); });
    list.Item("DeleteItem1", "&Delete item", "Ctrl+Alt+D", [this] { m_mixList->RemoveCurrent(); });
    list.Item("EditParams1", "&Edit Parameters", "Ctrl+Alt+E", [this] { EditParams1Click(); });
    list.Item("ManualEdit1", "&Write Parameters (edit as text)", "Ctrl+Alt+W",
              [this] { m_mixList->EditCurrentLine(); });
    list.Item("MixInfo1", "&Get File Info", "F4", [this] { PoolFileInfo(true); });
    list.Item("AddPoolToMix2", "Add Soundfile &List to Mix List", "Ctrl+Alt+L", [this] { AddPoolToMixList(); });
    list.Item("ReplaceFiles1", "Replace Mix List with Soundfile List", "Ctrl+Alt+R", [this] { ReplaceFilesFromLine(); })
        ->setVisible(false);
    list.Item("ItemToPool1", "Add Mix List Item to Soundfile List", {},
              [this] { SendItemToPool(m_mixList->CurrentRow()); });
    list.Item("ListToPool1", "Add whole Mix List to Soundfile List", {}, [this] { SendWholeListToPool(); });
    list.Item("ReplacePool1", "Replace Soundfile List with Mix List", "Ctrl+Alt+M",
              [this] { ReplacePoolWithMixList(); });
    list.Item("ClearMixlist1", "&Clear Mix List", "Ctrl+Alt+C", [this] { ClearMixlist1Click(); });

    const MenuBuilder process(bar->addMenu("&Process Mixfile"));
    m_processMenu = process.Menu();
    process.Item("Level1", "Get &Level", "Alt+L", [this] { Level1Click(); });
    // Object name, caption, shortcut and run kind of the processes that work on a mixfile. A new
    // kind also needs a row that FindMixRunKind can return, since SetMixProcess does nothing
    // without one.
    const QList<std::tuple<QString, QString, QString, int>> kinds{
        {"Atten1", "&Attenuate/Gain", "Alt+A", kAttenuate}, {"Shuffle1", "S&huffle", "Alt+H", kShuffle},
        {"Spacewarp1", "S&pacewarp", "Alt+P", kSpacewarp},  {"Sync1", "&Synchronise", "Alt+S", kSynchronise},
        {"Timewarp1", "&Timewarp", "Alt+T", kTimewarp},     {"Timegaps1", "Timewarp &Gaps", "Alt+G", kTimewarpGaps}};
    // The kind is copied into the lambda, because the names bound here refer into a local list
    // that is gone when the item is clicked.
    for (const auto& [name, caption, key, kind] : kinds)
        process.Item(name, caption, key, [this, number = kind] { StartMixfileProcess(number); });
    process.Separator();
    m_displayAfter = process.Menu()->addAction("Display after Process");
    m_displayAfter->setObjectName("DisplayAfter1");
    m_displayAfter->setCheckable(true);
    // Ticked at the start, so RunMix goes straight to loading the mixfile that a process made;
    // when it is unticked, RunMix asks first.
    m_displayAfter->setChecked(true);
    process.Item("CancelProcess1", "CANCEL PROCESS", "Esc", [this] { CancelProcess1Click(); });

    const MenuBuilder help(bar->addMenu("&Help"));
    help.Item("Usage1", "&Quick Help", "F1", [this] { ShowUsage(); });
    help.Item("CDPHelp1", "&CDP Help", "Alt+F1", [this] { m_help.ShowCdpHelpForProcess(m_processNo); });
    help.Item("KelvarinoteHelp1", "&Kelvarinote Help", "Ctrl+Shift+F1", [this] { m_help.ShowManual(); });
    new ShortcutTable(this, {bar});
    layout->setMenuBar(bar);
}

QWidget* TMixFm::MakeParamPanels()
{
    m_params = new MixParamPanels(m_dialogs);
    // The panels get a way to look up the current sound rather than an entry, so a change of
    // selection in the pool needs no rewiring here.
    m_params->Entry = [this] { return CurrentEntry(); };
    // These buttons sit inside the parameter panels but are shown and hidden by this window:
    // MmxOpen1Click hides them, OpenMix1Click and some branches of SetMixProcess bring them back.
    m_itemPanel = new QWidget;
    auto* items = new QGridLayout(m_itemPanel);
    items->setContentsMargins(0, 0, 0, 0);
    items->addWidget(TextButton("AddBtn", "Add to List", [this] { AddtoList1Click(); }), 0, 0);
    items->addWidget(TextButton("InsertBtn", "Insert", [this] { InsertList1Click(); }), 0, 1);
    items->addWidget(TextButton("UpdateBtn", "Update Item", [this] { UpdateItem1Click(); }), 0, 2);
    items->addWidget(TextButton("DeleteBtn", "Delete Item", [this] { m_mixList->RemoveCurrent(); }), 0, 3);
    items->addWidget(TextButton("EditBtn", "Edit Params", [this] { EditParams1Click(); }), 1, 0);
    items->addWidget(TextButton("ManualBtn", "Manual Edit", [this] { m_mixList->EditCurrentLine(); }), 1, 1);
    items->addWidget(TextButton("AddEndBtn", "Add to End (Time)", [this] { AddToEndClick(); }), 1, 2);
    items->addWidget(TextButton("ItemToPoolBtn", "Current Item", [this] { SendItemToPool(m_mixList->CurrentRow()); }),
                     1, 3);
    m_params->AddRow(m_itemPanel);
    return m_params;
}

QWidget* TMixFm::MakeTextBox()
{
    m_text = new QPlainTextEdit;
    Describe(m_text, "TextMemo", "Report");
    m_text->setReadOnly(true);
    SetLook(m_text, Look::Console);
    m_textBox = new QWidget;
    auto* box = new QVBoxLayout(m_textBox);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(m_text, 1);
    box->addWidget(TextButton("CloseTextBtn", "Close", [this] { CloseTextBox(); }), 0, Qt::AlignRight);
    return m_textBox;
}

QLayout* TMixFm::MakeButtons()
{
    // The caption of this button is also state. CancelProcess1Click takes anything other than
    // "MIX" for a process that is waiting, so code that ends a process has to put exactly that
    // text back.
    m_ok = TextButton(
        "OKBtn", "MIX", [this] { OKBtnClick(); }, "Save and run Mixfile");
    SetLook(m_ok, Look::Primary);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(TextButton(
        "ResetBtn", "RESET", [this] { ResetBtnClick(); }, "Clear the mix list"));
    buttons->addStretch();
    buttons->addWidget(TextButton(
        "ExitBtn", "EXIT", [this] { CancelBtnClick(); }, "Exit Page after editing mixfile"));
    buttons->addWidget(TextButton(
        "CancelBtn", "CANCEL", [this] { CancelBtnClick(); }, "Quit Page without processing "));
    buttons->addWidget(m_ok);
    return buttons;
}

// ---- set-up, activation and closing ------------------------------------------------------------------------------

MixResult TMixFm::ShowMixEditor(const MixRequest& request)
{
    // The request has to be stored before FormActivate, which picks its branch from the process
    // number and the re-edit flag.
    SetMixParams(request);
    // A command left over from an earlier showing must not be returned when this one is cancelled.
    m_comStr = {};
    PlaceWindow(this, AskingWindow());
    FormActivate();
    exec();
    // Read only after exec has returned. The command was filled while the window was open, and the
    // name is that of the mixfile last loaded, saved, tested or made, or empty if there was none.
    return {m_comStr, m_mixfileName};
}

void TMixFm::SetMixParams(const MixRequest& request)
{
    const Folders& folders = m_state.Folders;
    m_inFile = request.Infile;
    m_cellFile = request.CellFile;
    m_processNo = request.ProcessNo;
    m_processName = request.ProcessName;
    m_reEditMode = request.ReEditMode;
    // New mixfiles go to the Mix subfolder of the user folder if there is one. It is not created
    // here; without it the user folder itself serves.
    const QString mixFolder = AsFolder(folders.UserDir) + "Mix";
    // m_outDir is kept without a final separator wherever it is set, and OutputFolder adds one
    // back before a file name is joined to it.
    m_outDir = WithoutFinalSeparator(FolderExists(mixFolder) ? mixFolder : folders.UserDir);
    m_outBase.clear();
    m_outFile.clear();
    m_runKind = kMix;
    m_file->ShowOutputFolder(m_outDir);
}

// Prepares the page in two stages: first what is common to all processes, with captions, names and
// boxes set back, then a branch for the process number that fills the pool or loads a mixfile and
// chooses the run kind.
void TMixFm::FormActivate()
{
    // CloseByProgram leaves this set. If it stayed so, closeEvent and reject would let the next
    // showing close without going through CancelBtnClick.
    m_closingByProgram = false;
    // A new mix starts with an empty list and fresh parameters; a re-edit keeps what the page held
    // until its mixfile is loaded.
    if (!m_reEditMode)
        ResetPage();
    m_program.clear();
    m_file->ResetTypedExtension(".mix");
    m_baseCaption = "MIX:  ";
    // The temporary folder is only the first default. A folder chosen in SFDirChangeClick is kept
    // from one showing to the next.
    if (m_poolDir.isEmpty())
        m_poolDir = AsFolder(m_state.Folders.TempDir);
    m_pool->ShowFolder(m_poolDir);

    static const QMap<int, QString> captions{
        {process::Mix, "MIX: Quick Mix of Mono/Stereo Files"},
        {process::RemixToStereo, "MIX: Quick Mix of Mono/Stereo Files"},
        {process::MixOffGrid, "MIXCREATE: Create (and optionally run) Mixfile"},
        {process::MixFromMixfile, "MIXEDIT: Edit Mixfile"},
        {process::MultichannelMix, "MCHMIX: Mix inputs to create a multichannel file"}};
    // A process number that is not in the map keeps the general caption set above.
    m_baseCaption = captions.value(m_processNo, m_baseCaption);
    setWindowTitle(m_baseCaption);
    SetStatus("Create mixfiles or perform a mix. ");
    m_file->ClearOutName();
    m_sound->ClearName();
    m_mixfileName.clear();
    m_file->ShowOutputRow(false);
    m_ok->setText("MIX");

    // A cell that is edited again keeps its mixfile under its own name.
    const auto cellMixfile = [this](const QString& extension) {
        // For the cell file c5 and ".mix" this looks for c5.mix in the temporary folder and
        // otherwise swaps the extension of the input, so in.wav gives in.mix. That second name is
        // returned without a test, which is why the callers ask FileExists themselves.
        const QString own = AsFolder(m_state.Folders.TempDir) + m_cellFile + extension;
        return FileExists(own) ? own : PathWithoutExt(m_inFile) + extension;
    };
    const auto selectFirst = [this](int kind) {
        // An empty pool skips SetMixProcess as well, so the set-up made before this call stands.
        if (m_pool->Count() == 0)
            return;
        m_pool->SetCurrentRow(0);
        SetMixProcess(kind);
        ShowPoolItem(0);
    };
    switch (m_processNo) {
    case process::Mix:
    case process::RemixToStereo:
        // Unticked before ShowMixLists, which keeps the mix list hidden while the box is ticked.
        m_multichannel->setChecked(false);
        // Shown from the start, so that the window does not change its layout at the first Add.
        ShowMixLists(true);
        if (m_reEditMode && FileExists(cellMixfile(".mix")))
            LoadMixfile(cellMixfile(".mix"));
        else if (!m_reEditMode)
            FillPoolFromInput();
        selectFirst(kListedMix);
        break;
    case process::MixOffGrid:
        m_multichannel->setChecked(false);
        ShowMixLists(true);
        if (m_reEditMode && FileExists(cellMixfile(".mix")))
            LoadMixfile(cellMixfile(".mix"));
        // A mixfile that is to be created starts from an empty pool, not from the inputs of the
        // cell as the other mixes do.
        if (!m_reEditMode)
            ClearPool();
        else if (m_pool->Count() > 0)
            ShowPoolItem(0);
        // Called directly and not through selectFirst, so that the page is set up even though the
        // pool may just have been emptied.
        SetMixProcess(kCreateMixfile);
        break;
    case process::MixFromMixfile:
        m_multichannel->setChecked(false);
        ShowMixLists(true);
        if (m_reEditMode && FileExists(cellMixfile(".mix")))
            LoadMixfile(cellMixfile(".mix"));
        else if (!m_reEditMode)
            FillPoolFromInput();
        selectFirst(kMix);
        break;
    case process::MultichannelMix:
        // The panels are switched in MchChkClick, which hangs on the toggled signal. Qt sends that
        // only when the state changes, so a box that is already ticked leaves the panels as they
        // are.
        m_multichannel->setChecked(true);
        if (const QString mmx = cellMixfile(".mmx"); m_reEditMode && FileExists(mmx))
            LoadMmxFile(mmx);
        else if (!m_reEditMode)
            FillPoolFromInput();
        selectFirst(kListedMix);
        break;
    default:
        // A mix of a mixfile that the user opens here.
        m_program = "submix mix ";
        ShowMixLists(true);
        m_runKind = kMix;
        SetFileBoxes(MixfileGroup::Boxes::InputAndOutput);
        m_file->ShowOutputFolder(m_outDir);
        // A mix that runs in this window writes its sound under a typed name, so the row hidden
        // above is needed after all.
        m_file->ShowOutputRow(true);
        m_status1->setText("CDP: " + m_program.trimmed());
        break;
    }
}

void TMixFm::ResetPage()
{
    // Clears the list, the parameters and the report, but not the pool: sounds already gathered
    // survive the RESET button, and FormActivate fills or empties the pool on its own.
    SetStatus({});
    CloseTextBox();
    m_mixList->Clear();
    // Set after the list is emptied, so that CheckBeforeRun does not offer to save changes that no
    // longer exist.
    m_mixList->Altered = false;
    m_params->Reset();
    SetFileBoxes(MixfileGroup::Boxes::None);
    m_sound->ClearFigures();
}

// The direct input comes first, then the further inputs named in the list in the temporary folder.
// LoadSourceCells has to come last, because it compares its lines with the file that selecting a
// sound has stored in each entry.
void TMixFm::FillPoolFromInput()
{
    ClearPool();
    if (!m_inFile.isEmpty())
        AddSoundfile(m_inFile);
    const QString temp = AsFolder(m_state.Folders.TempDir);
    for (const QString& line : LinesOf(temp + kInputsListName)) {
        if (!line.trimmed().isEmpty())
            AddSoundfile(ResolveStoredPath(line.trimmed(), temp));
    }
    LoadSourceCells();
}

// Switches the window to one kind of run. A row with a process number of its own overwrites the
// current process, program and name, so a caller that wants to return to them must use
// KeepProcessToReturnTo first. A row without one takes program and name from the current process.
// A kind without a row changes nothing.
void TMixFm::SetMixProcess(int kind)
{
    const MixRunKind* row = FindMixRunKind(kind);
    if (!row)
        return;
    QString addition = row->CaptionAddition;
    if (row->ProcessNo > 0) {
        m_processNo = row->ProcessNo;
        m_program = row->Program;
        m_processName = row->ShortName;
    } else if (const ListedMix listed = ListedMixOf(m_processNo); !listed.Program.isEmpty()) {
        m_program = listed.Program;
        m_processName = listed.ShortName;
        addition = listed.CaptionAddition;
    } else {
        // Neither the row nor the current process names a program here, so the former one stays
        // and only the caption loses its addition.
        addition.clear();
    }
    m_runKind = row->RunKind;
    m_ok->setText(row->OkCaption);
    m_ok->setEnabled(true);
    // Built from the base caption each time, so additions do not pile up when one kind follows
    // another.
    setWindowTitle(addition.isEmpty() ? m_baseCaption : m_baseCaption + ' ' + addition);
    SetStatus(row->Status);
    m_status1->setText("CDP: " + m_program.trimmed());

    switch (kind) {
    case kListedMix:
        SetFileBoxes(m_processNo == process::MultichannelMix ? MixfileGroup::Boxes::InputAndOutput
                                                             : MixfileGroup::Boxes::None);
        m_itemPanel->setVisible(true);
        break;
    case kMix:
    case kCreateMixfile:
        SetFileBoxes(MixfileGroup::Boxes::InputAndOutput);
        m_file->ShowOutputFolder(m_outDir);
        ShowMixLists(true);
        if (kind == kCreateMixfile)
            m_file->ResetTypedExtension(".mix");
        break;
    case kLevelTest:
        // A level test makes no file and so takes no output name; CheckBeforeRun leaves out its
        // output checks for the same kind.
        SetFileBoxes(MixfileGroup::Boxes::Input);
        ShowMixLists(true);
        break;
    default:
        SetFileBoxes(MixfileGroup::Boxes::InputAndOutput);
        m_file->ShowOutputFolder(m_outDir);
        m_itemPanel->setVisible(true);
        SetStatus(row->Status + "Open a valid mixfile as input, enter an output mixfile name and click the PROCESS "
                                "button.");
        break;
    }
}

void TMixFm::SetFileBoxes(MixfileGroup::Boxes boxes)
{
    // The output extension follows from the process number and the run kind, so both must hold
    // their new values before this is called.
    m_file->EnableBoxes(boxes, MixOutputExtension(m_processNo, m_runKind));
}

void TMixFm::ShowMixLists(bool show)
{
    // The tick box overrules the argument: a request to show the mix list leaves it hidden during
    // a multichannel mix.
    m_mixList->setVisible(show && !m_multichannel->isChecked());
    m_pool->ShowReplaceButton(show);
}

void TMixFm::CancelBtnClick()
{
    SetStatus({});
    CloseTextBox();
    m_inFile.clear();
    m_outBase.clear();
    // RunMix may have filled the command earlier in this showing. Mode 0 sets the answer of a
    // cancelled window apart from the Mode 1 that OKBtnClick returns.
    m_comStr.Mode = 0;
    CloseByProgram();
}

void TMixFm::CloseByProgram()
{
    m_player.Close();
    // Set before done, so that a close event raised on the way out is let through instead of
    // starting another cancel.
    m_closingByProgram = true;
    // A finished MIX and a cancel both end with Rejected. ShowMixEditor does not use the result of
    // exec; the difference lies in m_comStr.
    done(Rejected);
}

void TMixFm::closeEvent(QCloseEvent* event)
{
    // Closing from the title bar is turned into a cancel, so that the player is closed and the
    // command gets its Mode 0. The event itself is ignored because CancelBtnClick closes the
    // window.
    if (!m_closingByProgram) {
        event->ignore();
        CancelBtnClick();
        return;
    }
    QDialog::closeEvent(event);
}

void TMixFm::reject()
{
    // QDialog calls this for the Esc key, which has to take the same way out as the title bar. The
    // flag lets a close that the program began pass to the base class.
    if (m_closingByProgram)
        QDialog::reject();
    else
        CancelBtnClick();
}

void TMixFm::ResetBtnClick()
{
    if (m_dialogs.Ask(BoxKind::Confirmation, "Reset will clear the current Mixlist\nAre you sure", Buttons::YesNo) ==
        Answer::No)
        return;
    ResetPage();
    SetStatus("Create mixfiles or perform a mix");
}

void TMixFm::SetStatus(const QString& text)
{
    m_status0->setText(text);
}

void TMixFm::ShowUsage()
{
    // The help follows what is on screen before it follows the process: a visible mix list gives
    // the mixfile help, a visible multichannel panel its own, and the current process counts only
    // when neither is shown.
    int process = m_processNo;
    if (m_mixList->isVisible())
        process = process::MixFromMixfile;
    else if (m_mchGroup->isVisible())
        process = process::MultichannelMix;
    const QString file = UsageFileFor(process, m_state.Folders.BatDir);
    if (file.isEmpty())
        return;
    m_usage.ShowUsage(process, file);
    m_usage.setWindowTitle(windowTitle());
    PlaceWindow(&m_usage, this, BoxPlace{150, y() + 200});
    m_usage.exec();
}

// ---- the soundfile list and the current sound --------------------------------------------------------------------

MixRec* TMixFm::CurrentEntry()
{
    return m_pool->CurrentEntry();
}

void TMixFm::AddSoundfile(const QString& path)
{
    // The pool does not grow past kMostEntries because those who append see to it: this method and
    // SendItemToPool report a full list, ReplacePoolWithMixList stops, and LoadPoolList passes the
    // limit to its reader.
    if (m_pool->IsFull()) {
        m_dialogs.Error("The soundfile list holds at most " + QString::number(kMostEntries) + " sounds.", kMixPlace);
        return;
    }
    // The entry learns its file when the sound is selected.
    m_pool->Append(path);
    // The row is made current first, because ShowEntry fills the parameter panels only for the
    // entry that CurrentEntry returns.
    m_pool->SetCurrentRow(m_pool->Count() - 1);
    SelectSound(m_pool->Count() - 1);
}

void TMixFm::SelectSF1Click()
{
    // The remembered folder may have been removed since it was chosen; the temporary folder then
    // stands in.
    const QString folder = FolderExists(m_poolDir) ? m_poolDir : m_state.Folders.TempDir;
    const QString path = m_dialogs.OpenFile({.Title = "Select soundfile", .Folder = folder, .Filter = kSoundFilter});
    if (!path.isEmpty() && FileExists(path))
        AddSoundfile(path);
}

void TMixFm::PoolOpen1Click()
{
    const QString pool = ResolveStoredPath("Pool", AsFolder(m_state.Folders.UserDir));
    // The folder for sound lists is made when it is first needed. If it still does not exist
    // afterwards, the dialog starts in the user folder.
    EnsureFolder(pool);
    const QString folder = FolderExists(pool) ? pool : m_state.Folders.UserDir;
    const QString path = m_dialogs.OpenFile(
        {.Title = "Open Pool File",
         .Folder = folder,
         .Filter = "File List(*.lst)|*.lst|Text files (*.txt)|*.txt|All Files (*.*)|*.*",
         .FileName = FileExists(AsFolder(folder) + "RecFiles.txt") ? QString("RecFiles.txt") : QString()});
    if (!path.isEmpty())
        LoadPoolList(path);
}

void TMixFm::LoadPoolList(const QString& path)
{
    const QStringList items = ReadSoundList(path, kMostEntries);
    ClearPool();
    // Entries go in with their path alone. SelectSound queries a sound when it is first shown, so
    // a long list does not wait for a query of each file while loading.
    for (const QString& item : items)
        m_pool->Append(item);
    if (m_pool->Count() > 0) {
        m_pool->SetCurrentRow(0);
        ShowPoolItem(0);
    }
}

void TMixFm::DeleteSfile1Click()
{
    const int row = m_pool->CurrentRow();
    if (row < 0)
        return;
    // The last sound goes through ClearPool, so that the sound card is emptied together with the
    // list.
    if (m_pool->Count() == 1) {
        ClearPool();
        return;
    }
    m_pool->RemoveAt(row);
    // The following sound has moved up into the freed row and is shown next. After the last of
    // five sounds, row 4, is removed, the count is 4 and row 3 is shown.
    ShowPoolItem(std::min(row, m_pool->Count() - 1));
}

void TMixFm::ClearPool()
{
    m_pool->Clear();
    m_sound->Clear();
}

void TMixFm::SFDirChangeClick()
{
    SetStatus("Select current Soundfiles/Project Folder");
    const QString start = FolderExists(m_poolDir) ? m_poolDir : m_state.Folders.TempDir;
    const QString folder =
        m_dialogs.SelectFolder({.Title = "Select current Soundfiles/Project Folder", .Folder = start});
    if (folder.isEmpty())
        return;
    m_poolDir = AsFolder(folder);
    m_pool->ShowFolder(m_poolDir);
}

void TMixFm::ShowPoolItem(int row)
{
    if (m_pool->Count() == 0)
        return;
    // With three sounds a row of 7 becomes 2 and a row of -1 becomes 0, so callers need not check
    // the range.
    row = std::clamp(row, 0, m_pool->Count() - 1);
    m_pool->SetCurrentRowQuietly(row);
    const QString path = m_pool->AddedPath(row);
    // Shows where this sound lies. m_poolDir, where the file dialog starts, is not changed by it.
    m_pool->ShowFolder(FolderOf(path));
    if (FileExists(path))
        SelectSound(row);
    // The first sound decides the kind of mix: with 4 channels it ticks the box, and MchChkClick
    // then swaps the mix list for the multichannel panel. A channel count that cannot be read is
    // taken as 1 and ticks nothing.
    if (row == 0 && ToInt(m_pool->Entry(0).Chans).value_or(1) > 2 && !m_multichannel->isChecked())
        m_multichannel->setChecked(true);
}

void TMixFm::PoolFileInfo(bool ofMixList)
{
    // Each list answers only for itself: without a current row in the list asked for, the other
    // list's selection is not used and the error is shown.
    if (ofMixList && m_mixList->CurrentRow() >= 0)
        ShowFileInfo(m_mixList->Sound(m_mixList->CurrentRow()));
    else if (!ofMixList && m_pool->CurrentRow() >= 0)
        ShowFileInfo(m_pool->Path(m_pool->CurrentRow()));
    else
        m_dialogs.Error("No current soundfile!\nSelect soundfile from Pool or from File Menu");
}

// Loads the sound of a pool row in one of two ways. An entry that already names its file was
// visited before and is shown from what it holds; a new one is queried through ShowSoundInfo,
// filled in and then shown. Either way the player is opened only for some .wav files.
void TMixFm::SelectSound(int row)
{
    // Closed before any check, so that an early return does not leave the player on the sound
    // selected before.
    m_player.Close();
    const QString path = m_pool->AddedPath(row);
    if (!IsMixSoundName(path)) {
        m_dialogs.Error("Selected file is not a recognised Soundfile");
        return;
    }
    MixRec& entry = m_pool->Entry(row);
    if (!entry.SoundFile.isEmpty()) {
        ShowEntry(entry);
        std::optional<int> channels = ToInt(entry.Chans);
        if (!channels) {
            m_dialogs.Error("Soundfile: number of channels not clear; assuming 1.");
            channels = 1;
        }
        m_params->EnableChannels(*channels);
        // The divisor is a floating-point number, so 2500 ms becomes 2.5 seconds and not 2.
        if (LowerExtensionOf(path) == ".wav" && *channels < 3)
            m_player.Open(path, entry.DurationMs / 1000.0);
        return;
    }
    entry.SoundFile = path;
    m_sound->ShowPath(path);
    const SoundFileInfo info = ShowSoundInfo(path);
    if (info.Channels <= 0) {
        m_dialogs.Error("Soundfile has 0 channels.");
        return;
    }
    m_params->EnableChannels(info.Channels);
    m_params->SetDefaults(info.Channels, m_multichannel->isChecked());
    entry.Chans = QString::number(info.Channels);
    entry.DurationText = info.LengthText;
    entry.DurationMs = EntryMs(info.Seconds());
    entry.Peaks = info.Peaks;
    SetStartingValues(entry, info.Channels);
    // Shown only now, when channels, duration, peaks and starting values are all in the entry.
    ShowEntry(entry);
    if (LowerExtensionOf(path) == ".wav" && (info.Channels < 3 || info.Extensible))
        m_player.Open(path, info.Seconds());
}

void TMixFm::ShowEntry(const MixRec& entry)
{
    m_sound->ShowEntry(entry);
    // The panels belong to the current entry, so showing another one leaves them alone. The test
    // compares addresses, not contents, because two rows may name the same sound.
    if (MixRec* current = CurrentEntry(); current == &entry)
        m_params->ShowEntry(*current, m_multichannel->isChecked());
}

SoundFileInfo TMixFm::ShowSoundInfo(const QString& path)
{
    setWindowTitle(m_baseCaption + " Getting File Information...");
    const SoundFileInfo info = m_info.QuerySoundFileInfo(path);
    setWindowTitle(m_baseCaption);
    // No channels means that the query failed. That is reported here and the card shows a length
    // of 0, but the result is still returned, so the caller has to test the channels again before
    // using it.
    if (info.Channels <= 0)
        m_dialogs.Error("Unable to get File Information");
    m_sound->ShowLength(info.Channels > 0 ? info.LengthText : "0");
    return info;
}

void TMixFm::LoadSourceCells()
{
    if (m_pool->Count() == 0)
        return;
    const QStringList lines = LinesOf(AsFolder(m_state.Folders.TempDir) + kMixInputList);
    // Line and pool row go together by position, and the file name must agree too. A sound whose
    // line names another file gets no source from it instead of a wrong one.
    for (int row = 0; row < lines.size() && row < m_pool->Count(); ++row) {
        const SplitLine split = SplitFirstField(lines[row]);
        if (!split.First.isEmpty() && IsSameFile(split.First, m_pool->Entry(row).SoundFile))
            m_pool->Entry(row).SourceCell = split.Rest;
    }
    // The card was filled while the sounds were being added, before their sources were known, so
    // the current one is completed now.
    if (CurrentEntry())
        m_sound->ShowSource(CurrentEntry()->SourceCell);
}

void TMixFm::ShowSourceFiles()
{
    const QString list = AsFolder(m_state.Folders.TempDir) + kMixInputList;
    if (!FileExists(list)) {
        m_textBox->show();
        return;
    }
    QStringList lines;
    for (const QString& line : LinesOf(list)) {
        const SplitLine split = SplitFirstField(line);
        lines << FileNameOnly(split.First) + "   " + FileNameOnly(split.Rest);
    }
    // Wrapping is off so that each pair of names stays on a line of its own.
    ShowText(lines, false);
}

void TMixFm::ShowFileInfo(const QString& path)
{
    if (!FileExists(path)) {
        m_dialogs.Error("No current soundfile!\nSelect soundfile from Pool or from File Menu");
        return;
    }
    const SoundFileInfo info = m_info.QuerySoundFileInfo(path);
    const QString report = m_state.Folders.RunFilesDir() + kFileInfoResultName;
    // Both signs have to be missing before the query counts as failed: a channel count and a
    // result file.
    if (info.Channels <= 0 && !FileExists(report)) {
        m_dialogs.Error("Sorry - cannot find Soundfile details\nPlease reselect the soundfile and try again");
        return;
    }
    QStringList lines{path, "channels: " + QString::number(info.Channels), "duration: " + info.LengthText + " secs",
                      "sample rate: " + QString::number(info.SampleRate)};
    for (qsizetype channel = 0; channel < info.Peaks.size(); ++channel)
        lines << "peak of channel " + QString::number(channel + 1) + ": " + info.Peaks[channel];
    ShowText(lines, true);
}

// ---- the mix list --------------------------------------------------------------------------------------------------

bool TMixFm::MakeLine(QString& line)
{
    // Builds the parameter text of a mix line from the panels and the current sound. Without a
    // usable sound it reports that, returns false and leaves the argument untouched. Warnings from
    // MakeMixLine are shown but do not hold the line back.
    const MixRec* entry = CurrentEntry();
    if (!entry || entry->SoundFile.isEmpty() || !m_sound->HasSound()) {
        m_dialogs.Error("Please select soundfile using file selector.");
        return false;
    }
    const MixLine made = MakeMixLine(m_params->LineFields(entry->Chans, m_sound->Channels()), m_pool->CurrentRow() + 1);
    for (const QString& warning : made.Warnings)
        m_dialogs.Warn(warning);
    line = made.Params;
    return true;
}

void TMixFm::AddtoList1Click()
{
    // Building a list turns a quick mix into a mix from a mixfile. The change lasts, so OKBtnClick
    // returns the new process number to the caller.
    if (m_processNo == process::Mix)
        m_processNo = process::MixFromMixfile;
    ShowMixLists(true);
    PlaceCurrentSound(Placement::Append);
}

void TMixFm::InsertList1Click()
{
    PlaceCurrentSound(Placement::Insert);
}

void TMixFm::UpdateItem1Click()
{
    PlaceCurrentSound(Placement::Replace);
}

void TMixFm::PlaceCurrentSound(Placement placement)
{
    // One row serves all three placements. Append takes the count, one past the last row, and so
    // works on an empty list; Insert and Replace need a current row and are refused when there is
    // none.
    const int row = placement == Placement::Append ? m_mixList->Count() : m_mixList->CurrentRow();
    if (row < 0) {
        m_dialogs.Error("Please click on Soundfile in List\nto select insertion point");
        return;
    }
    QString line;
    if (!MakeLine(line))
        return;
    // MakeLine returns true only with a current entry, so the pointer needs no second test.
    const QString sound = CurrentEntry()->SoundFile;
    if (placement == Placement::Replace) {
        m_mixList->Replace(row, sound, line);
    } else {
        m_mixList->Insert(row, sound, line);
        UpdateMixLength();
    }
    m_mixList->Altered = true;
}

void TMixFm::EditParams1Click()
{
    const int row = m_mixList->CurrentRow();
    if (row < 0 || m_mixList->Params(row).isNull())
        return;
    const QString sound = m_mixList->Sound(row);
    m_sound->ShowPath(sound);
    const bool exists = FileExists(sound);
    if (!exists)
        m_dialogs.Warn("WARNING: Soundfile does not exist!\nCannot get soundfile length");
    m_sound->ShowLengthKnown(exists);
    // Field 1 holds the channel count; text there that is not a number is shown as 1 channel.
    const std::array<QString, 6> fields = ParseMixParams(m_mixList->Params(row));
    m_sound->ShowChannels(QString::number(ToInt(fields[1]).value_or(1)));
    m_params->LoadParamLine(fields);
}

void TMixFm::ClearMixlist1Click()
{
    // A hidden or empty list has nothing to lose, so no question is asked.
    if (!m_mixList->isVisible() || m_mixList->Count() == 0)
        return;
    if (!m_dialogs.Confirm("Clear current Mix List without saving.\nAre you sure?", Buttons::OkCancel))
        return;
    CloseTextBox();
    m_mixList->Clear();
}

void TMixFm::AddToEndClick()
{
    // The start time becomes the length that the list has reached, so the next sound added begins
    // where the latest one ends.
    m_params->SetStartTime(MsToMinSec(m_mixList->LengthMs()));
}

void TMixFm::UpdateMixLength()
{
    // Reports where the current sound ends: one of 3000 ms that starts at 2.5 seconds reaches 3000
    // + 2500 = 5500 ms. A start time that cannot be read counts as 0.
    const MixRec* entry = CurrentEntry();
    m_mixList->Reach((entry ? entry->DurationMs : 0) +
                     EntryMs(ToReal(m_params->StartTimeText().trimmed()).value_or(0)));
}

void TMixFm::SendItemToPool(int row)
{
    // The menu passes the current row, which is negative when nothing is selected; such a call
    // ends here without a message.
    if (row < 0 || row >= m_mixList->Count())
        return;
    const QString sound = m_mixList->Sound(row);
    if (!FileExists(sound)) {
        if (m_dialogs.Confirm("Selected file does not exist.\nRemove from Mix List?"))
            m_mixList->Remove(row);
        return;
    }
    // A sound that is already listed is selected instead of added. Both the path in use and the
    // path it was added under are compared, without regard to case, and a match on either is
    // enough.
    if (!m_allowDuplicates->isChecked()) {
        for (int item = 0; item < m_pool->Count(); ++item) {
            if (m_pool->Path(item).compare(sound, Qt::CaseInsensitive) == 0 ||
                m_pool->AddedPath(item).compare(sound, Qt::CaseInsensitive) == 0) {
                m_pool->SetCurrentRow(item);
                ShowPoolItem(item);
                return;
            }
        }
    }
    if (m_pool->IsFull()) {
        m_dialogs.Error("The soundfile list holds at most " + QString::number(kMostEntries) + " sounds.", kMixPlace);
        return;
    }
    const SoundFileInfo info = m_info.QuerySoundFileInfo(sound);
    // The entry starts from the line's own parameters, and the query supplies the duration and
    // peaks, which are set after it.
    MixRec entry = EntryFromMixLine(sound, m_mixList->Params(row));
    entry.DurationText = info.LengthText;
    entry.DurationMs = EntryMs(info.Seconds());
    entry.Peaks = info.Peaks;
    m_pool->Append(sound, entry);
    m_pool->SetCurrentRow(m_pool->Count() - 1);
    ShowPoolItem(m_pool->Count() - 1);
}

void TMixFm::SendWholeListToPool()
{
    const int room = kMostEntries - m_pool->Count();
    // The bound keeps the loop from reaching a full pool, where SendItemToPool would show its
    // error again for each further row.
    for (int row = 0; row < m_mixList->Count() && row < room; ++row)
        SendItemToPool(row);
}

void TMixFm::ReplacePoolWithMixList()
{
    ClearPool();
    for (int row = 0; row < m_mixList->Count() && !m_pool->IsFull(); ++row) {
        const QString sound = m_mixList->Sound(row);
        // A comment line names no sound and gets no entry, so pool rows may lag behind the rows of
        // the mix list.
        if (IsMixComment(sound))
            continue;
        m_pool->Append(sound, EntryFromMixLine(sound, m_mixList->Params(row)));
    }
}

void TMixFm::AddPoolToMixList()
{
    if (m_processNo == process::Mix)
        m_processNo = process::MixFromMixfile;
    for (int row = 0; row < m_pool->Count(); ++row) {
        // AddtoList1Click builds its line from the current entry and the parameter panels, so each
        // sound has to be made current and shown before it is added.
        m_pool->SetCurrentRow(row);
        ShowPoolItem(row);
        AddtoList1Click();
    }
}

void TMixFm::ReplaceFilesFromLine()
{
    if (m_pool->Count() == 0)
        return;
    const std::optional<QString> answer =
        m_dialogs.InputQuery("ENTER OFFSET VALUE", "Replace files from Line number", "1");
    const int line = answer ? ToInt(answer->trimmed()).value_or(0) : 0;
    const int start = std::max(line - 1, 0);
    while (m_mixList->Count() < start + m_pool->Count())
        m_mixList->Insert(m_mixList->Count(), {},
                          MakeMixLine({.ChannelText = "1", .Time = "0", .Channels = "1", .Level1 = "1.0"}, 1).Params);
    for (int item = 0; item < m_pool->Count(); ++item)
        m_mixList->SetSound(start + item, m_pool->Path(item));
}

// ---- multichannel mixes ------------------------------------------------------------------------------------------

void TMixFm::MchChkClick(bool on)
{
    // A process that is waiting has to be ended first, because the menu with its cancel item is
    // disabled by the next step.
    if (on)
        CancelProcess1Click();
    // These menus work on the mix list, which is hidden during a multichannel mix, so they are
    // disabled and enabled together with it.
    m_processMenu->setEnabled(!on);
    m_mixListMenu->setEnabled(!on);
    m_addPoolToMix->setEnabled(!on);
    m_params->SetMultichannel(on);
    m_mixList->setVisible(!on);
    m_pool->ShowReplaceButton(!on);
    m_mchGroup->setVisible(on);
}

void TMixFm::AddRouteParams()
{
    // The parameter panels say which channel of the sound is meant and at what level; the output
    // channel is the one ticked in the multichannel panel.
    m_mchGroup->AddRoute(m_params->CheckedChannel(), m_params->LevelText());
}

void TMixFm::InsertInMchList()
{
    const MixRec* entry = CurrentEntry();
    if (!entry || entry->SoundFile.isEmpty()) {
        m_dialogs.Error("Please select soundfile using file selector.");
        return;
    }
    // The mixfile may need another name for the sound than the pool uses. An empty answer means
    // that there is none it could use, and the sound is refused before it reaches the list.
    const QString sound = MultichannelMixName(entry->SoundFile, m_state.Folders.TempDir);
    if (sound.isEmpty()) {
        m_dialogs.Warn("GAP IN SOUNDFILE NAME OR FOLDER-NAME!\n\nThis file cannot be included in a CDP Mixfile.\n"
                       "Please re-locate / rename the file and re-select.",
                       kMixPlace);
        return;
    }
    m_mchGroup->Insert(sound, m_params->StartTimeText(), m_sound->Channels());
}

// ---- mixfiles ----------------------------------------------------------------------------------------------------

bool TMixFm::LoadMixfile(const QString& path)
{
    if (!FileExists(path)) {
        m_dialogs.Error("Mixfile: " + path + " does not exist.");
        return false;
    }
    if (m_mixList->Count() > 0 &&
        !m_dialogs.Confirm("Loading a mixfile will clear the current Mixlist.\nAre you sure?"))
        return false;
    // Parsed before anything on the page is touched, so a file that cannot be read costs nothing
    // of the current list.
    const std::optional<MixList> list = ReadMixfile(path, m_state.Folders.TempDir);
    if (!list) {
        m_dialogs.Error("Mixfile: " + path + " cannot be read.");
        return false;
    }
    m_mixList->Show(*list);
    // The end of the loaded mix is worked out from its lines, so that AddToEndClick can place a
    // further sound behind it at once.
    m_mixList->Reach(EntryMs(MixEndSeconds(*list)));
    SetFileBoxes(MixfileGroup::Boxes::InputAndOutput);
    m_file->SetInfile(path);
    // SaveMixfileSameName goes by this name, and ShowMixEditor returns it to the caller.
    m_mixfileName = path;
    // A path with a ~ in it leaves the output folder alone. The scratch mixfile of Level1Click has
    // one in its name, so loading it does not move later output to the temporary folder.
    if (!path.contains('~'))
        m_outDir = WithoutFinalSeparator(FolderOf(path));
    m_file->ShowOutputFolder(m_outDir);
    return true;
}

bool TMixFm::LoadMmxFile(const QString& path)
{
    const std::optional<QStringList> lines = ReadLines(path);
    if (!lines) {
        m_dialogs.Error("Mixfile: " + path + " does not exist.");
        return false;
    }
    // Only the panel is filled here; ticking the multichannel box is left to the caller.
    m_mchGroup->SetLines(*lines);
    SetFileBoxes(MixfileGroup::Boxes::InputAndOutput);
    m_file->SetInfile(path);
    m_mixfileName = path;
    m_outDir = WithoutFinalSeparator(FolderOf(path));
    m_file->ShowOutputFolder(m_outDir);
    return true;
}

void TMixFm::OpenMix1Click()
{
    const QString path = m_dialogs.OpenFile(
        {.Title = "Open Mix File", .Folder = m_outDir, .Filter = "MixFiles (*.mix)|*.mix|Any files (*.*)|*.*"});
    if (path.isEmpty())
        return;
    // Unticking swaps the panels through MchChkClick and has to come before ShowMixLists, which
    // would otherwise keep the mix list hidden.
    if (m_multichannel->isChecked())
        m_multichannel->setChecked(false);
    ShowMixLists(true);
    if (LoadMixfile(path)) {
        m_itemPanel->show();
        m_pool->ShowReplaceButton(true);
        m_mchGroup->hide();
    }
}

void TMixFm::MmxOpen1Click()
{
    const QString path = m_dialogs.OpenFile({.Title = "Open Multichannel Mix File",
                                             .Folder = m_outDir,
                                             .Filter = "MixFiles (*.mmx)|*.mmx|Any files (*.*)|*.*"});
    if (path.isEmpty() || !LoadMmxFile(path))
        return;
    // Ticked only after the file has loaded, so a cancelled dialog or a failed read leaves the
    // page on the kind of mix it had.
    if (!m_multichannel->isChecked())
        m_multichannel->setChecked(true);
    m_itemPanel->hide();
    m_pool->ShowReplaceButton(false);
    m_mchGroup->show();
}

bool TMixFm::SaveMixfile()
{
    // Saves under a name that the user chooses and returns true only when the file has been
    // written; CheckBeforeRun takes over the new name on that condition. An empty or inconsistent
    // list is refused before a name is asked for.
    const MixList list = m_mixList->List();
    if (list.IsEmpty()) {
        m_dialogs.Error("Nothing to save!");
        return false;
    }
    if (!list.IsConsistent()) {
        m_dialogs.Error(kMismatchedHalves);
        return false;
    }
    const QString name = m_file->OutName();
    const QString path = m_dialogs.SaveFile({.Title = "Save Mixfile...",
                                             .Folder = m_outDir,
                                             .Filter = kMixFilter,
                                             .FileName = name.isEmpty() ? QString() : name + ".mix",
                                             .DefaultExt = ".mix"});
    // A list that could not be written stays altered, and the window goes on naming the file it came from.
    QStringList lines = list.Lines();
    // The order counts. A cancelled dialog ends the save first, then KeepPassingSounds may change
    // the lines to name copies, and only then are the lines written.
    if (path.isEmpty() || !KeepPassingSounds(lines, path) || !m_dialogs.Check(WriteLines(path, lines)))
        return false;
    SetFileBoxes(MixfileGroup::Boxes::InputAndOutput);
    m_mixfileName = path;
    m_file->SetInfile(path);
    m_mixList->Altered = false;
    // Warned after the save, because a name with a blank does not prevent the file from being
    // written, only from being mixed as it stands.
    WarnOfGaps(lines);
    return true;
}

void TMixFm::SaveMixfileSameName()
{
    // Each list goes to its own kind of file, and never to the scratch mixfile of a level test.
    if (m_multichannel->isChecked()) {
        // Both kinds of list share m_mixfileName, so its extension has to be tested before the
        // file is written over. A name that does not suit leads to the dialog instead.
        if (QStringList lines = m_mchGroup->Lines(); SavesInPlace(m_mixfileName, ".mmx")) {
            if (KeepPassingSounds(lines, m_mixfileName))
                m_dialogs.Check(WriteLines(m_mixfileName, lines));
        } else {
            MmxSave1Click();
        }
        return;
    }
    if (!SavesInPlace(m_mixfileName, ".mix")) {
        SaveMixfile();
        return;
    }
    const MixList list = m_mixList->List();
    if (!list.IsConsistent()) {
        m_dialogs.Error(kMismatchedHalves);
        return;
    }
    if (QStringList lines = list.Lines();
        KeepPassingSounds(lines, m_mixfileName) && m_dialogs.Check(WriteLines(m_mixfileName, lines)))
        WarnOfGaps(lines);
}

void TMixFm::MmxSave1Click()
{
    if (m_mchGroup->Count() == 0) {
        m_dialogs.Error("Nothing to save!");
        return;
    }
    const QString path = m_dialogs.SaveFile({.Title = "Save Multi-channel Mixfile...",
                                             .Folder = m_outDir,
                                             .Filter = "Mixfiles (*.mmx)|*.mmx|Any files (*.*)|*.*",
                                             .DefaultExt = ".mmx"});
    QStringList lines = m_mchGroup->Lines();
    // A cancelled dialog, a cancelled question about copies and a failed write all leave the
    // former mixfile name in place.
    if (path.isEmpty() || !KeepPassingSounds(lines, path) || !m_dialogs.Check(WriteLines(path, lines)))
        return;
    SetFileBoxes(MixfileGroup::Boxes::InputAndOutput);
    m_mixfileName = path;
    m_file->SetInfile(path);
}

void TMixFm::MixdirChangeClick()
{
    SetStatus("Select Mixfiles Folder");
    const QString start = FolderExists(m_outDir) ? m_outDir : m_state.Folders.UserDir;
    const QString folder = m_dialogs.SelectFolder({.Title = "Select Mixfiles Folder", .Folder = start});
    if (folder.isEmpty())
        return;
    m_outDir = WithoutFinalSeparator(folder);
    m_file->ShowOutputFolder(m_outDir);
}

void TMixFm::WarnOfGaps(const QStringList& lines)
{
    // The mix programs read no name with a blank; the runs of this window give them copies instead.
    static const QRegularExpression soundWithBlank(R"(^\s*(\S+ [^;]*?\.(?:wav|aiff?|aifc))\s)",
                                                   QRegularExpression::CaseInsensitiveOption);
    QStringList gaps;
    // The pattern looks for a line that starts with a name holding a blank before its extension:
    // "my voice.wav 0 1 1.0" yields "my voice.wav", while "voice.wav 0 1 1.0" yields nothing.
    for (const QString& line : lines) {
        if (const QRegularExpressionMatch match = soundWithBlank.match(line); match.hasMatch())
            gaps << match.captured(1);
    }
    if (!gaps.isEmpty())
        m_dialogs.Warn("GAP IN SOUNDFILE NAME OR FOLDER-NAME!\n\nThis file cannot be included in a CDP Mixfile.\n"
                       "Please re-locate / rename the file and re-select.\n\n" +
                           gaps.join('\n'),
                       kMixPlace);
}

void TMixFm::AskSaveMixfile(const QStringList& lines)
{
    // Offers a lasting copy once the temporary mixfile of the run has been written. Declining,
    // cancelling or a failed write does not stop the mix, since OKBtnClick goes on in any case.
    if (!m_dialogs.Confirm("Do you want to save the mixfile for this mix?"))
        return;
    const bool multichannel = m_processNo == process::MultichannelMix;
    const QString path = m_dialogs.SaveFile(
        {.Title = "Save Mixfile...",
         .Folder = m_outDir,
         .Filter = multichannel ? "Mixfiles (*.mix)|*.mix|Multichan (*.mmx)|*.mmx|Any files (*.*)|*.*" : kMixFilter,
         .DefaultExt = multichannel ? ".mmx" : ".mix"});
    // Works on a copy of the lines, because KeepPassingSounds may change them to name other files
    // while the caller's list is to stay as it is.
    if (QStringList kept = lines;
        !path.isEmpty() && KeepPassingSounds(kept, path) && m_dialogs.Check(WriteLines(path, kept))) {
        m_mixfileName = path;
        WarnOfGaps(kept);
    }
}

bool TMixFm::KeepPassingSounds(QStringList& lines, const QString& path)
{
    // Looks for sounds in the temporary folder, which do not last as long as a saved mixfile, and
    // asks what to do about them. It returns false when nothing is to be saved, which is on Cancel
    // or when copying fails. The lines may be changed on Yes, so a caller must write them after
    // this call and not before. Without such sounds it returns true and asks nothing.
    const QString temp = AsFolder(m_state.Folders.TempDir);
    const bool multichannel = LowerExtensionOf(path) == ".mmx";
    const QStringList passing = SoundsInFolder(lines, temp, multichannel);
    if (passing.isEmpty())
        return true;
    QStringList names;
    for (const QString& sound : passing)
        names << "   " + FileNameOnly(sound);
    const Answer answer =
        m_dialogs.Ask(BoxKind::Confirmation,
                      "This mixfile names sounds of the patch grid, which are erased when the program starts again:\n" +
                          names.join('\n') +
                          "\n\nYES: save copies of them beside the mixfile, which then names the copies.\n"
                          "NO: save it as it is; it will not mix once the program has started again.\n"
                          "CANCEL: save nothing.",
                      Buttons::YesNoCancel, kMixPlace);
    if (answer == Answer::Cancel)
        return false;
    // No skips the copying and keeps the lines as they are; with Yes the save depends on the
    // copies having been made.
    return answer == Answer::No || m_dialogs.Check(KeepSoundsWithMixfile(lines, temp, path, multichannel));
}

void TMixFm::FileDropped(const QString& path)
{
    // The extension alone decides what happens to a dropped file, and one of another kind is
    // ignored without a message.
    const QString extension = LowerExtensionOf(path);
    if (extension == ".mix") {
        ShowMixLists(true);
        LoadMixfile(path);
    } else if (extension == ".mmx") {
        LoadMmxFile(path);
    } else if (extension == ".wav") {
        AddSoundfile(path);
    } else if (extension == ".lst") {
        LoadPoolList(path);
    }
}

// ---- mixes and mixfile processes ---------------------------------------------------------------------------------

void TMixFm::OKBtnClick()
{
    // With a report or the line editor open, the first click only closes them. The Return key
    // leads here as well, so ending an edit with it does not start a mix.
    if (m_textBox->isVisible() || m_mixList->LineEditorShown()) {
        CloseTextBox();
        m_mixList->CloseLineEditor();
        return;
    }
    // Three ways part here. A multichannel mix and the other processes of the mix editor write a
    // temporary mixfile, leave a command in m_comStr and close the window; any other process is
    // checked and run while the window stays open.
    if (m_processNo == process::MultichannelMix) {
        m_reEditMode = false;
        const QStringList lines = m_mchGroup->Lines();
        if (lines.isEmpty()) {
            m_dialogs.Error("Nothing to mix!");
            return;
        }
        // If the temporary mixfile cannot be written, the window stays open with its list intact,
        // so the user can try again.
        if (!WriteTempMixfile(MixListOfLines(lines)))
            return;
        AskSaveMixfile(lines);
        m_comStr = {.ProcessNo = m_processNo,
                    .Mode = 1,
                    .Built = 1,
                    .Program = "newmix multichan ",
                    .Params = " -s0" + GainOption(m_file->Gain())};
        CloseByProgram();
        return;
    }
    if (!IsMixEditorProcess(m_processNo)) {
        // The result reads the other way round from what one might expect: true means that the run
        // is refused.
        if (CheckBeforeRun())
            return;
        m_player.Close();
        RunMix();
        return;
    }

    m_reEditMode = false;
    MixList list = m_mixList->List();
    if (!list.IsConsistent()) {
        m_dialogs.Error(kMismatchedHalves);
        return;
    }
    // A list made by the user takes precedence and is marked as built. Only when it is empty are
    // the pool's entries mixed directly, each with the parameters it holds.
    if (!list.IsEmpty())
        m_comStr.Built = 1;
    else
        list = MixListOfEntries(m_pool->Entries());
    if (list.IsEmpty()) {
        m_dialogs.Error("Nothing to mix!");
        return;
    }
    if (!WriteTempMixfile(list))
        return;
    AskSaveMixfile(list.Lines());
    m_mixList->Altered = false;
    m_comStr.ProcessNo = m_processNo;
    m_comStr.Mode = 1;
    m_comStr.Program = "submix mix ";
    m_comStr.Params = GainOption(m_file->Gain());
    CloseByProgram();
}

bool TMixFm::WriteTempMixfile(const MixList& list)
{
    // The mixfile is named after the cell, which is how FormActivate finds it when the cell is
    // edited again. The cell file ~5 gives ~5.mix, and copies of sounds get the base name
    // ~mixsound_5_, as mid(1) drops the first character.
    const QString extension = m_processNo == process::MultichannelMix ? ".mmx" : ".mix";
    const QString temp = AsFolder(m_state.Folders.TempDir);
    return m_dialogs.Check(
        WriteRunnableMixfile(list, temp, temp + m_cellFile + extension, "~mixsound_" + m_cellFile.mid(1) + "_"));
}

void TMixFm::StartMixfileProcess(int kind)
{
    // Unticking comes first because it brings the mix list back into view, and the test below
    // refuses a list that is not visible.
    m_multichannel->setChecked(false);
    if (!m_mixList->isVisible() || m_mixList->Count() == 0) {
        m_dialogs.Error(kNoMixfile, kMixPlace);
        return;
    }
    // Has to come before SetMixProcess, which overwrites the process, program and title that are
    // saved here. Nothing runs yet; the output name is still to be typed and the button clicked.
    KeepProcessToReturnTo();
    SetMixProcess(kind);
    m_file->ShowOutputRow(true);
    m_dialogs.Inform("Enter a file name in the OUTFILE box, then click PROCESS button.", kMixPlace);
}

void TMixFm::Level1Click()
{
    if (!m_mixList->isVisible() || m_mixList->Count() == 0) {
        m_dialogs.Error(kNoMixfile, kMixPlace);
        return;
    }
    if (m_dialogs.Ask(BoxKind::Confirmation, "GET LEVEL OF MIXFILE?", Buttons::YesNo, kMixPlace) != Answer::Yes)
        return;
    KeepProcessToReturnTo();
    // An input mixfile that is already named is tested as it stands. Only with an empty box is the
    // list on the page written to a scratch mixfile, which then becomes the input.
    if (m_file->Infile().trimmed().isEmpty()) {
        const MixList list = m_mixList->List();
        if (!list.IsConsistent()) {
            m_dialogs.Error(kMismatchedHalves);
            return;
        }
        // It lies in the temporary folder, where its sounds are named as for a run.
        const QString temp = AsFolder(m_state.Folders.TempDir);
        m_mixfileName = temp + "~dummy.mix";
        if (!m_dialogs.Check(
                WriteRunnableMixfile(list, temp, m_mixfileName, "~mixsound_" + m_cellFile.mid(1) + "_level")))
            return;
        SetFileBoxes(MixfileGroup::Boxes::Input);
        m_file->SetInfile(m_mixfileName);
    }
    SetMixProcess(kLevelTest);
    // A level test needs no output name, so it starts at once instead of waiting for the button as
    // the other processes do.
    OKBtnClick();
}

void TMixFm::CancelProcess1Click()
{
    // Ends a waiting process if there is one; only without one does it close the report, so both
    // at once take two calls.
    if (m_ok->text() != "MIX") {
        EndMixfileProcess();
    } else if (m_textBox->isVisible()) {
        CloseTextBox();
    }
}

// Choosing a second process before running the first must not lose the process to return to.
void TMixFm::KeepProcessToReturnTo()
{
    // When Shuffle is chosen after Attenuate, the current process is already a mixfile process.
    // Saving it would replace the mix that EndMixfileProcess is to bring back.
    if (IsMixfileProcess(m_processNo))
        return;
    m_savedProcessNo = m_processNo;
    m_savedProgram = m_program;
    m_savedProcessName = m_processName;
    m_savedTitle = windowTitle();
}

void TMixFm::EndMixfileProcess()
{
    // Called after a cancelled form, a job that did not run and a finished one alike, so the
    // window comes back to mixing whatever became of the process.
    m_ok->setText("MIX");
    // The saved values are taken back only when a mixfile process is current; otherwise they may
    // be left from an earlier process or never have been set. The boxes come last, since their
    // extension depends on the process and the run kind restored before.
    if (IsMixfileProcess(m_processNo)) {
        // The next MIX runs the mix program on the mixfile in hand, not the process that ended.
        m_processNo = m_savedProcessNo;
        m_program = m_savedProgram;
        m_processName = m_savedProcessName;
        m_runKind = kMix;
        m_status1->setText("CDP: " + m_program.trimmed());
        setWindowTitle(m_savedTitle);
        SetFileBoxes(MixfileGroup::Boxes::InputAndOutput);
    }
    // A mix of a mixfile that the user opened here writes a sound of the name typed.
    m_file->ShowOutputRow(m_runKind == kMix && !IsMixEditorProcess(m_processNo));
}

bool TMixFm::CheckBeforeRun()
{
    // Returns true when the run must not start. Input and output are both checked before it gives
    // up, so the user learns of problems with each in one go. The question about unsaved changes
    // comes only when the names are in order.
    bool refused = false;
    if (m_file->TakesInfile()) {
        m_file->SetInfile(m_file->Infile().trimmed());
        if (m_file->Infile().isEmpty()) {
            m_dialogs.Error("Please select an Input Mixfile.");
            refused = true;
        } else if (!FileExists(m_file->Infile())) {
            m_dialogs.Error("Infile: " + m_file->Infile() + " does not exist!");
            refused = true;
        }
    }
    if (m_file->OutName().isEmpty() && m_runKind != kLevelTest) {
        m_dialogs.Error("Please enter an Output Filename.");
        refused = true;
    } else if (m_runKind != kLevelTest) {
        const QString target = OutputFolder() + m_file->OutName() + m_file->OutExtension();
        // A file that is already there refuses the run; the user has to type another name, as
        // there is no question about replacing it.
        if (FileExists(target)) {
            m_dialogs.Warn("Outfile: " + target + " already exists. Please rename.");
            refused = true;
        }
    }
    if (!refused && m_mixList->Altered && m_processNo != process::MixFromMixfile) {
        switch (
            m_dialogs.Ask(BoxKind::Confirmation,
                          "Mixfile " + m_file->Infile() + " may have been altered.\nSave changes before running mix?",
                          Buttons::YesNoCancel)) {
        case Answer::Yes:
            if (SaveMixfile())
                m_file->SetInfile(m_mixfileName);
            break;
        case Answer::Cancel:
            refused = true;
            break;
        // With No the run goes ahead on the input file as it is on disk, without the changes made
        // in the list.
        default:
            break;
        }
    }
    return refused;
}

QString TMixFm::OutputFolder() const
{
    // The folder on show decides where output goes. If none is shown, the user folder stands in,
    // and the result ends with a separator so that a name can be added directly.
    const QString label = m_file->ShownOutputFolder();
    return AsFolder(label.isEmpty() ? m_state.Folders.UserDir : label);
}

// Runs the mixfile in the input box without closing the window. A plain mix gets its command at
// once, while the other kinds ask for their parameters in the process form. RunMixfileJob then
// does the work, and every way out passes through EndMixfileProcess.
void TMixFm::RunMix()
{
    m_inFile = m_file->Infile().trimmed();
    // The folder /mix/, the name a and the extension .mix give /mix/a here and /mix/a.mix for the
    // output file.
    m_outBase = OutputFolder() + m_file->OutName();
    m_outFile = m_outBase + m_file->OutExtension();

    MixfileCommand command;
    if (m_runKind == kMix) {
        command = MixOfMixfileCommand(m_program, m_file->Gain(), m_outFile);
    } else {
        FormSetup setup{.ProcessNo = m_processNo,
                        .Mode = 1,
                        .FunctionName = m_processName,
                        .Infile = m_inFile,
                        .InfileType = FileType::Mix,
                        .OutfileType = m_runKind == kLevelTest ? FileType::None : FileType::Mix,
                        .DataSubfolder = "~X_99",
                        .UseWebDocs = m_state.Options.UseWebDocs(),
                        .UseGlobalPresets = m_state.Options.UseGlobalPresets()};
        // Without a form host an empty result stands in for the answer. A form that comes back
        // without a built command is treated like a cancelled one.
        const FormResult form = m_hosts.Form ? m_hosts.Form->ShowProcessForm(setup) : FormResult{};
        if (form.Cancelled() || form.FormCommand.Built == 0) {
            SetStatus("PROCESS " + m_processName.toUpper() + " CANCELLED");
            EndMixfileProcess();
            return;
        }
        command = MixfileProcessCommand(form.FormCommand, m_runKind == kLevelTest, m_outFile);
    }
    m_comStr = {.ProcessNo = m_processNo,
                .Mode = m_runKind,
                .Built = command.Built,
                .Program = command.Program,
                .Params = command.Params};

    const MixfileJobResult run = RunMixfileJob({.Infile = m_inFile,
                                                .OutFile = m_outFile,
                                                .Command = command,
                                                .CopyBase = "~mixsound_" + m_cellFile.mid(1) + "_in",
                                                .Kind = m_runKind},
                                               m_state, m_runner, m_dialogs);
    if (!run.Ran) {
        EndMixfileProcess();
        return;
    }
    if (!run.Outcome.Shown.isEmpty())
        ShowText(run.Outcome.Shown, true);
    // The new mixfile is taken over only if this kind of run writes one, the program finished and
    // the file was made. Otherwise the window goes on naming the mixfile it had.
    if (WritesMixfile(m_runKind) && run.Outcome.Finished && run.Made) {
        m_mixfileName = m_outFile;
        // Agreeing ticks the menu item as well, so later processes display their mixfile without
        // this question.
        if (!m_displayAfter->isChecked() && m_dialogs.Confirm("Display the processed mixfile:\n" + m_outFile + " ?"))
            m_displayAfter->setChecked(true);
        if (m_displayAfter->isChecked() && LoadMixfile(m_outFile))
            m_file->SetInfile(m_outFile);
    } else if (m_runKind == kMix && run.Outcome.Ok) {
        SetStatus("Mixed into " + m_outFile);
    }
    // Comes last because it sets the run kind back to kMix, which the tests above still have to
    // read.
    EndMixfileProcess();
}

void TMixFm::ShowText(const QStringList& lines, bool wrap)
{
    m_text->setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    m_text->setPlainText(lines.join('\n'));
    m_textBox->show();
}

void TMixFm::CloseTextBox()
{
    m_textBox->hide();
}

} // namespace kv
