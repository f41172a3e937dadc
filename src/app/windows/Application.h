#pragma once

#include "app/engine/Engine.h"
#include "editors/band/window/TSplitfm.h"
#include "editors/breakpoint/window/TBrkFm.h"
#include "editors/column/window/TColFm.h"
#include "editors/mix/window/TMixFm.h"
#include "editors/pvoc/window/TPvocFm.h"
#include "legacy/texture/TTextFm.h"
#include "platform/console/UserDesktop.h"
#include "platform/ui/DesktopDialogs.h"
#include "processform/datapanel/DataPanel.h"
#include "processform/window/TGenFm3.h"
#include "workspace/menus/processgrid/TProcsFm.h"
#include "workspace/notices/TAboutBox.h"
#include "workspace/notices/TMessageFm.h"
#include "workspace/notices/TSpeechFm.h"
#include "workspace/notices/TUsageFm.h"
#include "workspace/settingsview/TEnvirfm.h"
#include "workspace/window/TLaunchfm.h"

#include <QObject>

namespace kv {

/// The engine and its windows, which live for the whole run.
class SettingsCommands;

class Application : public QObject {
    /// The desktop's dialogs together with the program's own choice box.
    class WindowDialogs : public DesktopDialogs {
    public:
        explicit WindowDialogs(Application& application) : m_application(application) {}
        QString Choose(const ChoiceRequest& request) override;

    private:
        Application& m_application;
    };
    WindowDialogs m_dialogs{*this};
    UserDesktop m_desktop;

public:
    /// Tests pass `dialogs` that answer for the user, and `speakers` that make no sound.
    explicit Application(const Installation& installation, Dialogs* dialogs = nullptr, AudioOutput* speakers = nullptr);

    /// Shows the main window and starts up, then opens `file` if there is one. After a failed start-up the window
    /// stays, for the user to close.
    bool Start(const QString& programFolder, const QString& file = {});

    kv::Engine Engine;

    // The windows, in the order of their creation.
    TLaunchfm Launchfm{Engine};
    TBrkFm BrkFm{Engine.GraphEditor, Engine.Speakers, Engine.State.Settings, Engine.State.Options, Engine.User};
    TEnvirfm Envirfm{Engine.User};
    TPvocFm PvocFm{Engine.Help, Engine.User};
    TColFm ColFm{Engine.DataEditor, Engine.Help, Engine.User};
    TSplitfm Splitfm{Engine.State, Engine.Grid, Engine.Runner, Engine.Help, Engine.User};
    TGenFm3 GenFm3{Engine.Form, Engine.State.Options};
    TMixFm MixFm{Engine.State, Engine.Runner, Engine.InfoFm,   Engine.Hosts,
                 Engine.Help,  UsageFm,       Engine.Speakers, Engine.User};
    TAboutBox AboutBox;
    TMessageFm MessageFm;
    TSpeechFm SpeechFm{Engine.State.Speech};
    TUsageFm UsageFm{Engine.User};
    TProcsFm ProcsFm{Launchfm, Engine.State.Folders, Engine.User, Engine.Menus, Engine.Hints};
    TTextFm TextFm{Engine.State, Engine.User, PageHelp()};

    /// It belongs to the parameter page.
    kv::DataPanel& DataPanel = *new kv::DataPanel(Engine.Form.Page, GenFm3.Frame(), Engine.GraphEditor);

private:
    PageHelpSources PageHelp() { return {Engine.Help, UsageFm, Engine.Runner, Engine.State.Speech}; }
    void AddPagePlayer();
    void AddSettingsPage();
    void ConnectNotices();
    void FocusWindowChanged();

    bool m_inNonModalWindow = false;
    SettingsCommands* m_settings = nullptr;
};

} // namespace kv
