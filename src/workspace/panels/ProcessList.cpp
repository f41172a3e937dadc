/*
 * Keeps a SideList with two kinds of entry, short process names and paths of .prm files, told
 * apart by whether the text has a slash. The kind decides how an entry is loaded, named and run: a
 * path must exist and runs with its saved values, while a short name is turned back into a process
 * number for the dispatcher. AddProcess makes entries of both kinds from the user's answers and
 * the current grid cell. Loading clears the list's Changed mark, adding and removing set it, and
 * AskSaveProcessList relies on it before another list is loaded.
 */
#include "workspace/panels/ProcessList.h"

#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"
#include "workspace/processes/ProcessNumbers.h"
#include "workspace/processes/ProcessSet.h"
#include "workspace/processes/ProcessTables.h"
#include "workspace/processes/ShortNames.h"
#include "workspace/selection/GridNavigator.h"

namespace kv {

namespace {

const QString kListFilter = QStringLiteral("Text files (*.txt)|*.txt|All Files (*.*)|*.*");
const QString kListName = QStringLiteral("Processes.txt");
const QString kAddHeading = QStringLiteral("---------- ADD PROCESS TO LIST -----------\n");

// The slash is the sole mark of a file entry. "C:/Mine/a.prm" counts as a file, but a bare "a.prm"
// would be taken for a short name, so parameter files have to be listed with their folder.
bool IsParamFileEntry(const QString& entry)
{
    return entry.contains('/') || entry.contains('\\');
}

/// Their menu items do more than hand the process to the dispatcher: a warning first, or a window of their own.
constexpr ProcessSet kStartedFromMenu{"83, 229, 1891, 2102"};

} // namespace

void ProcessList::StartUp()
{
    if (!FolderExists(m_use.State.Folders.UserDir))
        return;
    // When the file is missing, the check makes an empty one and returns false, so there is
    // nothing to load.
    if (const QString file = ListFolder() + kListName; ListFileExists(file))
        LoadProcessList(file);
    List.Changed = false;
}

bool ProcessList::LoadProcessList(const QString& file)
{
    if (!FileExists(file))
        return false;
    if (!IsTextListFile(file, "Processes", m_use.State.Speech, m_use.User))
        return false;
    QStringList entries = ReadListFile(file);
    for (QString& entry : entries) {
        // Short names must stay as they are: resolved as paths they would gain a slash and be
        // taken for files from then on.
        if (IsParamFileEntry(entry))
            entry = ResolveStoredPath(entry);
    }
    // A short name is shown in capitals and kept without a check that such a process exists. A
    // .prm file is shown without folder and extension, and the empty name given to a missing one
    // makes Replace drop it.
    List.Replace(entries, [](const QString& entry) {
        if (!IsParamFileEntry(entry))
            return entry.toUpper();
        return FileExists(entry) ? NameWithoutExt(FileNameOnly(entry)) : QString();
    });
    List.Changed = false;
    return true;
}

void ProcessList::ChooseProcessList()
{
    // The question comes before the file dialog, so a user who cancels it, or whose save fails,
    // keeps the current list.
    if (!AskSaveProcessList())
        return;
    const QString& user = m_use.State.Folders.UserDir;
    const QString folder = FolderExists(ListFolder()) ? ListFolder() : user;
    const QString file = m_use.User.OpenFile({.Title = "Load Process List",
                                              .Folder = folder,
                                              .Filter = kListFilter,
                                              .FileName = FileExists(folder + kListName) ? kListName : QString()});
    if (file.isEmpty())
        return;
    if (!FileExists(file)) {
        m_use.State.Speech.SpeakText("Message: Process List does not exist.");
        return m_use.User.Note("Cannot load Process List:\n" + file + "\nFile does not exist.");
    }
    LoadProcessList(file);
}

bool ProcessList::SaveProcessList()
{
    if (!FolderExists(m_use.State.Folders.UserDir))
        return false;
    // No choice is passed for an empty list, so the default applies: SaveEntriesAs refuses it with
    // a note and this method returns false.
    const QString file = List.SaveEntriesAs(m_use.User, {.Title = "Save Process List As...",
                                                         .Folder = ListFolder(),
                                                         .Filter = kListFilter,
                                                         .FileName = kListName,
                                                         .DefaultExt = ".txt"});
    if (file.isEmpty())
        return false;
    m_use.State.Status.State = "Process List saved to file: " + file;
    return true;
}

bool ProcessList::AskSaveProcessList()
{
    return List.AskSaveChanges(m_use.User,
                               "-------- SAVE PROCESS LIST ---------\nSave changes to current Process List?",
                               [this] { return SaveProcessList(); });
}

// Two questions lead to three kinds of result: a .prm file that the user picks, a copy of the
// current cell's parameters, or the short name of the cell's process. The refusals come before the
// step that appends, so a refused or cancelled call leaves the list as it was.
void ProcessList::AddProcess()
{
    Dialogs& user = m_use.User;
    const Answer kind = user.Ask(BoxKind::Confirmation,
                                 kAddHeading + "Are you adding a previously saved process (.prm file)?\n"
                                               "NO: Adding the current process.",
                                 Buttons::YesNoCancel, kMainPlace);
    if (kind == Answer::Cancel)
        return;
    if (kind == Answer::Yes) {
        // A cancelled choice has been reported by the chooser.
        if (const QString path = m_use.ParamRun.ChooseParamFile(); !path.isEmpty())
            AddParamFile(path);
        return;
    }

    const CellPos cell = m_use.Grid.Current();
    if (!m_use.Grid.CellOccupied(cell))
        return user.Error(kAddHeading + "Selected cell is empty! Please select\n"
                                        "an occupied cell for the process to save.",
                          kMainPlace);
    const TCellRec& record = m_use.Grid.Cell(cell);
    // An occupied cell can still lack a process number, so the value is tested before it is read.
    const std::optional<int> process = record.ProcessNo();
    if (!process)
        return;
    if (IsCellWithoutProcess(*process))
        return user.Error(kAddHeading + "Cell does not contain a process,\nso cannot be added to the Process List.",
                          kMainPlace);
    if (*process == process::PatchCell)
        return user.Error(kAddHeading + "Cell contains a sub-patch, not a single process.\n"
                                        "Please save it to the Patches List instead.",
                          kMainPlace);

    // Yes lists the path of a copied .prm file, so the process later runs with these values; No
    // lists the short name alone.
    const Answer withParams =
        user.Ask(BoxKind::Confirmation,
                 kAddHeading + "Are you saving parameters with this process? (YES)\n"
                               "NO: Adding the current cell's Process Name only\nCANCEL: Save nothing",
                 Buttons::YesNoCancel, kMainPlace);
    if (withParams == Answer::Cancel)
        return;
    if (withParams == Answer::Yes) {
        const QString params = m_use.ParamFiles.PathOfCell(cell);
        if (!FileExists(params))
            return user.Error(kAddHeading + "No parameter file to save for this cell.\n"
                                            "(Process possibly uses fixed parameter values.)\n"
                                            "Please try again and save Process Name only.",
                              kMainPlace);
        // A folder beside the .prm file with the same base name holds further data.
        // SaveCellParamsAs copies a single file, so the copy would lack that data.
        if (FolderExists(PathWithoutExt(params)))
            return user.Error(kAddHeading + "Sorry! Process has data files which cannot be saved from here.\n"
                                            "Please re-visit the Parameter Page and choose \"SAVE SNAPSHOT\",\n"
                                            "then re-select Add Process, to add pre-saved .prm file.",
                              kMainPlace);
        // The entry points to the user's copy and not to the cell's own parameter file. An empty
        // result means that nothing was saved, and then nothing is listed.
        if (const QString saved = SaveCellParamsAs(cell); !saved.isEmpty())
            AddParamFile(saved);
        return;
    }

    const QString name = ProcessShortName(m_use.State.Folders.BatDir, *process);
    if (name.isEmpty())
        return;
    // Shown names are in capitals while the short name may not be, hence the comparison without
    // regard to case.
    if (List.Names().contains(name, Qt::CaseInsensitive)) {
        m_use.State.Speech.SpeakText("Message: Process is already in the Process List.");
        return user.Error(kAddHeading + "Process is already in the Process List!", kMainPlace);
    }
    List.Append(name, name.toUpper());
}

void ProcessList::AddParamFile(const QString& path)
{
    // The path is not looked up first, so the same file can be listed twice; RemoveShown works by
    // index and takes out one of them.
    List.Append(path, NameWithoutExt(FileNameOnly(path)));
}

void ProcessList::RemoveProcess()
{
    if (!List.RemoveShown()) {
        m_use.State.Speech.SpeakText("Message: Nothing to delete!");
        m_use.User.Note("Nothing to delete!");
    }
}

void ProcessList::ClearProcessList()
{
    m_use.State.Speech.SpeakText("Clear Process List? Please confirm.");
    if (m_use.User.Confirm("Clear Process List? Please confirm", Buttons::YesNo, kMainPlace))
        List.Clear();
}

void ProcessList::RunSelectedProcess()
{
    // This comes first, so that no process starts from the list while a copy operation waits for
    // its destination.
    if (RefusedWhileCopying(m_use.State, m_use.User))
        return;
    const QString entry = List.ShownEntry();
    if (entry.isEmpty()) {
        m_use.State.Speech.SpeakText("Message: Please re-select Process.");
        return m_use.User.Note("Please reselect Process.\nNothing currently selected.");
    }
    if (IsParamFileEntry(entry)) {
        if (FileExists(entry))
            m_use.ParamRun.LoadParamFileAndRun(entry);
        return;
    }
    // The number is looked up from the shown name, which for this kind of entry is the short name
    // in capitals.
    const int process = ProcessNumberByName(m_use.State.Folders.BatDir, List.Names().value(List.Shown()).trimmed());
    // Zero means that the name gave no process. A process in the menu set goes to RunByMenuItem if
    // that is set, since calling an empty std::function throws; when it returns false, or is not
    // set, the dispatcher runs the process after all. So 229 may end here, while 230 goes straight
    // to the dispatcher.
    if (process == 0 || (kStartedFromMenu.Contains(process) && RunByMenuItem && RunByMenuItem(process)))
        return;
    m_use.Dispatch.RunProcess(process, 1);
}

QString ProcessList::ListFolder() const
{
    return AsFolder(m_use.State.Folders.UserDir) + "Processes/";
}

QString ProcessList::SaveCellParamsAs(CellPos cell)
{
    const QString user = AsFolder(m_use.State.Folders.UserDir);
    // Users keep the presets of one process together, in a folder named after it.
    const QString process = ProcessShortName(m_use.State.Folders.BatDir, m_use.Grid.Cell(cell).ProcessNo().value_or(0));
    QString folder = user;
    // The first folder that exists is proposed. For a process named "abc" the order is abc,
    // Presets/abc, Presets, and then the user folder itself. Without a name the first place is
    // left empty and skipped; otherwise it would be the user folder and win over Presets.
    for (const QString& place :
         {process.isEmpty() ? QString() : user + process, user + "Presets/" + process, user + "Presets"}) {
        if (!place.isEmpty() && FolderExists(place)) {
            folder = place;
            break;
        }
    }
    QString file = m_use.User.SaveFile(
        {.Title = "Save Parameter File As...", .Folder = folder, .Filter = "Parameter files (*.prm)|*.prm"});
    if (file.isEmpty())
        return {};
    // The extension is settled before the copy, so that the path returned for the list is the one
    // really written.
    file = WithExtension(file, ".prm");
    // A failed copy returns an empty path like a cancelled dialog, so the caller adds no entry for
    // a file that was not made.
    return m_use.User.Check(CopyFilePlain(m_use.ParamFiles.PathOfCell(cell), file), kMainPlace) ? file : QString();
}

} // namespace kv
