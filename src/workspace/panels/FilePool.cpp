/*
 * Keeps a list of file paths, shown by their bare names, that is read from and written to pool
 * files and feeds the grid's source cells. List.Changed marks unsaved work: loading a list, or
 * importing a folder in place of the pool, first goes through AskSavePool, whose save step runs
 * SavePoolList and then WritePoolFile. AddFiles decides whether loaded or imported entries join
 * the pool or replace it. Entries reach the grid one at a time through ItemToSource or together
 * through PoolToSources.
 */
#include "workspace/panels/FilePool.h"

#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"
#include "workspace/grid/CellNames.h"

#include <QScopeGuard>

namespace kv {

namespace {

const QString kListFilter = QStringLiteral("File List(*.lst)|*.lst|Text files (*.txt)|*.txt|All Files (*.*)|*.*");
const QStringList kImportMasks{"*.wav", "*.aif", "*.amb", "*.ana", "*.frq", "*.trn",
                               "*.for", "*.evl", "*.env", "*.pch", "*.brk"};

} // namespace

void FilePool::StartUp(const QString& configured)
{
    // A configured file that is missing gives way to the default one, which is an empty path when
    // there is no user folder.
    PoolFile = FileExists(configured) ? configured : DefaultPoolFile();
    if (PoolFile.isEmpty())
        return;
    if (ListFileExists(PoolFile))
        LoadPoolFile(PoolFile);
    // LoadPoolFile marks the list as changed when it drops entries; at start-up that mark is taken
    // off again.
    List.Changed = false;
}

bool FilePool::LoadPoolFile(const QString& file)
{
    if (!FileExists(file))
        return false;
    const QString extension = LowerExtensionOf(file);
    if (extension != ".lst" && extension != ".txt") {
        m_use.State.Speech.SpeakText("Message: Pool File has invalid extension: not .lst or .txt");
        m_use.User.Note("Pool File has invalid extension (not .lst or .txt):\n" + file + "\n" +
                        "Probably not a Poolfile. Please rename as necessary.");
        return false;
    }
    // Asked before the file is read, so Cancel leaves the pool untouched. The question also comes
    // when the entries are only to be added.
    if (!AskSavePool())
        return false;

    const QString& temp = m_use.State.Folders.TempDir;
    bool dropped = false;
    // Turns a stored line into a full path, or into an empty string if the file is gone, and
    // remembers that something was dropped.
    const auto existing = [&](const QString& line) {
        const QString path = ResolveStoredPath(line, temp);
        dropped = dropped || !FileExists(path);
        return FileExists(path) ? path : QString();
    };
    QStringList entries = ReadListFile(file);
    for (QString& entry : entries)
        entry = existing(entry);
    // Removed only after the loop, which could not safely shorten the list it walks through.
    entries.removeAll(QString());
    if (AddFiles()) {
        for (const QString& entry : entries)
            List.Append(entry, FileNameOnly(entry));
    } else {
        List.Replace(entries, [](const QString& entry) { return FileNameOnly(entry); });
    }
    // The pool counts as changed when it no longer matches the file read: a list of three with one
    // file missing leaves two entries and sets the mark. Replacing the pool with a complete list
    // clears it.
    List.Changed = dropped || (AddFiles() && !entries.isEmpty());
    List.ShowItem(0);
    return true;
}

void FilePool::ChoosePoolList()
{
    const Folders& folders = m_use.State.Folders;
    const QString folder = FolderExists(FolderOf(PoolFile)) ? FolderOf(PoolFile) : folders.UserDir;
    const QString file = m_use.User.OpenFile({.Title = "Load Pool File",
                                              .Folder = folder,
                                              .Filter = kListFilter,
                                              .FileName = FileExists(folder + "Pool.lst") ? "Pool.lst" : QString()});
    if (file.isEmpty())
        return;
    if (!FileExists(file)) {
        m_use.State.Speech.SpeakText("Message: Pool File does not exist.");
        m_use.User.Note("Cannot load Pool file:\n" + file + "\nFile does not exist.");
        return;
    }
    if (LoadPoolFile(file)) {
        // Set after the load, because saving the old pool on the way sets PoolFile to the name it
        // was saved under.
        PoolFile = file;
        List.Changed = true;
    }
}

bool FilePool::SavePoolList()
{
    const QString& user = m_use.State.Folders.UserDir;
    if (!FolderExists(user) || !List.HasEntriesToSave(m_use.User))
        return false;
    // The folder that setup made, whatever the case of its name.
    const QString folder = ResolveStoredPath("Pool", AsFolder(user));
    EnsureFolder(folder);
    // Only list and text files load again, whichever filter was chosen.
    const QString file = m_use.User.SaveFile({.Title = "Save Pool File As...",
                                              .Folder = folder,
                                              .Filter = kListFilter,
                                              .FileName = "Pool.lst",
                                              .DefaultExt = ".txt",
                                              .FilterGivesExt = true});
    // A cancelled dialog and a failed write both give false, so AskSavePool's save step never
    // reports a save that did not take place.
    if (file.isEmpty() || !WritePoolFile(file))
        return false;
    m_use.State.Status.State = "File List saved to Pool File: " + file;
    return true;
}

bool FilePool::AskSavePool()
{
    // The save step opens the Save As dialog; it does not write straight back to PoolFile.
    return List.AskSaveChanges(
        m_use.User, "-------- FILE LIST ---------\nSave Changes to current File List (File Pool)?",
        [this] { return SavePoolList(); }, &m_use.State.Speech, "Save Changes to File List?", BoxKind::Warning,
        std::nullopt);
}

void FilePool::AddToPool(const QString& path)
{
    if (List.Find(path) >= 0) {
        m_use.State.Speech.SpeakText("Message: File is already in Pool.");
        m_use.User.Note("File is already in Pool.");
        return;
    }
    List.Append(path, FileNameOnly(path));
}

void FilePool::AddSelectedCell()
{
    const CellPos cell = m_use.Grid.Selected();
    if (!m_use.Grid.CellOccupied(cell))
        return;
    const TCellRec& record = m_use.Grid.Cell(cell);
    // A source cell offers its input file, any other cell its saved copy. The working output of a
    // cell is not taken, so a result that was not saved, or whose saved copy is gone, is refused.
    if (cell.IsSource()) {
        if (FileExists(record.InFile))
            return AddToPool(record.InFile);
        m_use.State.Speech.SpeakText("Message: source file does not exist!");
        return m_use.User.Error("Row " + RowLetter(cell.Row) + ": Source File does not exist.", kMainPlace);
    }
    if (FileExists(record.SavedAs))
        return AddToPool(record.SavedAs);
    m_use.State.Speech.SpeakText("Message: please save file and try again");
    m_use.User.Error("Cannot add a temporary file to the File List.\nPlease save the file and try again.", kMainPlace);
}

void FilePool::AddSavedFile(const QString& typedName)
{
    m_use.State.Speech.SpeakText("Save File to Pool");
    const QString saved = m_use.State.Panels.SavedFile();
    // The typed name only confirms the last save: "Take.WAV" matches a saved "take.wav", and the
    // path added is the saved one.
    if (FileNameOnly(saved).toLower() != typedName.toLower() || !FileExists(saved)) {
        m_use.State.Speech.SpeakText("Message: File does not exist!");
        return m_use.User.Note("File does not exist!");
    }
    AddToPool(saved);
}

void FilePool::RemoveShown()
{
    if (!List.RemoveShown()) {
        m_use.State.Speech.SpeakText("Message: Nothing to delete!");
        m_use.User.Note("Nothing to delete!");
    }
}

void FilePool::ClearPool()
{
    if (m_use.User.Confirm("Clear File List? Please confirm.", Buttons::YesNo))
        List.Clear();
}

void FilePool::ItemToSource()
{
    if (RefusedWhileCopying(m_use.State, m_use.User))
        return;
    const QString path = List.ShownEntry();
    if (path.isEmpty()) {
        m_use.State.Speech.SpeakText("Message: Please re-select File List Item.");
        return m_use.User.Note("Please reselect File List Item.\nNothing currently selected.");
    }
    if (!FileExists(path)) {
        m_use.State.Speech.SpeakText("Message: This file no longer exists.");
        return m_use.User.Note("Sorry! This file no longer exists:\n" + path);
    }
    m_use.Opener.RouteOpenedFile(path);
}

void FilePool::PoolToSources()
{
    Watched<bool>& autoplay = m_use.State.Options.Autoplay;
    const bool played = autoplay();
    // Autoplay is off while the rows fill, and the guard below puts the user's setting back on
    // every way out, including the early return when the rows run out.
    autoplay = false;
    const auto restore = qScopeGuard([&] { autoplay = played; });

    // Rows that hold work are passed over: a pool never replaces a source unasked.
    int row = 1;
    for (const QString& entry : List.Entries()) {
        // With rows 1 and 3 occupied, three entries go to rows 2, 4 and 5.
        while (row <= m_use.Grid.RowCount() && m_use.Grid.RowOccupied(row))
            ++row;
        if (row > m_use.Grid.RowCount())
            return;
        // LoadFile is not told a row, so the row's source cell has to be selected first.
        m_use.Navigator.CellClicked({row, 0});
        if (FileExists(entry))
            m_use.Loader.LoadFile(LoadKind::RowSource, entry);
        // A file that no longer exists still uses up its row, which stays empty.
        ++row;
    }
}

void FilePool::ImportFolder()
{
    const Folders& folders = m_use.State.Folders;
    // Only the folder of the chosen file matters; which file in it was picked makes no difference.
    const QString chosen =
        m_use.User.OpenFile({.Title = "Select any Project File",
                             .Folder = FolderExists(folders.ProjDir) ? folders.ProjDir : folders.TempDir,
                             .Filter = "All Files (*.*)|*.*"});
    // Replacing the pool throws away what has not been saved of it.
    if (chosen.isEmpty() || (!AddFiles() && !AskSavePool()))
        return;
    const QString folder = AsFolder(FolderOf(chosen));
    QStringList found;
    // One mask at a time, so the files are grouped by type in the order of the masks: .wav first,
    // then .aif.
    for (const QString& mask : kImportMasks) {
        for (const QString& name : FileNamesIn(folder, {mask}))
            found << folder + name;
    }
    found.removeDuplicates();
    // AddToPool turns away a path the pool already has, with a message for each.
    if (AddFiles()) {
        for (const QString& path : found)
            AddToPool(path);
    } else {
        List.Replace(found, [](const QString& entry) { return FileNameOnly(entry); });
    }
    // A listing beside the files, for the mix editor and later sessions; a read-only folder simply goes without.
    WriteLines(folder + "cdpfiles.lst", found);
    // The listing just written is not the pool file, so the pool itself is still unsaved.
    List.Changed = true;
}

QString FilePool::DefaultPoolFile() const
{
    const QString& user = m_use.State.Folders.UserDir;
    return FolderExists(user) ? AsFolder(user) + "POOL/Pool.lst" : QString();
}

bool FilePool::WritePoolFile(const QString& file)
{
    // PoolFile and the changed mark move on only after a successful write; a failure leaves the
    // pool marked as it was.
    if (!m_use.User.Check(WriteLines(file, List.Entries()), kMainPlace))
        return false;
    PoolFile = file;
    List.Changed = false;
    return true;
}

} // namespace kv
