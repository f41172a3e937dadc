/*
 * Lets the user pick, drop and delete files and set folders, and sends a picked or dropped file to
 * the part of the workspace that takes it. A pick by type goes through SelectFileOfType, which
 * answers with an empty string for a cancelled or refused file, and then RouteOpenedFile, which
 * ignores an empty one, so the two chain without a check between them. Files reach FileLoader
 * either as a row source or as the spare file, and other cases leave as signals. The panel state
 * in m_state, above all UseSpareFile, steers both routing and deletion.
 */
#include "workspace/files/FileOpener.h"

#include "platform/files/Paths.h"
#include "workspace/files/FileFaults.h"
#include "workspace/processes/ProcessNumbers.h"
#include "workspace/processes/ProcessSet.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace kv {
namespace {

// For these processes SelectFileOfType lets a file of no known type through.
constexpr ProcessSet kTakingAnyFile{"151, 439, 800"};

/// The first ten entries of the dialogs' filters, with the patterns of breakpoint files left open.
const QString kTypeFilter =
    "Soundfiles (*.wav, *.aif, *.aiff)|*.wav;*.aif;*.aiff|Analysis files (*.ana)|*.ana|Pitch files (*.frq)|*.frq|"
    "Transposn files (*.trn)|*.trn|Formant files (*.for)|*.for|Envelope files (*.evl)|*.evl|"
    "Breakpt files %1|Text files (*.txt)|*.txt|Mixfiles (*.mix)|*.mix|Any files (*.*)|*.*";

} // namespace

FileRequest FileTypeRequest(const QString& folder, FileType type)
{
    static const QStringList titles{"Select Sound/Analysis/etc. File ",
                                    "Select SoundFile:",
                                    "Select Analysis File:",
                                    "Select Pitch Data File:",
                                    "Select Transposition File:",
                                    "Select Formant File:",
                                    "Select Envelope File:",
                                    "Select Breakpoint File:",
                                    "Select Text File:",
                                    "Select Mix File:",
                                    "Select File:"};
    // The number is both an index into the eleven titles and a position in the filter, so it is
    // held to 0 to 10. PitchBreakpoint, 73, becomes 10 and gives "Select File:" with the tenth
    // entry, any files.
    const int entry = std::clamp(int(type), 0, int(kAnyFileType));
    // The extra sound patterns come after the ten shared entries, since placing them earlier would
    // shift the positions that FilterIndex counts from 1. None, 0, keeps its general title but
    // starts at entry 1, the sound files.
    return {.Title = titles[entry],
            .Folder = folder,
            .Filter = kTypeFilter.arg("(*.brk, *.pch, *.env)|*.brk;*.pch;*.env") +
                      "|Soundfiles (*AIF)|*.AIF|Soundfiles (*AIFF)|*.AIFF|Soundfiles (*AFC)|*.AFC"
                      "|Soundfiles (*AIFC)|*.AIFC|Soundfiles (*AIC)|*.AIC",
            .FilterIndex = std::max(entry, 1)};
}

QString FileOpener::DefaultOpenFolder() const
{
    // For this process the folder of the last opened file goes before the project folder. In
    // either case the temporary folder is the last resort.
    const bool followsLastFile = m_state.Process.ProcessNo == process::CsoundSeveralInputs;
    if (const QString project = ProjectFolderInUse(); !project.isEmpty() && !followsLastFile)
        return project;
    return FolderExists(m_sources.LastOpenFolder) ? m_sources.LastOpenFolder : m_state.Folders.TempDir;
}

QString FileOpener::DataFolder() const
{
    const QString project = ProjectFolderInUse();
    return project.isEmpty() ? m_state.Folders.UserDir : project;
}

QString FileOpener::SelectFileOfType(const QString& folder, FileType type)
{
    if (RefusedWhileCopying(m_state, m_user))
        return {};
    const FileRequest request = FileTypeRequest(folder, type);
    m_state.Speech.SpeakText(request.Title);
    const QString file = m_user.OpenFile(request);
    if (file.isEmpty())
        return {};
    if (!FileExists(file)) {
        m_state.Speech.SpeakText("File does not exist. Please re-select.");
        m_user.Error(MissingFileText(file));
        return {};
    }
    // Reached only for a file that exists, so the user hears one reason for a refusal, not two.
    if (FileTypeOf(file) == FileType::None && !kTakingAnyFile.Contains(m_state.Process.ProcessNo)) {
        m_state.Speech.SpeakText("File type not recognized. Please re-select.");
        m_user.Error(UnknownTypeText(file));
        return {};
    }
    m_state.Speech.SpeakText("File " + FileNameOnly(file) + " selected");
    return file;
}

