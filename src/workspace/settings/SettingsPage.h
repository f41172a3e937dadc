#pragma once

#include "platform/dialogs/Dialogs.h"
#include "workspace/settings/Settings.h"

#include <QStringList>

#include <array>

namespace kv {

/// The folders of the settings page, in the order in which it checks them.
enum class PageFolder { Temp, Cdp, Project, User, Patches, Help };
inline constexpr int kPageFolderCount = 6;

/// The values that the settings page edits, as its boxes hold them: texts may be anything the user typed.
struct PageSettings {
    QString Title;
    std::array<QString, kPageFolderCount> FolderBoxes;
    QString Winver = SystemName();
    QString Memsize = "1000";
    QString Bitsize = "16";
    QString NoRows = "10";
    QString VisibleRows = "6";
    QString NoCols = "12";
    QString WaveDevice = kDefaultWaveDevice;
    QString Viewer;
    QString Presets;
    QString Pool;
    QString Skin;
    QString WebDocsBase = kDefaultWebDocsBase;
    /// In the order of StoredOptions().
    std::array<bool, 15> Ticks{};

    QString& Folder(PageFolder folder) { return FolderBoxes[size_t(folder)]; }
    const QString& Folder(PageFolder folder) const { return FolderBoxes[size_t(folder)]; }
};

/// Applies the lines of a settings file to the page, keeping what they do not set. `homeDir` resolves relative
/// names.
void ReadSettingsList(const QStringList& lines, PageSettings& page, const QString& homeDir);

/// The lines of a settings file in the page's order.
QStringList BuildSettingsList(const PageSettings& page);

/// Tidies the page and asks about folders that do not exist. False when a problem remains.
bool ValidateSettings(PageSettings& page, const QString& homeDir, Dialogs& dialogs);

/// A pool or presets box that names no file gives this hint.
QString MissingFileHint(const PageSettings& page);

/// The grid that the page asks for, within the limits of the grid.
struct GridSize {
    int Rows = 10;
    int Columns = kMinCols;
};
GridSize GridSizeOfPage(const PageSettings& page);

} // namespace kv
