#pragma once

#include "platform/dialogs/Dialogs.h"
#include "platform/observe/Watched.h"
#include "workspace/state/SpeechChannel.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace kv {

/// What a side panel keeps: its entries (paths, or process short names) and, index for index, the names it shows.
class SideList {
public:
    /// Since the list was loaded or saved.
    Watched<bool> Changed;
    /// The entry that the panel shows; -1 for none.
    Watched<int> Shown{-1};
    /// Grows with every change of the entries, for the views.
    Watched<int> Revision;

    const QStringList& Entries() const { return m_entries; }
    const QStringList& Names() const { return m_names; }
    int Count() const { return int(m_entries.size()); }
    bool IsEmpty() const { return m_entries.isEmpty(); }
    /// Empty when nothing is shown.
    QString ShownEntry() const { return m_entries.value(Shown()); }

    /// Keeps the entries that `name` gives a name to, sorted without regard to case; `name` returns an empty name
    /// for an entry that is to be dropped.
    void Replace(const QStringList& entries, const std::function<QString(const QString&)>& name);
    void Append(const QString& entry, const QString& name);
    /// Takes out the entry shown, whichever others share its name.
    bool RemoveShown();
    void Clear();
    /// Clamps the index to the entries.
    void ShowItem(int index);
    /// The index of the last entry equal to `entry`, -1 when absent.
    int Find(const QString& entry, Qt::CaseSensitivity sensitivity = Qt::CaseSensitive) const;

    /// While the list has entries with unsaved changes, asks whether to keep them, after `spoken` is said; Yes runs
    /// `save`. An emptied list is not asked about, so that it never replaces a list file. False when the user
    /// cancelled, or a wanted save did not happen, so that what was about to replace the list does not.
    bool AskSaveChanges(Dialogs& user, const QString& question, const std::function<bool()>& save,
                        SpeechChannel* speech = nullptr, const QString& spoken = {},
                        BoxKind kind = BoxKind::Confirmation, OptionalPlace place = kMainPlace) const;
    enum class EmptyList { Refuse, Write };
    /// Asks for a file, in `request.Folder` (made when missing), and writes the entries to it, one a line. The file
    /// written; empty when the user cancelled, the list is empty and `empty` refuses it (which the user is told) or it
    /// could not be written.
    QString SaveEntriesAs(Dialogs& user, const FileRequest& request, EmptyList empty = EmptyList::Refuse);
    /// False, after telling the user, when there is nothing to save.
    bool HasEntriesToSave(Dialogs& user) const;

private:
    void Touched();

    QStringList m_entries;
    QStringList m_names;
};

/// Reads a list file: one entry to a line, blank lines left out.
QStringList ReadListFile(const QString& file);

/// True when the list file exists; otherwise it is made empty, with its folder, for next time.
bool ListFileExists(const QString& file);

/// False, after telling the user, when a list file of `kind` ("Patches", "Processes") is not a text file.
bool IsTextListFile(const QString& file, const QString& kind, SpeechChannel& speech, Dialogs& user);

} // namespace kv