void FileOpener::RouteOpenedFile(const QString& file)
{
    if (file.isEmpty())
        return;
    const bool spareInUse = m_state.Panels.UseSpareFile();
    // Secondary inputs take the file whatever its type, but only while no spare file is in use.
    if (!spareInUse && m_state.Panels.InputsShowing()) {
        emit SecondaryInputChosen(file);
        return;
    }
    // The comparison relies on the order of the FileType numbers. A .brk file, 7, is a row source
    // when no spare file is in use (7 < 8) and a spare file otherwise (7 < 7 fails). A .mix file,
    // 9, is a spare file either way, and a file of unknown type, 0, goes the way of a row source.
    const FileType firstSpareType = spareInUse ? FileType::Breakpoint : FileType::Text;
    m_loader.LoadFile(FileTypeOf(file) < firstSpareType ? LoadKind::RowSource : LoadKind::SpareFile, file);
}

void FileOpener::ReselectLastFile()
{
    // A copy, because loading a row source assigns SourceFile while the route may still be working
    // with a reference to the path.
    const QString last = m_sources.SourceFile;
    if (FileExists(last))
        RouteOpenedFile(last);
    else
        m_user.Note(last.isEmpty() ? QString("No sound file has been opened yet.")
                                   : "The last source " + last + "\nno longer exists.");
}

void FileOpener::RouteDroppedFile(const QString& file)
{
    // The order of the branches matters, as the extension lists overlap. A .hst file also counts
    // as text and must be caught before that test. The branches above RefusedWhileCopying only set
    // the presets file or show a report, so they stay open during a copy.
    const QString extension = LowerExtensionOf(file);
    const bool isBreakpoints = FileTypeOf(file) == FileType::Breakpoint;
    if (extension == ".dat") {
        m_state.Settings.GlobalPresetsFile = file;
    } else if (extension == ".hst") {
        m_report.Size = ReportSize::Enlarged;
        m_report.ShowTextFile(file);
    } else if (m_report.Showing() && (IsTextDropType(file) || extension == ".knp")) {
        m_report.ShowTextFile(file);
    } else if (RefusedWhileCopying(m_state, m_user)) {
        // From here on a drop can change the grid or the panels, so it stops while files are being
        // copied.
        return;
    } else if (IsTextDropType(file) && (!isBreakpoints || m_state.Panels.UseSpareFile())) {
        RouteDroppedText(file);
    } else if (extension == ".knp") {
        emit PatchDropped(file);
    } else if (extension == ".prm") {
        emit ParamFileDropped(file);
    } else if (extension == ".mid") {
        if (m_user.Confirm("Convert MIDI file to Sequence (.seq)?", Buttons::YesNoCancel, kMainPlace))
            emit MidiConversionWanted(file);
    } else if (IsSoundDropType(file)) {
        // Breakpoint files arrive here when no spare file is in use, because the text branch
        // passes them over and the list of sound drops holds .brk, .pch and .env as well.
        // RouteOpenedFile then treats them as a secondary input or a row source.
        RouteOpenedFile(file);
    } else {
        m_user.Note("Sorry! This file type is not supported by Drag + Drop.");
    }
}

void FileOpener::OpenFileOfType(FileType type)
{
    RouteOpenedFile(SelectFileOfType(DefaultOpenFolder(), type));
}

void FileOpener::OpenDataFile()
{
    // Loads directly instead of through RouteOpenedFile, so the file becomes the spare file even
    // while the secondary inputs show.
    if (const QString file = SelectFileOfType(DataFolder(), FileType::Breakpoint); !file.isEmpty())
        m_loader.LoadFile(LoadKind::SpareFile, file);
}

