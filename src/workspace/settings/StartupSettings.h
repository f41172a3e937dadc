#pragma once

#include "platform/dialogs/Dialogs.h"
#include "platform/files/Installation.h"
#include "workspace/settings/Folders.h"
#include "workspace/settings/Settings.h"
#include "workspace/settings/SettingsFile.h"

#include <functional>

namespace kv {

/// Establishes the folders, settings and options at start-up, asking the user for what is missing.
class StartupSettings {
public:
    StartupSettings(Folders& folders, Settings& settings, Options& options, Dialogs& dialogs);

    /// The speech channel, for what start-up must say before its windows can.
    std::function<void(const QString&)> Speak = [](const QString&) {};

    /// False stops the start-up; the user has been told why. `programFolder` is empty when there is none.
    bool LoadStartupSettings(const Installation& installation, const QString& programFolder);

private:
    bool PrepareProgramFolder(const Installation& installation, const QString& programFolder);
    bool LocateInterpreter(const Installation& installation);
    void ReadSettingsFile(const QString& path);
    void ReadPersonalSettings();
    void TakeFolder(const Setting& setting);
    void TakeEssentialFolder(QString& folder, const QString& value, const QString& problem, bool createOnCancel);
    void TakeValue(const Setting& setting);
    bool CheckEssentialFolders();

    Folders& m_folders;
    Settings& m_settings;
    Options& m_options;
    Dialogs& m_dialogs;
};

} // namespace kv
