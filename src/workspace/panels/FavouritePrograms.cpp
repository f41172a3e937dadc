/*
 * Lets the user pick an outside program and either append it to the favourites or put it in the
 * top place for now. Titles and paths are two parallel lists in the shared OutsideTools, so they
 * must change together; FavouritesLoaded is emitted after each change made here. The saved file
 * has a heading and then two lines for each favourite, and an appended program is written to the
 * configured file if that exists.
 */
#include "workspace/panels/FavouritePrograms.h"

#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"

#include <QDir>

namespace kv {

namespace {

const QString kHeading = QStringLiteral("KELVARINOTE FAVOURITE PROGRAMS LIST: Menu Name then .EXE path on next line");

} // namespace

void FavouritePrograms::ChooseFavourite()
{
    m_state.Status.State = "External Program is optionally added to Favorites list";
    const QString file = m_user.OpenFile(
        {.Title = "Select external program / batch file",
         .Folder = QDir::homePath(),
         .Filter = "Executables (*.EXE)|*.EXE;*.exe;*|Batch Files (*.BAT)|*.BAT;*.bat|All Files (*.*)|*"});
    if (file.isEmpty())
        return;
    const Answer answer = m_user.Ask(BoxKind::Confirmation,
                                     "-------- FAVORITES LIST ---------\n"
                                     "Add and save program/batch to Favorites file? = YES\n"
                                     "or replace the top Favorite (no save to file)? = NO\n"
                                     "or Cancel the selection? = CANCEL",
                                     Buttons::YesNoCancel, kMainPlace);
    if (answer == Answer::Cancel)
        return;
    // A query without an answer and a blank title end alike: nothing is added.
    const QString title =
        m_user.InputQuery("ENTER PROGRAM / BATCH TITLE", "Enter menu title for program:", {}).value_or(QString());
    if (title.trimmed().isEmpty())
        return;
    if (answer == Answer::Yes) {
        // The list changes before the file is written, so the new entry stays in memory whether or
        // not the save succeeds.
        if (!AddFavourite(title, file))
            m_user.Note("SORRY! Favorites list is full. Item was not added.");
        else if (FileExists(m_state.Settings.FavouritesFile))
            SaveFavourites(m_state.Settings.FavouritesFile);
        return;
    }
    Favourites& favourites = m_tools.Favourite;
    // An empty list has no top entry to overwrite, so the program becomes the first one.
    if (favourites.Paths.isEmpty()) {
        favourites.Paths << file;
        favourites.Titles << title;
    } else {
        favourites.Paths[0] = file;
        favourites.Titles[0] = title;
    }
    emit m_tools.FavouritesLoaded();
    m_user.Note("Top Favorite program has been replaced, but not saved to file.");
}

bool FavouritePrograms::AddFavourite(const QString& title, const QString& path)
{
    Favourites& favourites = m_tools.Favourite;
    // Tested before either list is touched, so a full list stays as it was and no signal goes out.
    if (favourites.Paths.size() >= kMaxFavourites)
        return false;
    favourites.Titles << title;
    favourites.Paths << path;
    emit m_tools.FavouritesLoaded();
    return true;
}

bool FavouritePrograms::SaveFavourites(const QString& file)
{
    QStringList lines{kHeading};
    const Favourites& favourites = m_tools.Favourite;
    // Two favourites give five lines: heading, title, path, title, path. value(i) yields an empty
    // title if one is lacking, which keeps the pairs of lines in step.
    for (qsizetype i = 0; i < favourites.Paths.size(); ++i)
        lines << favourites.Titles.value(i) << favourites.Paths[i];
    if (!m_user.Check(WriteLines(file, lines), kMainPlace))
        return false;
    m_state.Status.State = "Favorites List saved to file: " + file;
    return true;
}

void FavouritePrograms::ChooseFavouritesFile()
{
    const QString current = m_state.Settings.FavouritesFile;
    const QString folder = FolderOf(current);
    const QString file = m_user.OpenFile(
        {.Title = "Load Favorites File",
         .Folder = folder,
         .Filter = "Favorites files (*.txt)|*.txt",
         .FileName = FileExists(folder + "Favorites.txt") ? QStringLiteral("Favorites.txt") : QString()});
    if (file.isEmpty())
        return;
    // Stored before the reload, which is given no file name of its own.
    m_state.Settings.FavouritesFile = file;
    m_tools.LoadFavourites();
}

void FavouritePrograms::SaveFavouritesAs()
{
    if (!FolderExists(m_state.Folders.UserDir))
        return;
    const QString folder = AsFolder(m_state.Folders.UserDir) + "FAVORITES";
    EnsureFolder(folder);
    const QString file = m_user.SaveFile({.Title = "Save Favorites List As...",
                                          .Folder = folder,
                                          .Filter = "Text files (*.txt)|*.txt|All Files (*.*)|*.*",
                                          .FileName = "Favorites.txt",
                                          .DefaultExt = ".txt"});
    // The configured favourites file stays the same, so later additions still go there and not to
    // this copy.
    if (!file.isEmpty())
        SaveFavourites(file);
}

} // namespace kv
