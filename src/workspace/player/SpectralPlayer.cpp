#include "workspace/player/SpectralPlayer.h"

#include "platform/files/Paths.h"
#include "platform/text/Text.h"
#include "runengine/runner/ScriptRunner.h"
#include "runengine/scripts/TScriptFm.h"

namespace kv {

SpectralPlayer::SpectralPlayer(WorkspaceState& state, Dialogs& dialogs, TScriptFm& writer, ScriptRunner& runner)
    : m_state(state), m_dialogs(dialogs), m_writer(writer), m_runner(runner)
{
}

void SpectralPlayer::PlaySpectralFile(const QString& path)
{
    if (!FileExists(path)) {
        Refuse("It does not exist.", "PVPLAY: Cannot play file " + path + ".\nFile does not exist.");
    } else if (LowerExtensionOf(path) != ".ana" && LowerExtensionOf(path) != ".wav") {
        Refuse("It does not appear to be playable.",
               "PVPLAY: Cannot play file, " + path + ".\nIt does not appear to be a playable type of file.");
    } else {
        RunPvplay(path);
    }
}

void SpectralPlayer::Refuse(const QString& spoken, const QString& message)
{
    m_state.Speech.SpeakText("Message: Cannot play file. " + spoken);
    m_dialogs.Error(message, kMainPlace);
}

void SpectralPlayer::RunPvplay(const QString& path)
{
    // A device that was chosen from CDP's own list begins with the number by which CDP knows it.
    const int device = ToInt(m_state.Settings.WaveDevice.trimmed().section(' ', 0, 0)).value_or(0);
    const QString deviceFlag = device > 0 ? QString("-d%1").arg(device) : QString();
    if (!m_dialogs.Check(CheckQuotable({path})) ||
        !m_writer.WriteAnyBat("pvplay " + deviceFlag + " -i  " + Literal(path)))
        return;
    m_state.Status.State = "*** PLAYING SPECTRAL FILE (CTRL+C TO STOP) ***";
    m_runner.RunScript(m_state.Folders.TempDir, kAnyScript, RunKind::Play);
    // The console plays on its own; the window is not busy with it.
    m_state.Status.Caption = kCaptionBase;
}

} // namespace kv
