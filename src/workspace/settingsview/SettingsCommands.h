#pragma once

#include "workspace/devices/AudioDevices.h"
#include "workspace/frame/MainFrame.h"
#include "workspace/settingsview/TEnvirfm.h"
#include "workspace/setup/SettingsExchange.h"

#include <QObject>

namespace kv {

/// Applies a skin of the program folder to every window. Nothing happens when there is no such skin.
bool ApplySkin(Settings& settings, const QString& homeDir, const QString& name);

/// The main window's Options menu, its THEME item and the settings page that they open.
class SettingsCommands : public QObject {
    Q_OBJECT
public:
    SettingsCommands(MainFrame& window, WorkspaceState& state, Dialogs& user, SettingsExchange& exchange,
                     AudioDevices& devices, TEnvirfm& page);

    void Setup1Click();
    void SKIN1Click();
    /// Enlarges the main window once in a run, while "Auto-Scale Forms" is ticked, on a screen wider than the one
    /// that it was laid out for.
    void AutoScaleForm();

signals:
    /// The page's values have been taken.
    void SettingsTaken();

private:
    void AddOptionItems(MainFrame& window);
    void AutoscaleClick();
    void LocateCsound();

    WorkspaceState& m_state;
    Dialogs& m_user;
    SettingsExchange& m_exchange;
    AudioDevices& m_devices;
    TEnvirfm& m_page;
    QAction* m_autoscale = nullptr;
    MainFrame& m_window;
    bool m_windowScaled = false;
};

} // namespace kv
