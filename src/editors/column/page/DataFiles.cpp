/*
 * Keeps the input file, the text on display and the proposed output name in step with one another.
 * Begin, ReplaceInfile, ReselectLastInfile and SaveAs all lead to LoadInfile, which derives
 * folder, extension, base name and number from the path, shows the text and has NextOutfileName
 * pick a free name. The public Watched fields carry the results to the widgets, and the user's
 * changes come back through Edit, TypeOutName and TypeExtension. Begin comes first, since it sets
 * the home folder that the dialogs fall back on.
 */
#include "editors/column/page/DataFiles.h"

#include "editors/datatext/DataTable.h"
#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"
#include "platform/text/Text.h"

namespace kv {
namespace {

const QString kTextExtension = ".txt";
constexpr qsizetype kExtensionLength = 4;

// MayLoad refuses these without asking the user.
bool IsBinaryType(const QString& path)
{
    return QStringList{".wav", ".aif", ".aifc", ".ana", ".frq", ".for", ".trn", ".evl"}.contains(
        LowerExtensionOf(path));
}

} // namespace

bool IsDataFileType(const QString& path)
{
    return QStringList{".brk", ".env", ".pch", ".txt", ".col", ".flt", ".tun", ".ptr"}.contains(LowerExtensionOf(path));
}

void DataFiles::Begin(const QString& file, const QString& homeFolder, const QString& baseName)
{
    m_defaultDir = m_dataDir = homeFolder;
    m_baseName = baseName;
    m_inExt = m_outExt = kTextExtension;
    m_extChosen = false;
    m_outNumber = 0;
    m_lastInFile.clear();
    ExtensionText = m_outExt;
    OutDir = homeFolder;
    OutName = QString();
    InFile = file;
    ClearDisplay();
    if (!baseName.isEmpty() && !file.isEmpty())
        LoadInfile(file);
}

bool DataFiles::MayLoad(const QString& path)
{
    if (!FileExists(path)) {
        m_dialogs.Warn("File " + path + " does not exist!");
        return false;
    }
    if (FolderOf(path).isEmpty()) {
        m_dialogs.Error("Folder Missing from Infile!");
        return false;
    }
    // A known text type passes at once and a binary one fails at once; the question is for the
    // rest. So .txt loads, .wav is refused and .dat is put to the user.
    if (IsDataFileType(path) ||
        (!IsBinaryType(path) &&
         m_dialogs.Confirm("Unknown data file type.\nConfirm file is text file?", Buttons::YesNoCancel)))
        return true;
    m_dataDir = m_defaultDir;
    InFile = QString();
    return false;
}

bool DataFiles::LoadInfile(const QString& path)
{
    // The caller may pass one of the values that change here.
    const QString file = path; // NOLINT(performance-unnecessary-copy-initialization)
    // Set ahead of the check, because MayLoad empties it again when it turns the type down.
    InFile = file;
    if (!MayLoad(file))
        return false;
    m_dataDir = FolderOf(file);
    OutDir = m_dataDir;
    m_inExt = LowerExtensionOf(file);
    // The output extension follows the input until TypeExtension has accepted one from the user.
    if (!m_extChosen) {
        m_outExt = m_inExt;
        ExtensionText = m_outExt;
    }
    m_baseName = FileNameOnly(file).section('.', 0, 0);
    m_outNumber = std::max(m_outNumber, 1);
    // Splits off a number when everything after the first underscore is one: tune_3 gives tune and
    // 3, whereas my_tune_3 stays whole. Numbers from a million up remain part of the name.
    if (const std::optional<int> number = ToInt(m_baseName.section('_', 1)); number && *number < 1'000'000) {
        m_baseName = m_baseName.section('_', 0, 0);
        m_outNumber = *number;
    }
    Show(file);
    ShowingLastInfile = false;
    // Comes last, as it needs the folder, extension, base name and number set above.
    NextOutfileName();
    return true;
}

void DataFiles::ReplaceInfile(const QString& path)
{
    // InFile has to be read before LoadInfile overwrites it. Loading the same path again keeps the
    // older file as the last one.
    if (path != InFile())
        m_lastInFile = InFile();
    LoadInfile(path);
}

void DataFiles::ReselectLastInfile()
{
    if (FileExists(m_lastInFile))
        LoadInfile(m_lastInFile);
}

void DataFiles::ToggleLastInfile()
{
    // Chosen before the flag flips, since the flag tells which of the two is on display now. If
    // the file is gone, the display stays and the flag ends up false.
    const QString file = ShowingLastInfile() ? InFile() : m_lastInFile;
    ShowingLastInfile = !ShowingLastInfile() && FileExists(file);
    if (FileExists(file)) {
        ShownFile = file;
        Lines = LinesOf(file);
    }
}

void DataFiles::Show(const QString& path)
{
    ShownFile = path;
    Lines = LinesOf(path);
    ColCount = CountColumns(Lines());
    Modified = false;
}

void DataFiles::ClearDisplay()
{
    Show({});
    ShowingLastInfile = false;
}

void DataFiles::Edit(const QStringList& lines)
{
    Lines = lines;
    Modified = true;
}

QString DataFiles::ChooseInfile()
{
    return m_dialogs.OpenFile({.Title = "Open Data File:",
                               .Folder = m_dataDir,
                               .Filter =
                                   "Textfiles (*.txt)|*.TXT|Berakpoint Files (.brk)|*.BRK|1-Column Files (.col)|*.COL|"
                                   "Tuning Files (.tun)|*.TUN|Any Files (*.*)|*.*",
                               .FilterIndex = 2});
}

void DataFiles::AddFurtherInput()
{
    const QString path =
        m_dialogs.OpenFile({.Title = "Open Data File:",
                            .Folder = m_dataDir,
                            .Filter = "Breakpt files (*.Brk)|*.BRK|1-Column files (*.Col)|*.COL|"
                                      "Tune-files (*.Tun)|*.TUN|Textfiles (*.Txt)|*.TXT|Any files (*.*)|*.*",
                            .FilterIndex = 4});
    if (!path.isEmpty())
        FurtherInputs = FurtherInputs() + " \"" + path + '"';
}

void DataFiles::Save()
{
    const QString path = ShownFile();
    // Text with no existing file behind it goes to SaveAs. After a successful write, Show reads
    // the file back and clears Modified.
    if (!FileExists(path))
        SaveAs();
    else if (m_dialogs.Confirm("Overwrite existing file " + path + " ?") && m_dialogs.Check(WriteLines(path, Lines())))
        Show(path);
}

void DataFiles::SaveAs()
{
    const bool named = FileExists(ShownFile());
    const QString path =
        m_dialogs.SaveFile({.Title = "Save Datafile As:",
                            .Folder = named ? FolderOf(ShownFile()) : m_defaultDir,
                            .Filter = "Textfiles (*.txt)|*.txt|Breakpoint files (*.brk)|*.brk|"
                                      "1-Column files (*.col)|*.col|Tune-files (*.tun)|*.tun|Any files (*.*)|*.*",
                            .FileName = named ? FileNameOnly(ShownFile()) : QString(),
                            .DefaultExt = kTextExtension});
    if (!path.isEmpty() && m_dialogs.Check(WriteLines(path, Lines())))
        LoadInfile(path);
}

void DataFiles::ChooseDataFolder()
{
    if (const QString folder = m_dialogs.SelectFolder({.Folder = m_defaultDir, .AllowNew = false}); !folder.isEmpty())
        m_dataDir = folder;
}

void DataFiles::ChooseOutFolder()
{
    const QString folder = m_dialogs.SelectFolder({.Folder = FolderExists(OutDir()) ? OutDir() : m_defaultDir});
    if (folder.isEmpty())
        return;
    OutDir = folder;
    // A name that was free in the old folder may be taken in this one.
    NextOutfileName();
}

void DataFiles::NextOutfileName()
{
    const auto candidate = [this] {
        return m_outNumber == 0 ? m_baseName : m_baseName + '_' + QString::number(m_outNumber);
    };
    while (FileExists(OutDir() + candidate() + m_outExt))
        ++m_outNumber;
    OutName = candidate();
}

void DataFiles::TypeOutName(const QString& text)
{
    const QString name = text.mid(FolderOf(text).size());
    // Every string contains the empty one, so without the first test an empty m_inExt would cut
    // each name at its first period.
    OutName = !m_inExt.isEmpty() && name.contains(m_inExt) ? name.section('.', 0, 0) : name;
}

void DataFiles::TypeExtension(const QString& text)
{
    ExtensionText = text;
    // Half-typed text such as .t stays in the box, while m_outExt, and with it OutPath, keeps the
    // last accepted extension.
    if (text.size() == kExtensionLength && text.startsWith('.') && IsPlainFileName(text)) {
        m_outExt = text;
        m_extChosen = true;
    }
}

void DataFiles::FinishExtension()
{
    const QString text = ExtensionText();
    if (text.isEmpty())
        m_outExt.clear();
    // TypeExtension has already stored what it accepts, so text that still differs was turned
    // down. Empty text is allowed and means no extension.
    if (text == m_outExt)
        return;
    // The box goes back first: the message takes the focus from it once more.
    ExtensionText = m_outExt;
    m_dialogs.Error(text.size() != kExtensionLength ? "Outfile Extension - length must be period (.) + 3 characters "
                                                    : "Problem with Outfile Extension - must begin with period (.)");
}

} // namespace kv
