/*
 * Joins the engine to its windows. The constructor fills in what the engine could not know when it
 * was built: the desktop, the editors that serve as hosts, the page's tools and the links between
 * windows. Start must follow it, as it shows the main window, starts the engine and only then
 * activates the window with the file to open. Later events arrive through the connections made
 * here.
 */
#include "app/windows/Application.h"

#include "platform/command/CommandLine.h"
#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"
#include "processform/presets/SettingsFiles.h"
#include "processform/previewview/PreviewControls.h"
#include "processform/tools/PageTools.h"
#include "runengine/scripts/ScriptText.h"
#include "workspace/processes/ProcessNumbers.h"
#include "workspace/settingsview/SettingsCommands.h"
#include "workspace/toolsview/ToolsMenu.h"

#include <QApplication>

namespace kv {

// The scale is taken from the options at each request, so a change of them reaches the next box.
// MessageFm is declared after Engine, so no choice may be asked for while the engine is still
// being constructed.
QString Application::WindowDialogs::Choose(const ChoiceRequest& request)
{
    const Options& options = m_application.Engine.State.Options;
    m_application.MessageFm.ScaleOnce(options.Formscale(), options.Autoscale());
    return m_application.MessageFm.Choose(request);
}

// m_dialogs stands above Engine in the class and so already exists when its reference is passed
// on.
Application::Application(const Installation& installation, Dialogs* dialogs, AudioOutput* speakers)
    : Engine(dialogs ? *dialogs : m_dialogs, installation, speakers)
{
    Engine.Runner.SetDesktop(&m_desktop);
    m_desktop.NoProgramFor = [this](const QString& document) {
        Engine.User.Error("No program was found on this computer to show\n  " + document +
                          "\nThe manual and the help pages need a web browser.");
    };
    // The engine's own initialiser sets only Form. These two windows do not exist until the engine
    // is complete, so they are added here.
    Engine.Hosts.BandEditor = &Splitfm;
    Engine.Hosts.MixEditor = &MixFm;
    // Other operation numbers pass through here without effect.
    connect(&Engine.Menus, &MenuCommands::OperationRequested, this, [this](int number) {
        if (number == process::PvocSettings)
            PvocFm.OpenPvocSettings(Engine.State.Analysis, Engine.File.Info.SampleRate);
    });
    ConnectNotices();
    Launchfm.Menus().Section(MenuSection::ToolsOther).Item("CloseGen3", "Close Parameter Page", {}, [this] {
        GenFm3.close();
    });
    AddPageTools(Engine.Form.Page, GenFm3.Frame(), GenFm3.Params(), Engine.Presets, PageHelp());
    AddPagePlayer();
    AddSettingsPage();
    Engine.PageMarkers.Memo = &DataPanel;
    // Makes a slowed copy through a CDP script, or returns nothing when a step fails. The names
    // are simply appended to TempDir, which therefore has to end with a separator.
    DataPanel.Graphs().SlowedCopy = [this](const QString& file, double factor) -> std::optional<QString> {
        const QString& temp = Engine.State.Folders.TempDir;
        const QString copy = temp + "~Z_0.wav";
        // CDP slows a sound of more than two channels only by a speed given as a data file.
        const QString speed = temp + "~Z_0.brk";
        // A copy from an earlier call would otherwise pass the FileExists test at the end and hide
        // a failed run.
        EraseFile(copy);
        // The speed is the inverse of the slowing: a factor of 4 gives 0.25, written as the points
        // "0 0.25" and "1 0.25", which keep the speed constant.
        const QString ratio = QString::number(1 / factor, 'g', 6);
        const std::optional<QString> from = QuoteArgument(NativePath(file));
        const std::optional<QString> to = QuoteArgument(NativePath(copy));
        // The tests run from left to right, so the speed file is on disk before the script that
        // names it is written, and neither is written when a path cannot be quoted.
        if (!from || !to || !WriteScratchLines(speed, {"0\t" + ratio, "1\t" + ratio}) ||
            !Engine.Writer.WriteAnyBat("modify speed 1 " + *from + ' ' + *to + " ~Z_0.brk"))
            return std::nullopt;
        // The script names ~Z_0.brk without a folder, so it has to run in the temp folder.
        Engine.Runner.RunScript(temp, kAnyScript, RunKind::Utility);
        EraseFile(speed);
        return FileExists(copy) ? std::optional(copy) : std::nullopt;
    };
    connect(&DataPanel, &DataPanel::GraphOpening, &Engine.PagePlayer.Transport, &Transport::Stop);
    // The extension is compared in lower case, so "A.DAT" opens as presets too. Any other file is
    // read as parameters for the page.
    connect(&DataPanel, &DataPanel::SettingsFileDropped, this, [this](const QString& file) {
        if (LowerExtensionOf(file) == ".dat")
            Engine.Presets.OpenPresetsFile(file);
        else
            LoadParamFile(Engine.Form.Page, Engine.Presets, file);
    });
}

// The window is shown first, so that it is there for the user to close when StartUp refuses. In
// that case neither the skin nor the file is looked at.
bool Application::Start(const QString& programFolder, const QString& file)
{
    PlaceWindow(&Launchfm, nullptr);
    Launchfm.show();
    if (!Engine.StartUp(programFolder))
        return false;
    m_settings->AutoScaleForm();
    if (const QString& skin = Engine.State.Settings.SkinName; !skin.isEmpty())
        ApplySkin(Engine.State.Settings, Engine.State.Folders.HomeDir, skin);
    // Set before FormActivate, so that the activation finds the file already in place.
    Launchfm.CommandLineFile = file;
    Launchfm.FormActivate();
    return true;
}

void Application::AddPagePlayer()
{
    Page& page = Engine.Form.Page;
    // The player panel is passed on to PreviewControls and so has to be made first.
    auto* player = new PagePlayerPanel(page, GenFm3.Frame(), GenFm3.Params(), Engine.PagePlayer, Engine.PageMarkers);
    new PreviewControls(page, GenFm3.Frame(), Engine.Previews, *player);
}

void Application::AddSettingsPage()
{
    // Kept in a member because Start needs it again to scale the form.
    m_settings = new SettingsCommands(Launchfm, Engine.State, Engine.User, Engine.Exchange, Engine.Devices, Envirfm);
    connect(m_settings, &SettingsCommands::SettingsTaken, &Launchfm, &TLaunchfm::FormActivate);
    new ToolsMenu(Launchfm, Engine.Tools, Engine.Scripts, Engine.Midi, Engine.Dispatch, Engine.Devices, Engine.State);
}

void Application::ConnectNotices()
{
    MainMenus& menus = Launchfm.Menus();
    menus.SharedSubmenu(MenuSection::HelpAccessibility, "ACCESSIBILITY")
        .Item("ShowSpeechmemo1", "Show Speech &Window", "Alt+W", [this] { SpeechFm.ShowSpeechmemo1Click(); });
    menus.Section(MenuSection::HelpAbout).Item("About1", "&About...", {}, [this] {
        AboutBox.adjustSize();
        PlaceWindow(&AboutBox, &Launchfm);
        AboutBox.exec();
    });
    // The speech window would otherwise stay open after the main window has closed.
    connect(&Launchfm, &TLaunchfm::Closed, &SpeechFm, &QWidget::close);
    // With UsageFm as the context the connection ends when that window is destroyed, while
    // Launchfm still exists. With the application as context it would last until after Launchfm is
    // gone, and FocusWindowChanged compares with and calls Launchfm.
    connect(qApp, &QApplication::focusChanged, &UsageFm, [this] { FocusWindowChanged(); });
}

// The main window counts as activated when the user returns to it from a non-modal window of the program, and not
// when the desktop hands it the focus or a modal box closes.
void Application::FocusWindowChanged()
{
    // Returning early leaves the flag as it was, so a modal box opened over the main window does
    // not make its closing look like a return.
    const QWidget* active = QApplication::activeWindow();
    if (!active || active->isModal())
        return;
    // The exchange stores whether another window is active now and yields the previous answer.
    // Going from the main window to a help window stores true; coming back yields that true,
    // stores false and activates. A further focus change inside the main window yields false and
    // does nothing.
    if (std::exchange(m_inNonModalWindow, active != &Launchfm) && active == &Launchfm)
        Launchfm.FormActivate();
}

} // namespace kv
