/*
 * Keeps the chosen playback device valid and maintains a text file that lists the devices. The
 * list comes from a lister program, run through a script that redirects its output into the file,
 * or from the sound system's names if no lister is found. The cleaned lines are written back, and
 * the range of device numbers in the settings is taken from them.
 */
#include "workspace/devices/AudioDevices.h"

#include "platform/audio/OutputDevices.h"
#include "platform/command/CommandLine.h"
#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"
#include "runengine/scripts/ScriptText.h"
#include "workspace/settings/AudioDeviceList.h"

#include <QFile>

namespace kv {

AudioDevices::AudioDevices(WorkspaceState& state, Dialogs& dialogs, TScriptFm& writer, ScriptRunner& runner,
                           Report& report)
    : DeviceNames(&OutputDeviceNames), m_state(state), m_dialogs(dialogs), m_writer(writer), m_runner(runner),
      m_report(report)
{
}

QString AudioDevices::ListPath() const
{
    return m_state.Folders.HomeDir + kAudioDevicesFile;
}

void AudioDevices::SelectWaveDevice()
{
    // A reference, so the fallback to the default device at the end goes straight into the
    // settings.
    QString& device = m_state.Settings.WaveDevice;
    // An entry of the list keeps the number by which CDP's own player knows it, whatever the sound system calls it.
    if (device == kDefaultWaveDevice || FindDeviceEntry(LinesOf(ListPath()), device) >= 0 ||
        FindOutputDevice(DeviceNames(), device) >= 0)
        return;
    device = kDefaultWaveDevice;
}

QString AudioDevices::CdpLister() const
{
    // The first program found wins, so paplay is used only when listaudevs is missing.
    for (const char* lister : {"listaudevs", "paplay"}) {
        if (!FindProgram(m_state.Folders.CDPDir, lister).isEmpty())
            return lister;
    }
    return {};
}

void AudioDevices::UpdateAudioDeviceList()
{
    const QString path = ListPath();
    const QString lister = CdpLister();
    QStringList lines;
    if (lister.isEmpty()) {
        lines = DeviceListOfNames(DeviceNames());
    } else {
        // With the old list gone, a file at this path shows that the lister has written a new one.
        QFile::remove(path);
        const std::optional<QString> target = QuoteArgument(NativePath(path));
        if (target && m_writer.WriteCopyScript(lister + " >" + *target))
            m_runner.RunScript(m_state.Folders.TempDir, kCopyScript, RunKind::Utility);
        WaitForFile(path, 1500);
        // Answering yes does not start the lister again; it only looks once more for a file that
        // may have arrived while the question was open. Without one, the device numbers stay as
        // they were.
        if (!FileExists(path) &&
            (!m_dialogs.Confirm("List of Audio devices: " + path + "\nnot found. Try again?") || !FileExists(path)))
            return;
        lines = CleanDeviceList(LinesOf(path));
    }
    m_dialogs.Check(WriteLines(path, lines));
    const DeviceNumbers numbers = DeviceNumbersOf(lines);
    m_state.Settings.FirstAudioDev = numbers.First;
    m_state.Settings.LastAudioDev = numbers.Last;
}

void AudioDevices::ShowAudioDeviceList()
{
    if (!FileExists(ListPath()))
        UpdateAudioDeviceList();
    // A list that holds nothing but blank lines gets a message instead of an empty report.
    if (FileExists(ListPath()) && LinesOf(ListPath()).join("").trimmed().isEmpty())
        m_report.ShowLines({"No playback device was found."});
    else if (FileExists(ListPath()))
        m_report.ShowTextFile(ListPath());
    else
        m_dialogs.Note("Sorry - cannot find list of audio devices.");
}

void AudioDevices::UpdateAudioDevs1Click()
{
    UpdateAudioDeviceList();
    m_state.Speech.SpeakText("Message: Audio Outputs have been updated.");
    if (m_dialogs.Confirm("Audio Outputs have been updated.\nDo you want to see the list?", Buttons::YesNo, kMainPlace))
        ShowAudioDeviceList();
}

} // namespace kv
