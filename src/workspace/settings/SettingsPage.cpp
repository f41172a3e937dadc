/*
 * Carries the values of the settings page to and from the lines of a settings file, and tidies and
 * checks them. ReadSettingsList fills a PageSettings and BuildSettingsList turns one back into
 * lines; both go through kFolderKeys for the folders and StoredOptions() for the ticks.
 * ValidateSettings changes the page in place and stops at the first folder that stays missing.
 * MissingFileHint has something to say only before ValidateSettings, which empties the boxes that
 * name no file.
 */
#include "workspace/settings/SettingsPage.h"

#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"
#include "platform/text/Text.h"
#include "workspace/settings/SettingsFile.h"

#include <algorithm>

namespace kv {
namespace {

struct FolderKey {
    PageFolder Folder;
    const char* Key;
    const char* Question;
    const char* Missing;
};

// In the order of the page's file; the checks go in the order of PageFolder.
constexpr FolderKey kFolderKeys[] = {
    {PageFolder::Temp, "Soundir", "Temporary-Outfiles folder ",
     "ERROR: Selected Temporary-Outfiles folder does not exist"},
    {PageFolder::Cdp, "CDPDir", "CDP Programs Folder ", "ERROR: Selected CDP Programs folder does not exist"},
    {PageFolder::Project, "Projdir", "Proposed Project Folder ", "ERROR: Selected Project folder does not exist"},
    {PageFolder::User, "Userdir", "User-Data Folder ", "ERROR: Selected User-Data folder does not exist"},
    {PageFolder::Help, "Helpdir", "DOCS Folder ", "ERROR: Selected DOCS folder does not exist"},
    {PageFolder::Patches, "Patches", "Patches Folder ", "ERROR: Selected Patches Folder does not exist."},
};

/// Indexes into StoredOptions() in the order of the page's file, which puts the web help eighth.
constexpr int kPageSwitchOrder[] = {0, 1, 2, 3, 4, 5, 6, 11, 8, 9, 10, 12, 13, 14, 7};

// Relies on kFolderKeys having a row for every PageFolder, as it has for all six; a new folder
// needs its row too.
const FolderKey& KeyOf(PageFolder folder)
{
    return *std::ranges::find(kFolderKeys, folder, &FolderKey::Folder);
}

QString Trimmed(const QString& path)
{
    return WithoutFinalSeparator(path.trimmed());
}

/// Help pages are addressed from the folder above "html".
QString HelpRoot(const QString& folder)
{
    const qsizetype html = folder.indexOf("docs/html", 0, Qt::CaseInsensitive);
    // `sizeof "docs"` is 5 with the closing zero, so 4 characters are kept from the match on:
    // "C:/cdp/docs/html" matches at 7 and gives its first 11 characters, "C:/cdp/docs".
    return html < 0 ? folder : folder.left(html + qsizetype(sizeof "docs") - 1);
}

bool CheckFolder(PageSettings& page, PageFolder which, const QString& homeDir, Dialogs& dialogs)
{
    // A reference into the page, so a folder chosen below is stored there and `exists` tests the
    // new text each time it is called.
    QString& box = page.Folder(which);
    const FolderKey& key = KeyOf(which);
    const auto exists = [&] { return !box.isEmpty() && FolderExists(ResolveStoredPath(box, homeDir)); };
    if (exists())
        return true;
    const QString question = key.Question + box + " does not exist.\nDo you want to create it?";
    // The result of the creation is not looked at here. The next `exists` decides, so a refusal
    // and a failed creation both lead to the folder dialog.
    if (!box.isEmpty() && dialogs.Confirm(question, Buttons::YesNo))
        EnsureFolder(ResolveStoredPath(box, homeDir));
    if (!exists()) {
        const QString chosen = dialogs.SelectFolder({.Folder = box, .AllowNew = true});
        if (!chosen.isEmpty())
            box = WithoutFinalSeparator(chosen);
    }
    if (exists())
        return true;
    dialogs.Note(key.Missing);
    return false;
}

bool IsFile(const QString& path, const QString& homeDir = {})
{
    return !path.isEmpty() && FileExists(ResolveStoredPath(path, homeDir));
}

} // namespace

void ReadSettingsList(const QStringList& lines, PageSettings& page, const QString& homeDir)
{
    const SettingsFile file = ParseSettings(lines);
    page.Title = file.Title;
    const auto options = StoredOptions();
    for (const auto& [key, value] : file.Entries) {
        // An empty value keeps what the page already holds, such as the defaults of PageSettings.
        if (value.isEmpty())
            continue;
        for (const FolderKey& folder : kFolderKeys) {
            if (key == folder.Key)
                page.Folder(folder.Folder) = value;
        }
        // Ticks is indexed like StoredOptions(), so its 15 places have to cover that whole list.
        // Only "Y" ticks; other text clears the tick.
        for (size_t i = 0; i < options.size(); ++i) {
            if (key == options[i].Key)
                page.Ticks[i] = value == "Y";
        }
        // Worked out anew for each entry, because a NoRows line may just have changed it. VRows is
        // held to this limit, so NoRows has to come first in the file, as BuildSettingsList writes
        // it: with a limit of 8, a VRows of 12 becomes 8.
        const int rows = std::min(LeadingInt(page.NoRows), kMaxRows);
        if (key == "Winver")
            page.Winver = value;
        else if (key == "Memsize")
            page.Memsize = QString::number(LeadingInt(value));
        else if (key == "Bitsize")
            page.Bitsize = QString::number(LeadingInt(value));
        else if (key == "NoRows")
            page.NoRows = QString::number(std::min(LeadingInt(value), kMaxRows));
        else if (key == "VRows" && ToInt(value))
            page.VisibleRows = QString::number(std::min(*ToInt(value), rows));
        else if (key == "NoCols")
            page.NoCols = QString::number(std::clamp(ToInt(value).value_or(kMinCols), kMinCols, kMaxCols));
        else if (key == "Wavdev")
            page.WaveDevice = value;
        else if (key == "Viewer" && IsFile(value, homeDir))
            page.Viewer = value;
        else if (key == "Presets")
            page.Presets = value;
        else if (key == "Pool")
            page.Pool = value;
        else if (key == "Skin")
            page.Skin = value;
        else if (key == "WebDocs")
            page.WebDocsBase = value;
    }
}

QStringList BuildSettingsList(const PageSettings& page)
{
    QStringList lines{page.Title, ""};
    for (const FolderKey& folder : kFolderKeys) {
        const QString value = Trimmed(page.Folder(folder.Folder));
        // Without a project folder its line is left out; the other folders are written even when
        // empty.
        if (folder.Folder != PageFolder::Project || !value.isEmpty())
            lines << SettingLine(folder.Key, value);
    }
    lines << SettingLine("Winver", SystemName()) << SettingLine("Memsize", page.Memsize.trimmed())
          << SettingLine("NoRows", page.NoRows.trimmed()) << SettingLine("VRows", page.VisibleRows.trimmed())
          << SettingLine("NoCols", page.NoCols.trimmed()) << SettingLine("SFext", ".wav")
          << SettingLine("Bitsize", page.Bitsize.trimmed()) << SettingLine("Wavdev", page.WaveDevice)
          << SettingLine("Viewer", page.Viewer.trimmed()) << SettingLine("Presets", page.Presets.trimmed())
          << SettingLine("Pool", page.Pool.trimmed()) << SettingLine("Skin", page.Skin)
          << SettingLine("WebDocs", page.WebDocsBase.trimmed()) << ""
          << "OPTIONS";
    const auto options = StoredOptions();
    // kPageSwitchOrder names each index from 0 to 14 once. A new stored option needs a place both
    // there and in Ticks, or its line is not written.
    for (const int index : kPageSwitchOrder)
        lines << SettingLine(options[size_t(index)].Key, page.Ticks[size_t(index)] ? "Y" : "N");
    return lines;
}

bool ValidateSettings(PageSettings& page, const QString& homeDir, Dialogs& dialogs)
{
    for (QString& box : page.FolderBoxes)
        box = Trimmed(box);
    // Cut down before the checks, so that the folder tested is the one that the page keeps.
    page.Folder(PageFolder::Help) = HelpRoot(page.Folder(PageFolder::Help));
    for (int i = 0; i < kPageFolderCount; ++i) {
        const auto which = PageFolder(i);
        // These two may stay empty, but once filled in they are checked like the others.
        const bool optional = which == PageFolder::Project || which == PageFolder::Patches;
        if (optional && page.Folder(which).isEmpty())
            continue;
        if (!CheckFolder(page, which, homeDir, dialogs))
            return false;
    }
    // A name in these boxes that leads to no file is dropped without a question, and the page
    // still passes.
    for (QString* file : {&page.Viewer, &page.Presets, &page.Pool}) {
        *file = file->trimmed();
        if (!IsFile(*file))
            file->clear();
    }
    if (page.Memsize.trimmed().isEmpty())
        page.Memsize = "1000";
    if (page.Bitsize != "16" && page.Bitsize != "32")
        page.Bitsize = "16";
    if (page.Winver.isEmpty())
        page.Winver = SystemName();
    return true;
}

QString MissingFileHint(const PageSettings& page)
{
    if (!page.Presets.isEmpty() && !IsFile(page.Presets))
        return "The global Presetfile specified does not exist!";
    if (!page.Pool.isEmpty() && !IsFile(page.Pool))
        return "The Pool file specified does not exist!";
    return {};
}

GridSize GridSizeOfPage(const PageSettings& page)
{
    const std::optional<int> rows = ToInt(page.NoRows.trimmed());
    // Columns are read only when the rows are a number. With "abc" for the rows and "16" for the
    // columns, the grid falls back to 10 rows and kMinCols columns, both still clamped.
    const std::optional<int> columns = rows ? ToInt(page.NoCols.trimmed()) : std::nullopt;
    return {std::clamp(rows.value_or(10), kMinRows, kMaxRows),
            std::clamp(columns.value_or(kMinCols), kMinCols, kMaxCols)};
}

} // namespace kv
