#include "app/engine/Engine.h"

#include "workspace/settings/OutsideFolders.h"
#include "workspace/settings/StartupSettings.h"

namespace kv {

Engine::Engine(Dialogs& dialogs, const kv::Installation& installation) : User(dialogs), Installation(installation)
{
    Connect();
}

void Engine::Connect()
{
    connect(&MarkerCommands, &MarkerCommands::Spoke, &State.Speech, &SpeechChannel::SpeakText);
    connect(&MarkerCommands, &MarkerCommands::Reported, this,
            [this](const QString& text) { State.Status.State = text; });
}

bool Engine::StartUp(const QString& programFolder)
{
    const auto busy = State.Status.BusyForNow();
    StartupSettings settings(State.Folders, State.Settings, State.Options, User);
    if (!settings.LoadStartupSettings(Installation, programFolder))
        return false;
    m_startupIncomplete = false;
    TempClaim.Claim(State.Folders.TempDir, State.Folders);

    if (State.Options.RunCsd())
        State.Folders.CsoundDir = FindCsoundFolder(User);
    State.Panels.SaveFolder = State.Folders.ProjDir;
    return true;
}

bool Engine::ShutDown()
{
    if (m_startupIncomplete)
        return true;

    State.Speech.SpeakText("Quit Kelvari note?  Yes / No to save History, or Cancel to stay");
    const Answer saveHistory =
        User.Ask(BoxKind::Confirmation, "Save History on Exit?", Buttons::YesNoCancel, kMainPlace);
    if (saveHistory == Answer::Cancel)
        return false;

    emit State.Player.ClosePlayer();
    return true;
}

} // namespace kv
