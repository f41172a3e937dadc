/*
 * Keeps up to ten recent file paths, newest first, and reads and writes them as a text file under
 * a heading line. StartUp sets ListFile and loads it; other lists can be loaded or saved through
 * dialogs without changing ListFile. Changes to the entries pass through Changed, which raises
 * Revision so that a menu can follow them. Paths whose files have gone are dropped after loading,
 * or when the user picks one.
 */
#include "workspace/panels/RecentFiles.h"

#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"

#include <algorithm>

namespace kv {

namespace {

const QString kHeading = QStringLiteral(";KELVARINOTE RECENT FILES LIST");
const QString kListFilter = QStringLiteral("File List(*.lst)|*.lst|Text File(*.txt)|*.txt|All Files(*.*)|*.*");
// Room for the heading and ten paths. Blank lines use up this room too: a heading, a blank line
// and ten paths give nine entries.
constexpr int kLinesLookedAt = 11;

} // namespace

void RecentFiles::StartUp()
{
    // Without a user folder ListFile stays unset, and SaveRecentList writes nothing for an empty
    // name.
    if (!FolderExists(m_state.Folders.UserDir))
        return;
    EnsureFolder(Folder());
    ListFile = Folder() + "Recent.lst";
    if (!FileExists(ListFile))
        WriteLines(ListFile, {kHeading});
    LoadRecentList(ListFile);
}

void RecentFiles::LoadRecentList(const QString& file)
{
    const std::optional<QStringList> lines = ReadLines(file);
    // A list that cannot be read leaves the present entries in place.
    if (!lines)
        return;
    m_entries.clear();
    for (const QString& line : lines->mid(0, kLinesLookedAt)) {
        if (!line.startsWith(';') && !line.trimmed().isEmpty() && m_entries.size() < kMaxRecentFiles)
            m_entries << ResolveStoredPath(line.trimmed());
    }
    Changed();
    DropMissingRecents();
}

void RecentFiles::ChooseRecentList()
{
    const QString file =
        m_user.OpenFile({.Title = "Load Recent Files",
                         .Folder = Folder(),
                         .Filter = kListFilter,
                         .FileName = FileExists(Folder() + "Recent.lst") ? QStringLiteral("Recent.lst") : QString()});
    if (!file.isEmpty())
        LoadRecentList(file);
}

bool RecentFiles::SaveRecentList(const QString& file) const
{
    return !file.isEmpty() && bool(WriteLines(file, QStringList{kHeading} + m_entries));
}

void RecentFiles::SaveRecentListAs()
{
    const QString folder = FolderExists(Folder()) ? Folder() : m_state.Folders.UserDir;
    const QString file = m_user.SaveFile({.Title = "Save Recents File As...",
                                          .Folder = folder,
                                          .Filter = kListFilter,
                                          .FileName = "Recent.lst",
                                          .FilterGivesExt = true});
    if (file.isEmpty())
        return;
    if (m_user.Check(WriteLines(file, QStringList{kHeading} + m_entries)))
        m_state.Status.State = "Recent-Files List saved to file: " + file;
}

int RecentFiles::FindRecent(const QString& path) const
{
    // Positions count from 1, so the -1 that indexOf gives for an absent path becomes 0. The match
    // is case-sensitive.
    return int(m_entries.indexOf(path)) + 1;
}

void RecentFiles::MoveRecentToFront(const QString& path)
{
    // The old place goes first, so a listed path moves instead of appearing twice. A new path on a
    // full list makes eleven entries, and the oldest falls off the end.
    m_entries.removeAll(path);
    m_entries.prepend(path);
    while (m_entries.size() > kMaxRecentFiles)
        m_entries.removeLast();
    Changed();
}

void RecentFiles::RemoveRecent(const QString& path)
{
    if (m_entries.removeAll(path) > 0)
        Changed();
}

void RecentFiles::DropMissingRecents()
{
    // The loop runs over a copy because RemoveRecent changes m_entries.
    const QStringList entries = m_entries;
    for (const QString& path : entries) {
        if (!FileExists(path))
            RemoveRecent(path);
    }
}

QString RecentFiles::TakeRecent(int position)
{
    // A position outside the list, such as 0, gives an empty path through value. The path is a
    // copy, so it stays valid while the entry is moved or removed below.
    const QString path = m_entries.value(position - 1);
    if (path.isEmpty())
        return {};
    if (FileExists(path)) {
        MoveRecentToFront(path);
        return path;
    }
    m_state.Speech.SpeakText("Message: Recent File: " + path + " no longer exists");
    m_user.Note("Recent File: " + path + " no longer exists");
    RemoveRecent(path);
    return {};
}

QString RecentFiles::Folder() const
{
    return AsFolder(m_state.Folders.UserDir) + "Recent/";
}

void RecentFiles::Changed()
{
    Revision = Revision() + 1;
}

} // namespace kv
