/*
 * Copies the program's settings into the text boxes and ticks of a page, and carries an accepted
 * page back into the workspace state. The way out only reads the state. The way back starts with
 * the folders, goes on to files and numbers, then the size of the grid, the visible rows and the
 * ticks. The visible rows are limited by the stored row count, so they have to follow the grid
 * size. A box that cannot be used mostly leaves the stored value as it was, though a few numbers
 * fall back to a default instead.
 */
#include "workspace/setup/SettingsExchange.h"

#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"
#include "platform/text/Text.h"

namespace kv {
namespace {

// An empty result tells the caller to keep the stored folder. The blank box is tested on its own,
// so that a cleared box counts as nothing found whatever path it resolves to.
QString ExistingFolder(const QString& box, const QString& homeDir)
{
    const QString path = ResolveStoredPath(box.trimmed(), homeDir);
    return !box.trimmed().isEmpty() && FolderExists(path) ? AsFolder(path) : QString();
}

// Follows the same rule as ExistingFolder, but the path is returned as resolved, without AsFolder.
QString ExistingFile(const QString& box, const QString& homeDir)
{
    const QString path = ResolveStoredPath(box.trimmed(), homeDir);
    return !box.trimmed().isEmpty() && FileExists(path) ? path : QString();
}

} // namespace

PageSettings SettingsExchange::PageOfProgram() const
{
    const WorkspaceState& state = m_use.State;
    const Folders& folders = state.Folders;
    const Settings& settings = state.Settings;
    PageSettings page;
    page.Title = settings.SettingsTitle;
    // The configured folder is shown, not TempDir: TakeFolders compares the box with the
    // configured one, and checks TempDir for writing.
    page.Folder(PageFolder::Temp) = WithoutFinalSeparator(folders.ConfiguredTempDir);
    page.Folder(PageFolder::Cdp) = WithoutFinalSeparator(folders.CDPDir);
    page.Folder(PageFolder::Project) = WithoutFinalSeparator(folders.ProjDir);
    page.Folder(PageFolder::User) = WithoutFinalSeparator(folders.UserDir);
    page.Folder(PageFolder::Help) = WithoutFinalSeparator(folders.HelpDir);
    // The patches go to the user-data folder's own patches folder until another is named, whatever its case.
    page.Folder(PageFolder::Patches) =
        WithoutFinalSeparator(FolderExists(folders.PatchesDir) && !folders.PatchesDir.isEmpty()
                                  ? folders.PatchesDir
                                  : ResolveStoredPath("Patches", folders.UserDir));
    page.Winver = settings.Winver;
    page.Memsize = QString::number(settings.Memsize);
    page.Bitsize = QString::number(settings.Bitsize);
    page.NoRows = QString::number(settings.NoRows);
    page.VisibleRows = QString::number(settings.VisibleRows);
    page.NoCols = QString::number(settings.NoCols);
    page.WaveDevice = settings.WaveDevice;
    page.Viewer = settings.Viewer;
    page.Presets = settings.PresetsSetting;
    page.Pool = settings.PoolSetting;
    page.Skin = settings.SkinName;
    page.WebDocsBase = settings.WebDocsBase;
    // The position in StoredOptions() is the only link between a tick and its option.
    // TakeSettingsPage walks the same list, so both directions must see the same order.
    const auto options = StoredOptions();
    for (size_t i = 0; i < options.size(); ++i)
        page.Ticks[i] = (state.Options.*options[i].Tick)();
    return page;
}

// The page is not const because TakeVisibleRows writes the limited row count back into it.
void SettingsExchange::TakeSettingsPage(PageSettings& page)
{
    WorkspaceState& state = m_use.State;
    Settings& settings = state.Settings;
    TakeFolders(page);

    const QString home = state.Folders.HomeDir;
    if (const QString viewer = ExistingFile(page.Viewer, home); !viewer.isEmpty())
        settings.Viewer = viewer;
    if (const QString presets = ExistingFile(page.Presets, home); !presets.isEmpty())
        settings.GlobalPresetsFile = settings.PresetsSetting = presets;
    // Unlike the viewer and the presets, this is taken without looking for a file, so clearing the
    // box clears the setting.
    settings.PoolSetting = page.Pool.trimmed();
    // Text that is no number gives the default here, and 16 for the bit size; the old value is not
    // kept.
    settings.Memsize = ToInt(page.Memsize.trimmed()).value_or(kDefaultMemsize);
    settings.Bitsize = ToInt(page.Bitsize.trimmed()).value_or(16);
    settings.SoundExt = ".wav";
    settings.WebDocsBase = page.WebDocsBase.trimmed();

    TakeGridSize(page);
    TakeVisibleRows(page);
    settings.WaveDevice = page.WaveDevice;

    const auto options = StoredOptions();
    for (size_t i = 0; i < options.size(); ++i)
        state.Options.*options[i].Tick = page.Ticks[i];
    // Stands after the loop, so that no tick can leave it false.
    state.Options.SkipParams = true;
}

void SettingsExchange::TakeFolders(const PageSettings& page)
{
    WorkspaceState& state = m_use.State;
    Folders& folders = state.Folders;
    const QString home = folders.HomeDir;
    // A folder is claimed only when it differs from the configured one, and the user is told how
    // the claim went.
    if (const QString temp = ExistingFolder(page.Folder(PageFolder::Temp), home);
        !temp.isEmpty() && temp != folders.ConfiguredTempDir)
        TellOfTempFolder(m_use.TempClaim.Claim(temp, folders), folders.TempDir, m_use.User);
    // Tests the folder now in use, so the note can appear even when the box was left alone. It is
    // only a note: the other folders are still taken.
    if (FolderExists(folders.TempDir) && !MakeWritable(folders.TempDir)) {
        m_use.User.Note("TEMP Folder " + folders.TempDir + " seems to be Read-only.\n" +
                        "Please check this in Windows (right-click folder Properties).");
    }
    const auto take = [&](QString& folder, PageFolder box) {
        if (const QString found = ExistingFolder(page.Folder(box), home); !found.isEmpty())
            folder = found;
    };
    take(folders.CDPDir, PageFolder::Cdp);
    if (const QString project = ExistingFolder(page.Folder(PageFolder::Project), home); !project.isEmpty()) {
        folders.ProjDir = project;
        // The save panel's proposal follows the project folder.
        state.Panels.SaveFolder = project;
    }
    take(folders.UserDir, PageFolder::User);
    take(folders.HelpDir, PageFolder::Help);
    take(folders.PatchesDir, PageFolder::Patches);
}

void SettingsExchange::TakeGridSize(const PageSettings& page)
{
    Settings& settings = m_use.State.Settings;
    const GridSize size = GridSizeOfPage(page);
    if (size.Rows == settings.NoRows && size.Columns == settings.NoCols)
        return;
    // One smaller dimension is enough: going from 20 rows and 8 columns to 30 rows and 6 columns
    // counts as shrinking.
    const bool shrinking = size.Rows < settings.NoRows || size.Columns < settings.NoCols;
    bool occupied = false;
    for (int row = 1; row <= m_use.Grid.RowCount(); ++row)
        occupied = occupied || m_use.Grid.RowOccupied(row);
    if (shrinking && occupied) {
        const Answer answer = m_use.User.Ask(BoxKind::Warning,
                                             "-------- REDUCING SIZE OF PATCH GRID ------\n"
                                             "Before reducing the number of patch rows or columns,\n"
                                             "the patchgrid should be clear.\nClear it now?.",
                                             Buttons::OkCancel);
        // Refusing keeps the old grid size only; the rest of the page is still taken.
        if (answer != Answer::Ok)
            return;
        m_use.Clearer.ClearPatch();
    }
    m_use.Navigator.ResizeGrid(size.Rows, size.Columns);
}

void SettingsExchange::TakeVisibleRows(PageSettings& page)
{
    Settings& settings = m_use.State.Settings;
    const std::optional<int> rows = ToInt(page.VisibleRows.trimmed());
    if (!rows)
        return;
    // With 20 rows in the grid, "50" becomes 20. std::clamp needs kMinRows to be no larger than
    // NoRows, which is why NoRows must be settled first.
    settings.VisibleRows = std::clamp(*rows, kMinRows, settings.NoRows);
    page.VisibleRows = QString::number(settings.VisibleRows);
}

} // namespace kv
