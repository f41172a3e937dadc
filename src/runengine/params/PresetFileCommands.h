#pragma once

#include "platform/dialogs/Dialogs.h"
#include "workspace/report/Report.h"
#include "workspace/state/WorkspaceState.h"

namespace kv {

/// The main window's commands on presets files.
class PresetFileCommands {
public:
    PresetFileCommands(WorkspaceState& state, Dialogs& dialogs, Report& report);

    void ListPresets();
    void ListPresetFile(const QString& path);

    void SelectGlobalPresetsFile();
    /// Goes back to the user's own default file, or else to the installed one.
    void ReloadGlobalPresets();

private:
    QString ChoosePresetFile() const;
    void Tell(const QString& message) const;

    WorkspaceState& m_state;
    Dialogs& m_dialogs;
    Report& m_report;
};

} // namespace kv
