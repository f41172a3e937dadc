/*
 * Keeps the text panel in step with the data file of one parameter. Signals from the page choose
 * the parameter, and its file is read into the panel, stretched to the sound's length if the page
 * asks for that, or offered as a new basic file when it is missing. Edits live in the panel until
 * they are written to a scratch copy or to a file the user picks. UseFile then gives the page the
 * new name and reads the file back, so writing has to come before it.
 */
#include "processform/datafiles/ParamDatafile.h"

#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"
#include "platform/text/Text.h"
#include "processform/command/DatafileCopies.h"
#include "processform/page/DatafileNames.h"
#include "processform/validation/TimeData.h"
#include "processform/validation/Validation.h"
#include "workspace/processes/ProcessNumbers.h"
#include "workspace/processes/ProcessSet.h"

#include <QDir>

#include <cmath>

namespace kv {
namespace {

// Captions and patterns must alternate, with one pattern to a caption, because DatafileFilterIndex
// works out an entry's number from its position.
const QString kOpenFilter = QStringLiteral(
    "Breakfiles (*.brk)|*.brk|Brkpt envelope (*.env)|*.env|Brkpt pitch (*.pch)|*.pch|Textfiles (*.txt)|*.txt|"
    "Tuning files (*.tun)|*.tun|Sequence files (*.seq)|*.seq|One-column files (*.col)|*.col|Any files (*.*)|*.*");
// Its entries are numbered differently from those of kOpenFilter: .txt is 2 here and 4 there, so
// an index belongs to one filter only.
const QString kSaveFilter =
    QStringLiteral("Breakfiles (*.brk)|*.brk|Textfiles (*.txt)|*.txt|Tuning files (*.tun)|*.tun|"
                   "One-column files (*.col)|*.col|Any files (*.*)|*.*");

constexpr ProcessSet kOpenPitchData{"13, 460"};
constexpr ProcessSet kOpenText{"1202"};

/// Counted from 1; 0 when the filter has no entry for the extension.
int DatafileFilterIndex(const QString& filter, const QString& extension)
{
    // Patterns stand at the odd positions after the split. In kOpenFilter "*.env" is at 3, which
    // gives (3 + 1) / 2 = 2; a pattern not found is at -1, which gives 0. The comparison is exact,
    // so extensions must come in lower case.
    return int(filter.split('|').indexOf('*' + extension) + 1) / 2;
}

bool IsOtherThanBreakpoints(const QString& extension)
{
    // .env and .pch are left out, so saving between these and .brk raises no question in SaveAs.
    return QStringList{".txt", ".tun", ".seq", ".col"}.contains(extension);
}

// The order of the list is the order of preference; the root folder is the last resort, so a
// dialog gets a folder to start in.
QString FirstExisting(const QStringList& folders)
{
    const auto found = std::ranges::find_if(folders, FolderExists);
    return found == folders.end() ? QDir::rootPath() : *found;
}

} // namespace

bool CreatesEnvelope(int processNo)
{
    return IsOneOf(processNo, {process::CreateEnvelope, process::CreateEnvelopeFile});
}

ParamDatafile::ParamDatafile(Page& page) : m_page(page), m_dialogs(page.Voice.Boxes)
{
    Text.OnChange(this, [this](const QString&) { Modified = true; });
    // Between SettingUp and Ready, LoadParamDatafile makes no offer of a basic file. Ready makes
    // it once, for the parameter then in the panel.
    connect(&page, &Page::SettingUp, this, [this] { m_settingUp = true; });
    connect(&page, &Page::Loaded, this, &ParamDatafile::Forget);
    connect(&page, &Page::Ready, this, [this] {
        m_settingUp = false;
        if (Shown())
            OfferBasicDatafile();
    });
    connect(&page, &Page::DatafileSelected, this, &ParamDatafile::ParamSelected);
    connect(&page, &Page::DatafileDismissed, this, [this] { Shown = false; });
    // Forgetting the paths already asked about lets the offer be made again in the new mode.
    connect(&page, &Page::DatafileModeChanged, this, [this] { m_declined.clear(); });
    // Acts only when the name in the field now leads to another file. The call is queued, so it
    // runs after the field's own handling has returned, as loading may open a question box.
    // ParamSelected then checks again that the parameter is still the current one.
    connect(&page, &Page::DatafileNameLeft, this, [this](int param) {
        if (param == Param() && Shown() &&
            m_page.ResolveDatafilePath(m_page.Param(param).Datafile.trimmed()) != CurrentDatafile())
            QMetaObject::invokeMethod(
                this, [this, param] { ParamSelected(param); }, Qt::QueuedConnection);
    });
    // The file has changed on disk, so it is read again even over text typed in the panel.
    connect(&page, &Page::DatafileRewritten, this, [this](int param) {
        if (param == Param())
            ShowFile(m_page.ResolveDatafilePath(m_page.Param(param).Datafile));
    });
    connect(&page, &Page::SnapshotRecalled, this, &ParamDatafile::ReloadParamDatafiles);
}

QStringList ParamDatafile::Lines() const
{
    return SplitLines(Text());
}

void ParamDatafile::SetLines(const QStringList& lines)
{
    Text = lines.join('\n');
}

double ParamDatafile::Length() const
{
    const double seconds = CreatesEnvelope(m_page.ProcessNo()) ? EnvelopeLength : DataLength(m_page).value_or(0);
    // Rounds down to whole milliseconds, so 2.3456 gives 2.345 and the result does not pass the
    // real end. The tiny addition saves products that land just under a whole number, such as
    // 1.005 * 1000. A negative length becomes 0, which callers take as unknown.
    return std::max(std::floor(seconds * 1000 + 1e-6) / 1000, 0.0);
}

void ParamDatafile::Forget()
{
    Shown = false;
    // Parameter numbers start at 1, so 0 stands for no parameter; HasCurrentParam and
    // UseDefaultFile test for it.
    Param = 0;
    m_declined.clear();
    ShowFile({});
}

void ParamDatafile::ShowFile(const QString& path)
{
    // The path is kept even when no such file exists and the panel stays empty: OfferBasicDatafile
    // and SaveOrOverwrite need the name.
    CurrentDatafile = path;
    SetLines(FileExists(path) ? LinesOf(path) : QStringList());
    // Cleared after the text is set, so that filling the panel does not count as an edit.
    Modified = false;
    emit FileChanged();
}

// A parameter is selected anew by every click on its panel, which must not throw away what was typed for it.
void ParamDatafile::ParamSelected(int param)
{
    if (param != m_page.CurrentParam())
        return;
    const QString path = m_page.ResolveDatafilePath(m_page.Param(param).Datafile.trimmed());
    // Typed text is kept only if the parameter and the file are both unchanged; a new name for the
    // same parameter loads the new file.
    if (param == Param() && path == CurrentDatafile() && Modified())
        Shown = true;
    else
        LoadParamDatafile(param);
}

void ParamDatafile::LoadParamDatafile(int param)
{
    const QString name = m_page.Param(param).Datafile.trimmed();
    // A number can look like a name with an extension: "0.5" ends in ".5", hence the second test.
    // When the field holds no file name the panel is hidden, and Param and the text stay as they
    // were.
    Shown = !ExtensionOf(name).isEmpty() && !ToReal(name);
    if (!Shown())
        return;
    Param = param;
    ShowFile(m_page.ResolveDatafilePath(name));
    if (m_page.Switches.AutoScaleData())
        ScaleTimes();
    if (!m_settingUp)
        OfferBasicDatafile();
}

void ParamDatafile::ReloadParamDatafiles()
{
    Shown = false;
    // Takes the first visible parameter that names a data file; if there is none, the panel stays
    // hidden.
    for (int param = 1; param <= m_page.Description().ParamCount(); ++param) {
        if (m_page.Param(param).Shown && NamesDatafile(m_page, param))
            return LoadParamDatafile(param);
    }
}

void ParamDatafile::OfferBasicDatafile()
{
    const QString path = CurrentDatafile();
    const ParamEntry& entry = m_page.Entry(Param());
    const bool breakpoints = entry.Kind == ParamKind::NumberOrBreakpoints || entry.Kind == ParamKind::Breakpoints;
    if (!breakpoints || FileExists(path) || FileNameOnly(path).contains('~') || m_declined.contains(path))
        return;
    // Noted before the question, so a path is asked about once, whatever the answer, until the
    // list is cleared.
    m_declined << path;
    const QString question = "Datafile not found.\nCreate a basic one?\n\nYes writes " + FileNameOnly(path) +
                             ", holding the parameter's current value from start to end. No leaves the page as it is.";
    if (!m_dialogs.Confirm(question, Buttons::YesNo, kPagePlace))
        return;
    EnsureFolder(FolderOf(path));
    // With no known length the file runs for 1 second, as its two points need different times.
    const double length = Length() > 0 ? Length() : 1;
    // The file starts from what the page was set to, which is a value that works; the lowest one may be silence.
    const QString current = m_page.Param(Param()).Value.trimmed();
    const QString value = ToReal(current) ? current : entry.Low;
    if (m_dialogs.Check(WriteLines(path, {"0.000\t" + value, Fixed(length, 3) + '\t' + value})))
        ShowFile(path);
}

void ParamDatafile::ScaleTimes()
{
    const QStringList lines = Lines();
    const double length = Length();
    // Data that fits already keeps every digit.
    const auto last =
        std::find_if(lines.rbegin(), lines.rend(), [](auto& line) { return !SplitDataLine(line).First.isEmpty(); });
    // The last line with a first field gives the end time. If it equals the length, or the length
    // is unknown, nothing is changed. Scaling alters only the panel; the file keeps its times
    // until the text is written.
    if (length > 0 && last != lines.rend() && ToReal(SplitDataLine(*last).First) != length)
        SetLines(ScaleDataTimes(lines, DatafileTimeType(m_page, Param()), length, length));
}

bool ParamDatafile::HasCurrentParam()
{
    if (Param() == 0) {
        m_page.Voice.Tell(BoxKind::Note, "No current parameter.\n\nPlease select the parameter\nyou wish to edit",
                          "Message: No current parameter. Please select the parameter you wish to edit.");
    }
    return Param() != 0;
}

QString ParamDatafile::TempDataFolder() const
{
    return AsFolder(m_page.Folders.TempDir + m_page.Setup.DataSubfolder);
}

QString ParamDatafile::ProjectFolder() const
{
    // A folder picked on this page, or that of the file opened last, goes before the project's and
    // the user's own.
    return FirstExisting({m_projectFolder, m_page.Folders.ProjDir, m_page.Folders.UserDir});
}

QString ParamDatafile::FolderForDialog() const
{
    if (DialogFolder() == DataFolder::Project)
        return ProjectFolder();
    return DialogFolder() == DataFolder::Temp ? TempDataFolder()
                                              : m_page.Folders.UserDir + AsFolder(m_page.Setup.FunctionName);
}

int ParamDatafile::OpenFilterIndex() const
{
    // The process decides first, then the extension of the current file, and only then the kind of
    // parameter.
    if (kOpenPitchData.Contains(m_page.ProcessNo()))
        return DatafileFilterIndex(kOpenFilter, ".pch");
    if (kOpenText.Contains(m_page.ProcessNo()))
        return DatafileFilterIndex(kOpenFilter, ".txt");
    const ParamKind kind = m_page.Entry(Param()).Kind;
    // Relies on the order in which ParamKind lists its kinds: one inserted between these two would
    // be counted as other data.
    const bool otherData = kind >= ParamKind::NumberOrColumn && kind <= ParamKind::Pairs;
    const int own = DatafileFilterIndex(kOpenFilter, LowerExtensionOf(CurrentDatafile()));
    return own != 0 ? own : DatafileFilterIndex(kOpenFilter, otherData ? ".env" : ".brk");
}

void ParamDatafile::ChooseAndOpen()
{
    if (!HasCurrentParam())
        return;
    // The folder may not exist yet, and opening does not create it as SaveAs does, so the user's
    // folder stands in.
    const QString path = m_dialogs.OpenFile({.Title = "Open Data File",
                                             .Folder = FirstExisting({FolderForDialog(), m_page.Folders.UserDir}),
                                             .Filter = kOpenFilter,
                                             .FilterIndex = OpenFilterIndex()});
    if (!path.isEmpty())
        OpenParamDatafile(path);
}

void ParamDatafile::FileDropped(const QString& path)
{
    const QString wanted = LowerExtensionOf(CurrentDatafile());
    if (!Shown())
        return;
    if (LowerExtensionOf(path) == wanted)
        OpenParamDatafile(path);
    else
        m_dialogs.Note("Possibly wrong file type for this parameter.\nPlease drag/dop a " + wanted +
                       " file or use OPEN button.");
}

void ParamDatafile::OpenParamDatafile(const QString& path)
{
    // Makes this folder the first one ProjectFolder tries from now on.
    m_projectFolder = FolderOf(path);
    UseFile(path);
    if (m_page.Switches.AutoScaleData())
        ScaleTimes();
}

void ParamDatafile::UseFile(const QString& path)
{
    if (path.contains('"')) {
        m_dialogs.Error(DatafileQuoteProblem(path), kPagePlace);
        return;
    }
    // Files in the scratch folder are named relative to the temporary folder, the same form that
    // NameOfCopy gives; others keep their full path.
    const bool scratch = FolderOf(path) == TempDataFolder();
    m_page.SetDatafile(Param(), scratch ? m_page.Setup.DataSubfolder + '/' + FileNameOnly(path) : path);
    m_page.Preview.Valid = false;
    // Replaces the panel's text with the file's, so text still wanted must have been written
    // before.
    ShowFile(path);
}

void ParamDatafile::UseDefaultFile()
{
    if (Param() != 0)
        UseFile(ProposedDatafile(m_page, Param()));
}

bool ParamDatafile::WriteTo(const QString& path)
{
    // UseFile reads the file back, so the text has to be on disk first. If writing fails, the page
    // keeps its old name and the panel its text.
    if (!m_dialogs.Check(WriteLines(path, Lines()), kPagePlace))
        return false;
    UseFile(path);
    return true;
}

QString ParamDatafile::ScratchFile() const
{
    // Without a current file the copy is named after the parameter's default file, with the
    // current name's extension, or .txt if it has none.
    const QString extension = ExtensionOf(CurrentDatafile()).isEmpty() ? ".txt" : ExtensionOf(CurrentDatafile());
    const QString source = FileExists(CurrentDatafile())
                               ? CurrentDatafile()
                               : WithExtension(DefaultDatafileName(m_page, Param()), extension);
    EnsureFolder(TempDataFolder());
    return m_page.Folders.TempDir + NameOfCopy(m_page, Param(), source, m_page.Setup.DataSubfolder);
}

bool ParamDatafile::StoreDatafileChanges()
{
    // An empty panel succeeds without writing anything. Otherwise the page names the scratch file
    // afterwards, no longer the file that was loaded.
    return Lines().isEmpty() || (HasCurrentParam() && WriteTo(ScratchFile()));
}

void ParamDatafile::SaveOrOverwrite()
{
    const QString path = CurrentDatafile();
    // A name whose file does not exist yet goes to SaveAs, where the user confirms the place; an
    // existing file is overwritten only after a Yes.
    if (path.isEmpty())
        m_page.Voice.Tell(BoxKind::Error, "Nothing to save!", "Message: Nothing to save");
    else if (!FileExists(path))
        SaveAs();
    else if (m_dialogs.Confirm("Save/overwrite data file:\n" + path, Buttons::YesNo, kPagePlace))
        WriteTo(path);
}

void ParamDatafile::SaveAs()
{
    if (!HasCurrentParam())
        return;
    const QString current = LowerExtensionOf(CurrentDatafile());
    const QString name = NameWithoutExt(CurrentDatafile());
    const int own = DatafileFilterIndex(kSaveFilter, current);
    EnsureFolder(FolderForDialog());
    // The name carries a single '~' in the temporary folder and none elsewhere: "~amp" is proposed
    // as "amp" for the project folder. An extension that kSaveFilter lacks, such as .env, starts
    // on the entry for any file.
    const QString path = m_dialogs.SaveFile(
        {.Title = "Save Data File As",
         .Folder = FolderForDialog(),
         .Filter = kSaveFilter,
         .FilterIndex = own != 0 ? own : DatafileFilterIndex(kSaveFilter, ".*"),
         .FileName = (DialogFolder() == DataFolder::Temp ? "~" : "") + name.mid(name.startsWith('~')),
         .DefaultExt = ".txt",
         .FilterGivesExt = true});
    if (path.isEmpty())
        return;
    // Checked here as well as in UseFile, because WriteTo would have written the file before
    // UseFile refused its name.
    if (path.contains('"')) {
        m_dialogs.Error(DatafileQuoteProblem(path), kPagePlace);
        return;
    }

    const QString chosen = LowerExtensionOf(path);
    // Going from .brk to .txt, or back, asks for confirmation; anything but OK leaves without
    // writing.
    if ((chosen == ".brk" && IsOtherThanBreakpoints(current)) ||
        (current == ".brk" && IsOtherThanBreakpoints(chosen))) {
        m_page.Voice.SpeakText("Save filetype may not be correct for parameter. Confirm OK or Cancel.");
        if (m_dialogs.Ask(BoxKind::Confirmation,
                          "Save filetype may not be correct for parameter.\nPlease confirm OK or Cancel.",
                          Buttons::OkCancel) != Answer::Ok)
            return;
    }
    WriteTo(path);
}

void ParamDatafile::SelectDatafileFolder()
{
    const QString& user = m_page.Folders.UserDir;
    const QString start =
        FirstExisting({m_page.DatafileFolder, user + m_page.Setup.FunctionName, user + "Presets", user});
    // An empty answer keeps the folder chosen earlier.
    if (const QString folder = m_dialogs.SelectFolder({"Select Data File Folder", start, false}); !folder.isEmpty())
        m_page.DatafileFolder = folder;
}

void ParamDatafile::SelectProjectFolder()
{
    m_page.Status.Help = "Select new project folder for data files on this page";
    if (const QString folder = m_dialogs.SelectFolder({"Select Project Folder", ProjectFolder(), false});
        !folder.isEmpty())
        m_projectFolder = folder;
}

} // namespace kv
