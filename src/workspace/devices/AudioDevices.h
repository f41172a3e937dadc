#pragma once

#include "platform/dialogs/Dialogs.h"
#include "runengine/runner/ScriptRunner.h"
#include "runengine/scripts/TScriptFm.h"
#include "workspace/report/Report.h"
#include "workspace/state/WorkspaceState.h"

#include <functional>

namespace kv {

/// Makes, shows and reads the file of playback devices that the settings page offers.
class AudioDevices {
public:
    AudioDevices(WorkspaceState& state, Dialogs& dialogs, TScriptFm& writer, ScriptRunner& runner, Report& report);

    /// Tests name the devices themselves.
    std::function<QStringList()> DeviceNames;

    QString ListPath() const;
    /// Keeps the playback device that the settings name while the device list or the sound system knows it, and
    /// otherwise leaves playback to the system's default device.
    void SelectWaveDevice();
    void UpdateAudioDeviceList();
    void ShowAudioDeviceList();
    void UpdateAudioDevs1Click();

private:
    /// CDP's lister, or PulseAudio's player that lists the sinks; empty when the CDP folder has neither.
    QString CdpLister() const;

    WorkspaceState& m_state;
    Dialogs& m_dialogs;
    TScriptFm& m_writer;
    ScriptRunner& m_runner;
    Report& m_report;
};

} // namespace kv
