/*
 * Keeps the further input files of a request, with the index of the entry on show, and moves files
 * between that list, the temporary folder and list files on disk. Add is the way in for a file
 * that exists: one already in the temporary folder is listed as it is, another goes through
 * Import, which copies it there under a name from FreeCopyName. Whatever changes Entries sets
 * Shown afterwards, through ShowInputItem or directly, so the index fits the list again.
 * ChooseListFile asks its questions first and leaves the loading to LoadInputsList.
 */
#include "workspace/inputs/InputsList.h"

#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"
#include "workspace/filetypes/FileType.h"
#include "workspace/grid/ChannelFiles.h"

#include <algorithm>

namespace kv {

namespace {

/// Later entries are shown by their whole path.
constexpr int kEntriesWithFolder = 31;
constexpr int kFloatBits = 32;

} // namespace

// The result starts with the separator, so it can be appended straight to a command: "a.wav" and
// "b c.wav" with a blank give ` a.wav "b c.wav"`. An empty list gives an empty text.
QString InputsText(const QStringList& names, const QString& separator)
{
    QString text;
    for (const QString& name : names)
        text += separator + (name.contains(' ') ? '"' + name + '"' : name);
    return text;
}

InputsList::InputsList(WorkspaceState& state, Dialogs& dialogs, FileCopier& copier)
    : m_state(state), m_dialogs(dialogs), m_copier(copier)
{
}

QString InputsList::Label(int index) const
{
    // value() gives an empty string for an index outside the list, where operator[] would be
    // invalid. Index 30 is the last one shown by its bare name.
    const QString path = Entries().value(index);
    return index < kEntriesWithFolder ? FileNameOnly(path) : path;
}

QString InputsList::FolderLabel() const
{
    if (Shown() < 0)
        return "[folder]";
    // From index 31 on the label already holds the whole path, so the folder is left blank here.
    return Shown() < kEntriesWithFolder ? FolderOf(Entries().value(Shown())) : QString();
}

void InputsList::ShowInputItem(int index)
{
    // The empty list must be caught first: its upper bound would be -1, below the lower bound 0,
    // which std::clamp does not allow. With three entries, 5 becomes 2 and -4 becomes 0.
    Shown = IsEmpty() ? -1 : std::clamp(index, 0, int(Entries().size()) - 1);
}

void InputsList::ClearInputs()
{
    // Between these two assignments Shown can still point at an entry that is gone. Label and
    // FolderLabel bear this, because they read the list with value().
    Entries = QStringList();
    Shown = -1;
}

void InputsList::RemoveShown()
{
    if (IsEmpty())
        return Tell("No files to remove from list!");
    if (Shown() < 0)
        return Tell("Select a file to remove from list");

    const QString label = Label(Shown());
    m_state.Speech.SpeakText("Remove file " + label + " from the Added Inputs list? Yes or No?");
    if (!m_dialogs.Confirm("Remove file \n" + label + "\nfrom the Added Inputs list?"))
        return;
    QStringList entries = Entries();
    entries.removeAt(Shown());
    Entries = entries;
    // Goes back to the first entry, or to -1 when the removed one was the last left.
    ShowInputItem(0);
}

bool InputsList::IsTemporaryFile(const QString& file) const
{
    const QString folder = FolderOf(file);
    // The tilde alone is not enough: "~x.wav" in a folder of the user's is an ordinary file and
    // has to be copied. A bare name counts as lying in the temporary folder.
    return FileNameOnly(file).startsWith('~') && (folder.isEmpty() || IsSameFile(folder, m_state.Folders.TempDir));
}

bool InputsList::Add(const QString& file)
{
    const QString& temp = m_state.Folders.TempDir;
    const QString path = ResolveStoredPath(file, temp);
    const QString entry = IsTemporaryFile(path) ? temp + FileNameOnly(path) : Import(path);
    if (entry.isEmpty())
        return false;
    // Duplicates are not filtered out, so a file added twice is listed twice. A failed import has
    // returned before this and leaves the list as it was.
    Entries = Entries() + QStringList{entry};
    ShowInputItem(int(Entries().size()) - 1);
    return true;
}

/// Copies the file and the other channels of its set. Empty when that fails.
QString InputsList::Import(const QString& file)
{
    const bool sound = FileTypeOf(file) == FileType::Sound;
    // A sound is converted when it is not a .wav, or for any sound while Bitsize is 32; otherwise
    // it is copied plainly. Either way its copy is named .wav.
    const bool convert = sound && (LowerExtensionOf(file) != ".wav" || m_state.Settings.Bitsize == kFloatBits);
    const QString copy = FreeCopyName(sound ? WithExtension(file, ".wav") : file);

    for (int channel = 1; channel <= ChannelFileCount(file); ++channel) {
        const QString from = channel == 1 ? file : ChannelFileName(file, channel);
        // The channel names derive from the one copy name, so the set still belongs together in
        // the temporary folder.
        const QString to = channel == 1 ? copy : ChannelFileName(copy, channel);
        if (!(convert ? m_copier.CopyWithCopysfx(from, to) : m_copier.CopyFilePlain(from, to)))
            return {};
        MakeWritable(to);
    }
    return copy;
}

/// Neither the name of a cell's file nor that of an earlier copy, which a cell may still need.
QString InputsList::FreeCopyName(const QString& file) const
{
    const QString& temp = m_state.Folders.TempDir;
    // InputsText and SaveInputsList put names between double quotes, so a double quote inside a
    // name would end it early.
    const QString name = FileNameOnly(file).replace('"', '\'');
    // True for "a_b.wav", "~x.wav" and "a.wav", and for a name without a dot, where indexOf gives
    // -1.
    const bool likeScratchFile = name.indexOf('_') == 1 || name.startsWith('~') || name.indexOf('.') < 2;
    QString copy = temp + '~' + name;
    // Such a name takes the numbered form at once: "a.wav" becomes "~in1-a.wav". Others do so only
    // when taken: "take.wav" becomes "~take.wav", then "~in1-take.wav", then "~in2-take.wav".
    for (int n = 1; (n == 1 && likeScratchFile) || FileExists(copy); ++n)
        copy = temp + "~in" + QString::number(n) + '-' + name;
    return copy;
}

void InputsList::ChooseListFile()
{
    const QString userDir = AsFolder(m_state.Folders.UserDir);
    if (!FolderExists(userDir))
        return;
    const QString pool = AsFolder(ResolveStoredPath("Pool", userDir));
    const QString folder = EnsureFolder(pool) ? pool : userDir;
    const QString file =
        m_dialogs.OpenFile({.Title = "Load File List for Infiles 2,3,...",
                            .Folder = folder,
                            .Filter = "File List(*.lst)|*.lst|Text files (*.txt)|*.txt|All Files (*.*)|*.*",
                            .FileName = FileExists(folder + "Pool.lst") ? "Pool.lst" : ""});
    if (file.isEmpty())
        return;
    // Asked after the file is picked and before anything is cleared, so a cancel at either point
    // keeps the present list.
    if (!IsEmpty()) {
        m_state.Speech.SpeakText("Clear Secondary Inputs list, then add new files? OK or CANCEL?");
        if (m_dialogs.Ask(BoxKind::Confirmation, "Clear Infile 2,3... list, then add new files?", Buttons::OkCancel) !=
            Answer::Ok)
            return;
    }
    LoadInputsList(file);
}

void InputsList::LoadInputsList(const QString& file)
{
    ClearInputs();
    for (const QString& line : LinesOf(file)) {
        const QString name = UnquoteName(line);
        if (name.isEmpty())
            continue;
        // A missing file stays listed, so that the user is asked about it when the list is used.
        const QString path = ResolveStoredPath(name, m_state.Folders.TempDir);
        if (FileExists(path))
            Add(path);
        else
            Entries = Entries() + QStringList{path};
    }
    // Each Add moves the show to the newest entry, so the first one is put back on show at the
    // end.
    ShowInputItem(0);
}

void InputsList::SaveInputsList(const QString& file) const
{
    if (IsEmpty())
        return Tell("Nothing to save!");
    QStringList lines;
    for (const QString& entry : Entries())
        lines << '"' + entry + '"';
    m_dialogs.Check(WriteLines(file, lines), kMainPlace);
}

void InputsList::Tell(const QString& message) const
{
    m_state.Speech.SpeakText("Message: " + message);
    m_dialogs.Note(message);
}

} // namespace kv
