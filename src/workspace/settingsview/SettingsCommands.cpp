/*
 * Puts the settings, option ticks, audio device and theme commands into the main window's menus
 * and carries them out. The constructor fills in the callbacks of the settings page, builds the
 * menu items and watches the options that need more than a tick. Setup1Click edits a copy of the
 * program's settings and hands it back only when the page is accepted. Ticks, save folder and
 * Csound folder live in the shared WorkspaceState, so changes made elsewhere reach the handlers
 * registered here through OnChange.
 */
#include "workspace/settingsview/SettingsCommands.h"

#include "platform/files/Paths.h"
#include "platform/ui/MenuBuilder.h"
#include "workspace/settings/OutsideFolders.h"
#include "workspace/settings/SkinFiles.h"

#include <QScreen>

namespace kv {
namespace {

// One tick item of the options menu. Tick points to a member of Options, which AddOptionItems
// binds to the program's own Options object.
struct OptionItem {
    const char* Name;
    const char* Caption;
    const char* Key;
    const char* Hint;
    Watched<bool> Options::*Tick;
    bool Visible = true;
};

// In menu order. Items with a final `false` are still created and bound to their option, but not
// shown.
const OptionItem kOptionItems[] = {
    {"Autoplay", "&Auto-play", "Shift+F1", "[1025]", &Options::Autoplay},
    {"ViewInf1", "Paste Preview", "Shift+F2", "", &Options::PastePreview},
    {"UseMarks1", "&Loops/Markers-->Params", "Shift+F3", "[1024]", &Options::UseMarks},
    {"ShowHints1", "Show Menu &Hints", "Shift+F4", "[1016]", &Options::ShowHints},
    {"AutoFFT", "Auto-FFT (.ana ---> .wav)", "Shift+F5", "[1018]", &Options::AutoFFT},
    {"UseProjdir", "Use Project Folder (Load/Save)", "Shift+F6", "[1019]", &Options::UseProjdir},
    {"RunCsd", "Run Csound Scripts", "Shift+F7", "[1020]", &Options::RunCsd},
    {"AutoScaleTV", "Auto-scale T-V Datafiles", "Shift+F8", "[1031]", &Options::AutoScaleTV},
    {"UseGlobalPresets", "&Use Global Presets", "Shift+F9", "[1022]", &Options::UseGlobalPresets},
    {"Warnings1", "Show &Warning Messages", "Shift+F10", "[1023]", &Options::Warnings},
    {"Hide1", "Hide &Optional Parameters", "Shift+F11", "[1017]", &Options::HideOptionalParams},
    {"UseWebDocs", "Online CDP Help", "Shift+F12", "[1028]", &Options::UseWebDocs},
    {"Formscale", "&Form-Scale", "", "[1027]", &Options::Formscale},
    {"SkipParams", "S&kip Parameters if none", "", "[1019]", &Options::SkipParams, false},
    {"Batchrun", "Run via &Console", "", "[1033]", &Options::Batchrun, false},
    {"Reset1", "&Reset Parameters on Exit", "", "[1014]", &Options::ResetParamsOnExit, false},
};

} // namespace

bool ApplySkin(Settings& settings, const QString& homeDir, const QString& name)
{
    const std::optional<QString> sheet = SkinSheet(homeDir, name);
    // Tests whether there is a sheet, not whether it has text: the built-in skin gives an empty
    // sheet, which is applied. For an unknown skin the theme and the stored name both stay as they
    // were.
    if (!sheet)
        return false;
    ApplyTheme(*sheet);
    settings.SkinName = name;
    return true;
}

SettingsCommands::SettingsCommands(MainFrame& window, WorkspaceState& state, Dialogs& user, SettingsExchange& exchange,
                                   AudioDevices& devices, TEnvirfm& page)
    : QObject(&window), m_state(state), m_user(user), m_exchange(exchange), m_devices(devices), m_page(page),
      m_window(window)
{
    // These callbacks hold `this`, so the page must not call them once this object is gone.
    page.SkinChosen = [this](const QString& skin) { ApplySkin(m_state.Settings, m_state.Folders.HomeDir, skin); };
    page.DeviceListWanted = [this] { m_devices.UpdateAudioDeviceList(); };
    page.DeviceNames = [this] { return m_devices.DeviceNames(); };

    MainMenus& menus = window.Menus();
    menus.Section(MenuSection::OptionsSettings)
        .Item("Setup1", "&Settings...", "F5", [this] { Setup1Click(); })
        ->setStatusTip("[1029]");
    AddOptionItems(window);
    const MenuBuilder devicesMenu = menus.Section(MenuSection::OptionsDevices);
    devicesMenu.Item("ShowAudioDevs1", "Show Audio Output Devices", {}, [this] { m_devices.ShowAudioDeviceList(); });
    devicesMenu.Item("UpdateAudioDevs1", "Update Audio Devices", {}, [this] { m_devices.UpdateAudioDevs1Click(); });
    menus.Section(MenuSection::FileFolders).Item("SKIN1", "THEME", {}, [this] { SKIN1Click(); });

    window.AddToolButton(ToolGroup::Tools, "SetupBtn", DrawnIcon(glyph::Sliders), "Settings (F5)",
                         [this] { Setup1Click(); });

    // Csound cells need its folder on their path, however the option was ticked.
    state.Options.RunCsd.OnChange(this, [this](bool on) {
        // A folder already found is kept. If the search gives none, CsoundDir stays empty and the
        // next time the option is turned on it is searched for again.
        if (on && m_state.Folders.CsoundDir.isEmpty())
            LocateCsound();
    });
}

void SettingsCommands::AddOptionItems(MainFrame& window)
{
    const MenuBuilder menu = window.Menus().Section(MenuSection::OptionsTicks);
    Options& options = m_state.Options;
    for (const OptionItem& item : kOptionItems) {
        QAction* action = menu.Tick(item.Name, item.Caption, item.Key, options.*item.Tick);
        action->setStatusTip(item.Hint);
        action->setVisible(item.Visible);
        if (item.Tick == &Options::Formscale) {
            // It stands after the item that asks before it ticks.
            m_autoscale = new QAction("&Auto-Scale Forms ", action->parent());
            m_autoscale->setObjectName("Autoscale");
            m_autoscale->setCheckable(true);
            m_autoscale->setStatusTip("[1026]");
            // insertAction puts the new item before `action`, so it stands directly above
            // Form-Scale.
            menu.Menu()->insertAction(action, m_autoscale);
            connect(m_autoscale, &QAction::triggered, this, [this] { AutoscaleClick(); });
            // setChecked does not emit `triggered`, so following the option here does not bring up
            // the question of AutoscaleClick.
            options.Autoscale.OnChange(this, [this](bool on) { m_autoscale->setChecked(on); });
            m_autoscale->setChecked(options.Autoscale());
        }
    }
    // Found by the Name in kOptionItems, so this has to come after the loop, and a rename there
    // has to be repeated here. The same goes for "UseProjdir" below.
    QAction* paste = window.findChild<QAction*>("ViewInf1");
    connect(paste, &QAction::triggered, this,
            [this](bool on) { m_state.Status.State = on ? QString("Paste preview enabled.") : QString(); });
    QAction* project = window.findChild<QAction*>("UseProjdir");
    PanelState& panels = m_state.Panels;
    // Remembers the last save folder other than the project folder, for the time when the project
    // option is unticked. If the user saves in "A/" and then ticks the option, SaveFolder moves to
    // the project folder while OwnSaveFolder stays "A/"; unticking goes back to "A/", or to
    // TempDir if "A/" no longer exists.
    panels.SaveFolder.OnChange(this, [this, &panels](const QString& folder) {
        if (folder != m_state.Folders.ProjDir)
            panels.OwnSaveFolder = folder;
    });
    // Connected to `triggered`, so the save folder moves when the user picks the item, not when
    // code sets its tick. Ticking without a project folder leaves the save folder alone.
    connect(project, &QAction::triggered, this, [this, &panels](bool on) {
        if (on && !m_state.Folders.ProjDir.isEmpty())
            panels.SaveFolder = m_state.Folders.ProjDir;
        else if (!on)
            panels.SaveFolder = FolderExists(panels.OwnSaveFolder) ? panels.OwnSaveFolder : m_state.Folders.TempDir;
    });
}

void SettingsCommands::AutoscaleClick()
{
    Options& options = m_state.Options;
    // Qt has already flipped the item's tick when this runs, so the option, which still has the
    // old state, is what tells on from off. Turning it off needs no question and does not shrink
    // the window again.
    if (options.Autoscale()) {
        options.Autoscale = false;
        return;
    }
    m_state.Speech.SpeakText("This will rescale Kelvarinote form components to the current screen resolution."
                             "Are you sure you want to do this? OK or CANCEL?");
    const Answer answer = m_user.Ask(BoxKind::Confirmation,
                                     "This will rescale Kelvarinote form components to the current screen "
                                     "resolution.\nAre you sure you want to do this?",
                                     Buttons::YesNoCancel);
    options.Autoscale = answer == Answer::Yes;
    // If the answer is not Yes, the option stays off while the item is already ticked by the
    // click, so the tick has to be taken back here.
    m_autoscale->setChecked(options.Autoscale());
    AutoScaleForm();
}

void SettingsCommands::AutoScaleForm()
{
    const int screenWidth = m_window.screen()->size().width();
    // The flag is tested and set last, so it is used up only when the window is really scaled;
    // that happens once for each SettingsCommands object.
    if (!m_state.Options.Autoscale() || screenWidth <= 1024 || std::exchange(m_windowScaled, true))
        return;
    // The factor is the screen width over 1024: at 1920 it is 1.875, so a window of 800 by 600
    // asks for 1500 by 1125.
    ResizeWithinScreen(&m_window, m_window.size() * (double(screenWidth) / 1024));
}

void SettingsCommands::LocateCsound()
{
    m_state.Folders.CsoundDir = FindCsoundFolder(m_user);
}

void SettingsCommands::Setup1Click()
{
    // Makes the device list when its file does not exist yet, before the page opens.
    if (!FileExists(m_devices.ListPath()))
        m_devices.UpdateAudioDeviceList();
    m_page.ScaleOnce(m_state.Options.Autoscale(), m_state.Options.Formscale());
    PageSettings page = m_exchange.PageOfProgram();
    // Until the page is accepted only the local copy has changed, so leaving here drops the edits.
    if (!m_page.Edit(page, m_state.Folders.HomeDir, m_state.Folders.CmdDir))
        return;
    m_exchange.TakeSettingsPage(page);
    // Comes after the settings are taken, as the page may have turned auto-scaling on.
    // SettingsTaken goes out last, when the new values are in place.
    AutoScaleForm();
    emit SettingsTaken();
}

void SettingsCommands::SKIN1Click()
{
    const QString folder = m_state.Folders.HomeDir + kSkinsFolder;
    if (!FolderExists(folder)) {
        m_user.Note("Skins Folder not found.");
        return;
    }
    const QString chosen = m_user.OpenFile({.Title = "THEME", .Folder = folder, .Filter = "Skin (*.asz)|*.asz"});
    // ApplySkin gets just a name and looks it up in the Skins folder, so a file picked in another
    // folder is ignored.
    if (!chosen.isEmpty() && FolderOf(chosen) == folder)
        ApplySkin(m_state.Settings, m_state.Folders.HomeDir, NameWithoutExt(chosen));
}

} // namespace kv
