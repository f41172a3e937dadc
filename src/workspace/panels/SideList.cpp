/*
 * Holds the entries of a side panel and their shown names in two parallel lists, together with the
 * index shown and a mark for unsaved changes. Methods that alter the entries change both lists,
 * then call Touched, which raises Revision and refreshes Shown, and may then choose a new index.
 * Replace and Clear leave the Changed mark to their callers. The free functions at the end read,
 * create and check the text files that hold such lists.
 */
#include "workspace/panels/SideList.h"

#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"

#include <QList>

#include <algorithm>
#include <utility>

namespace kv {

void SideList::Replace(const QStringList& entries, const std::function<QString(const QString&)>& name)
{
    QStringList sorted = entries;
    std::ranges::stable_sort(
        sorted, [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
    m_entries.clear();
    m_names.clear();
    for (const QString& entry : sorted) {
        // Entry and name are added together or not at all, which keeps the two lists in step.
        if (const QString shown = name(entry); !shown.isEmpty()) {
            m_entries << entry;
            m_names << shown;
        }
    }
    Touched();
    Shown = m_entries.isEmpty() ? -1 : 0;
}

void SideList::Append(const QString& entry, const QString& name)
{
    m_entries << entry;
    m_names << name;
    Changed = true;
    Touched();
    // The first entry of an empty list becomes the one shown; later additions leave the selection
    // where it was.
    if (m_entries.size() == 1)
        Shown = 0;
}

bool SideList::RemoveShown()
{
    const int index = Shown();
    if (index < 0 || index >= m_entries.size())
        return false;
    m_entries.removeAt(index);
    m_names.removeAt(index);
    Changed = true;
    Touched();
    // The selection returns to the first entry, not to the neighbour of the one removed.
    Shown = m_entries.isEmpty() ? -1 : 0;
    return true;
}

void SideList::Clear()
{
    m_entries.clear();
    m_names.clear();
    Touched();
    Shown = -1;
}

void SideList::ShowItem(int index)
{
    // With three entries, 7 becomes 2 and -4 becomes 0. The empty list is handled apart because
    // std::clamp needs a lower bound that is not above the upper one, and here the upper would be
    // -1.
    Shown = m_entries.isEmpty() ? -1 : std::clamp(index, 0, int(m_entries.size()) - 1);
}

int SideList::Find(const QString& entry, Qt::CaseSensitivity sensitivity) const
{
    for (int index = Count() - 1; index >= 0; --index) {
        if (QString::compare(m_entries[index], entry, sensitivity) == 0)
            return index;
    }
    return -1;
}

bool SideList::AskSaveChanges(Dialogs& user, const QString& question, const std::function<bool()>& save,
                              SpeechChannel* speech, const QString& spoken, BoxKind kind, OptionalPlace place) const
{
    if (!Changed() || IsEmpty())
        return true;
    if (speech && !spoken.isEmpty())
        speech->SpeakText(spoken);
    switch (user.Ask(kind, question, Buttons::YesNoCancel, place)) {
    case Answer::Yes:
        // The result of the save is the answer, so a save that fails or is cancelled holds back
        // the caller just as Cancel does.
        return save();
    case Answer::No:
        return true;
    default:
        return false;
    }
}

bool SideList::HasEntriesToSave(Dialogs& user) const
{
    if (IsEmpty())
        user.Note("The list is empty: there is nothing to save.");
    return !IsEmpty();
}

QString SideList::SaveEntriesAs(Dialogs& user, const FileRequest& request, EmptyList empty)
{
    if (empty == EmptyList::Refuse && !HasEntriesToSave(user))
        return {};
    EnsureFolder(request.Folder);
    const QString file = user.SaveFile(request);
    if (file.isEmpty() || !user.Check(WriteLines(file, m_entries), kMainPlace))
        return {};
    // The mark is cleared after a successful write, so a cancelled or failed save still leads to
    // the question later.
    Changed = false;
    return file;
}

void SideList::Touched()
{
    Revision = Revision() + 1;
    // An index that stays the same may now show another entry.
    const int shown = Shown();
    Shown = -1;
    // The index is kept within the list: 2 becomes 1 when two entries are left, and -1 when none
    // are.
    Shown = std::min(shown, Count() - 1);
}

QStringList ReadListFile(const QString& file)
{
    QStringList entries;
    for (const QString& line : LinesOf(file)) {
        if (!line.trimmed().isEmpty())
            entries << line.trimmed();
    }
    return entries;
}

bool ListFileExists(const QString& file)
{
    if (FileExists(file))
        return true;
    EnsureFolder(FolderOf(file));
    WriteLines(file, {});
    // False although the file has just been made: it is empty, and callers use the result to
    // decide whether to load.
    return false;
}

bool IsTextListFile(const QString& file, const QString& kind, SpeechChannel& speech, Dialogs& user)
{
    // The extension is compared in lower case, so "LIST.TXT" passes as well.
    if (LowerExtensionOf(file) == ".txt")
        return true;
    speech.SpeakText("Message: " + kind + " File has invalid extension: not .txt");
    user.Note(kind + " File has invalid extension (not .txt):\n" + file + "\nProbably not a " + kind +
              " File. Please rename as necessary.");
    return false;
}

} // namespace kv
