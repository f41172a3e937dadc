#pragma once

#include "workspace/clearing/GridClearer.h"
#include "workspace/settings/SettingsPage.h"
#include "workspace/settings/TempFolderClaim.h"

namespace kv {

/// Hands the program's settings to the settings page, and takes them back once the user accepts the page.
class SettingsExchange {
public:
    struct Uses {
        WorkspaceState& State;
        Dialogs& User;
        GridModel& Grid;
        GridNavigator& Navigator;
        GridClearer& Clearer;
        TempFolderClaim& TempClaim;
    };
    explicit SettingsExchange(const Uses& uses) : m_use(uses) {}

    PageSettings PageOfProgram() const;
    /// Folders and files that do not exist are not taken.
    void TakeSettingsPage(PageSettings& page);

private:
    void TakeFolders(const PageSettings& page);
    void TakeGridSize(const PageSettings& page);
    void TakeVisibleRows(PageSettings& page);

    Uses m_use;
};

} // namespace kv
