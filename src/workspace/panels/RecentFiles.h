#pragma once

#include "platform/dialogs/Dialogs.h"
#include "platform/observe/Watched.h"
#include "workspace/state/WorkspaceState.h"

#include <QStringList>

namespace kv {

inline constexpr int kMaxRecentFiles = 10;

/// The files last opened as row sources or saved, newest first, as the File menu offers them.
class RecentFiles {
public:
    RecentFiles(WorkspaceState& state, Dialogs& user) : m_state(state), m_user(user) {}

    /// Grows with every change, for the menu.
    Watched<int> Revision;
    const QStringList& Entries() const { return m_entries; }
    /// The list that is read at start and written at exit.
    QString ListFile;

    /// Reads the user's list, made with its heading line when missing.
    void StartUp();
    void LoadRecentList(const QString& file);
    void ChooseRecentList();
    bool SaveRecentList(const QString& file) const;
    void SaveRecentListAs();

    /// 1 to 10; 0 when the path is not listed.
    int FindRecent(const QString& path) const;
    void MoveRecentToFront(const QString& path);
    void RemoveRecent(const QString& path);
    void DropMissingRecents();
    /// Position 1 to 10. Returns the file to open, or nothing after telling the user it has gone.
    QString TakeRecent(int position);

private:
    QString Folder() const;
    void Changed();

    WorkspaceState& m_state;
    Dialogs& m_user;
    QStringList m_entries;
};

} // namespace kv