void FileOpener::OpenTextInReport()
{
    if (m_report.ShowSpareFile())
        return;
    if (const QString file = m_user.OpenFile(FileTypeRequest(m_state.Folders.UserDir, kAnyFileType)); !file.isEmpty())
        m_report.ShowTextFile(file);
}

void FileOpener::DeleteFiles()
{
    m_state.Speech.SpeakText("Delete File");
    const bool spare = m_state.Panels.UseSpareFile();
    const QString proposed = spare ? m_state.Panels.SpareFile() : m_sources.SourceFile;
    FileRequest request{.Title = "DELETE FILE(s) - Click OPEN. Hold CTRL for Multi-select.",
                        .Folder = spare ? m_state.Folders.UserDir : m_state.Folders.TempDir,
                        .Filter = kTypeFilter.arg("(*.brk)|*.brk"),
                        .FilterIndex = int(spare ? FileType::Breakpoint : FileType::Sound),
                        .Several = true};
    // The defaults above give way one by one to what is known of the proposed file. A file that is
    // gone can still supply its folder and its type, but is not offered by name.
    if (FolderExists(FolderOf(proposed)))
        request.Folder = FolderOf(proposed);
    if (FileExists(proposed))
        request.FileName = FileNameOnly(proposed);
    if (FileTypeOf(proposed) != FileType::None)
        request.FilterIndex = int(FileTypeOf(proposed));

    for (const QString& file : m_user.OpenFiles(request))
        DeleteChosenFile(file);
}

void FileOpener::SelectUserFolder()
{
    SelectFolderInto(m_state.Folders.UserDir, QDir::rootPath());
}

void FileOpener::SelectProjectFolder()
{
    SelectFolderInto(m_state.Folders.ProjDir, m_state.Folders.TempDir);
}

QString FileOpener::ProjectFolderInUse() const
{
    const Folders& folders = m_state.Folders;
    // The option must be on, the project folder must be the user's own, and it must still exist.
    // Callers take an empty result as no project.
    return m_state.Options.UseProjdir() && folders.HasOwnProject() && FolderExists(folders.ProjDir) ? folders.ProjDir
                                                                                                    : QString();
}

void FileOpener::RouteDroppedText(const QString& file)
{
    const SidePanel panel = m_state.Panels.Showing();
    if (panel == SidePanel::Processes || panel == SidePanel::Patches ||
        (panel == SidePanel::Files && LowerExtensionOf(file) == ".lst"))
        emit ListDropped(panel, file);
    else
        m_loader.LoadFile(LoadKind::SpareFile, file);
}

void FileOpener::DeleteChosenFile(const QString& file)
{
    emit m_state.Player.ClosePlayer();
    // QFileInfo also reports a missing file as not writable, so that case ends here too.
    if (!QFileInfo(file).isWritable())
        return m_user.Error("UNABLE TO DELETE FILE:\n" + file, kMainPlace);
    m_state.Speech.SpeakText("Message: Delete " + file + "? Yes or No?");
    if (!m_user.Confirm("Delete " + file + '?', Buttons::YesNoCancel) || !DeleteFileChecked(file, m_user))
        return;

    if (m_state.Panels.UseSpareFile()) {
        m_state.Panels.SpareFile = QString();
        m_state.Panels.UseSpareFile = false;
    } else {
        // Taken out first, because the next assignment resets the whole record and only the folder
        // is to survive.
        const QString folder = m_display.File().Folder;
        m_display.File = {.Folder = folder};
        if (!folder.isEmpty())
            m_state.Panels.SaveFolder = folder;
        m_display.Length = kNoLengthText;
        m_file.Info.LengthText = "0";
    }
    // Deleting some other file leaves the last source alone. With the path cleared,
    // ReselectLastFile says that nothing has been opened instead of naming a missing file.
    if (!FileExists(m_sources.SourceFile))
        m_sources.SourceFile.clear();
    emit FileDeleted(file);
}

void FileOpener::SelectFolderInto(QString& folder, const QString& fallback)
{
    // Writes straight into the caller's setting, and a cancelled dialog leaves that setting as it
    // was.
    if (const QString chosen = m_user.SelectFolder({.Folder = folder.isEmpty() ? fallback : folder}); !chosen.isEmpty())
        folder = AsFolder(chosen);
}

} // namespace kv
