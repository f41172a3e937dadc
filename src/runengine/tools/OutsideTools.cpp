/*
 * Starts outside programs (sound viewers, CDP's graphical tools, a desktop calculator, the user's
 * favourites) on the material at hand. The usual path is the same: ToolFile names the input, its
 * type or presence is tested, the program is located, and m_runner receives a folder, the program
 * and its arguments. Problems are spoken and shown before a method gives up. The favourites are
 * held in a list that is read from its file again when a wanted program can no longer be found.
 */
#include "runengine/tools/OutsideTools.h"

#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"
#include "workspace/filetypes/FileType.h"

#include <QDir>
#include <QProcess>
#include <QUrl>

namespace kv {
namespace {

// Existence comes first, so a missing file matches no type, whatever its name suggests.
bool IsFileOfType(const QString& file, FileType type)
{
    return FileExists(file) && FileTypeOf(file) == type;
}

} // namespace

Favourites ReadFavourites(const QString& file)
{
    Favourites favourites;
    const QStringList lines = LinesOf(file);
    for (qsizetype i = 1; i + 1 < lines.size() && favourites.Titles.size() < kMaxFavourites; i += 2) {
        favourites.Titles << lines[i].trimmed();
        favourites.Paths << lines[i + 1].trimmed();
    }
    return favourites;
}

QString DesktopCalculator()
{
    // The first program found wins, so the order of this list is the order of preference.
    for (const char* program : {"gnome-calculator", "kcalc", "galculator", "mate-calc", "qalculate-gtk", "xcalc"}) {
        if (const QString found = FindProgramOnPath(program); !found.isEmpty())
            return found;
    }
    return {};
}

OutsideTools::OutsideTools(WorkspaceState& state, Dialogs& dialogs, const GridModel& grid, ScriptRunner& runner)
    : m_state(state), m_dialogs(dialogs), m_grid(grid), m_runner(runner)
{
}

// The path is not checked here; each caller tests the file before handing it to a program.
QString OutsideTools::ToolFile(bool selectedCell) const
{
    const PanelState& panels = m_state.Panels;
    if (panels.UseSpareFile())
        return panels.SpareFile();
    return m_grid.Cell(selectedCell ? m_grid.Selected() : m_grid.Current()).OutFile;
}

// The fallback is only a path put together from folder and name, no proof that the program exists.
// That is why the callers ask ToolInstalled first.
QString OutsideTools::CdpProgram(const QString& name) const
{
    const QString found = FindProgram(m_state.Folders.CDPDir, name);
    return found.isEmpty() ? m_state.Folders.CDPDir + name : found;
}

void OutsideTools::OpenSoundfileViewer()
{
    QString viewer = m_state.Settings.Viewer;
    // A viewer that is set but no longer on disk counts as not set, and CDP's own is looked for
    // instead.
    if (!FileExists(viewer))
        viewer = FindProgram(m_state.Folders.CDPDir, "Viewsf.exe");
    const QString file = ToolFile(true);
    // Without an editor of the user's or CDP's, the desktop's program for sounds stands in, if it has one.
    if (viewer.isEmpty()) {
        if (IsFileOfType(file, FileType::Sound))
            m_runner.ShellOpen(QUrl::fromLocalFile(file));
        return;
    }
    // Analysis files go to CDP's viewer even when the user has set an editor. ViewSF1Click works
    // out the same file again for itself.
    if (IsFileOfType(file, FileType::Analysis))
        return ViewSF1Click();
    if (IsFileOfType(file, FileType::Sound)) {
        m_runner.ShellRun(FolderOf(viewer), viewer, {file});
        return;
    }
    const QString note = (m_state.Panels.UseSpareFile() ? "SPARE FILE: " : "") + QString("No valid soundfile to view.");
    m_state.Speech.SpeakText("Message: " + note);
    m_dialogs.Note(note);
}

bool OutsideTools::ToolInstalled(const QString& program, const QString& tool, const QString& instead) const
{
    if (!FindProgram(m_state.Folders.CDPDir, program).isEmpty())
        return true;
    m_state.Speech.SpeakText("Message: " + tool + " is not installed.");
    // The closing line about a substitute is left out when `instead` is empty.
    m_dialogs.Note(tool + " cannot start: its program " + NameWithoutExt(program) +
                   " is not in the CDP programs folder (" + m_state.Folders.CDPDir +
                   ").\nIt is not among the CDP programs built for this system." +
                   (instead.isEmpty() ? QString() : "\n" + instead));
    return false;
}

void OutsideTools::ViewSF1Click()
{
    const QString file = ToolFile(true);
    if (IsFileOfType(file, FileType::Sound) || IsFileOfType(file, FileType::Analysis)) {
        if (!ToolInstalled("Viewsf.exe", "The CDP viewer ViewSF",
                           "A soundfile editor of your own, chosen on the settings page (F5, Soundfile Editor), "
                           "shows sounds in its place."))
            return;
        m_runner.ShellRun(m_state.Folders.CDPDir, CdpProgram("Viewsf.exe"), {file});
        return;
    }
    m_state.Speech.SpeakText("Message: No valid sound/analysis file to view.");
    m_dialogs.Note("No valid sound/analysis file to view.");
}

// The preference is the reverse of OpenSoundfileViewer: CDP's viewer comes before the user's own.
// The caller passes the file, so neither the spare file nor the grid has a say.
void OutsideTools::ViewRunOutput(const QString& file)
{
    if (!IsFileOfType(file, FileType::Sound))
        return;
    // CDP's viewer draws these best; where it is not installed, the user's editor or the desktop's program shows them.
    QString viewer = FindProgram(m_state.Folders.CDPDir, "Viewsf.exe");
    if (viewer.isEmpty() && FileExists(m_state.Settings.Viewer))
        viewer = m_state.Settings.Viewer;
    if (viewer.isEmpty())
        m_runner.ShellOpen(QUrl::fromLocalFile(file));
    else
        m_runner.ShellRun(FolderOf(viewer), viewer, {file});
}

void OutsideTools::Break1Click()
{
    const QString file = ToolFile(false);
    // Without an existing file that has ".brk" in its path, the editor still starts, but with no
    // argument.
    const bool breakpoints = file.contains(".brk") && FileExists(file);
    if (!ToolInstalled("Brkedit.exe", "The CDP breakpoint editor BreakEdit",
                       "Graph > Breakpoint File (F6) edits breakpoint files in Kelvarinote itself."))
        return;
    m_runner.ShellRun(m_state.Folders.CDPDir, CdpProgram("Brkedit.exe"),
                      breakpoints ? QStringList{file} : QStringList{});
}

void OutsideTools::Grainmill1Click()
{
    const QString file = ToolFile(false);
    if (!ToolInstalled("Grnmill.exe", "The CDP Grain Mill", {}))
        return;
    m_runner.ShellRun(m_state.Folders.CDPDir, CdpProgram("Grnmill.exe"),
                      FileExists(file) ? QStringList{file} : QStringList{});
}

void OutsideTools::MusiCalc1Click()
{
    // A copy in the BIN folder under HomeDir wins over the one in the CDP folder, and the message
    // about a missing tool appears only when neither is found.
    const QString own = FindProgram(m_state.Folders.HomeDir + "BIN", "Tonvalc.exe");
    if (own.isEmpty() && !ToolInstalled("Tonvalc.exe", "The CDP pitch calculator", {}))
        return;
    const QString program = own.isEmpty() ? CdpProgram("Tonvalc.exe") : own;
    m_runner.ShellRun(FolderOf(program), program);
}

void OutsideTools::Calc1Click()
{
    const QString calculator = DesktopCalculator();
    // A calculator that is found but fails to start leads on to the same question as one that is
    // not found.
    if (!calculator.isEmpty() && m_runner.TryShellRun(FolderOf(calculator), calculator))
        return;
    m_state.Speech.SpeakText("Error: No calculator was found. Search for it yourself? Yes or No?");
    if (m_dialogs.Ask(BoxKind::Error,
                      "No calculator was found (such as gnome-calculator, kcalc or galculator).\n"
                      "Search for it yourself?",
                      Buttons::YesNo) != Answer::Yes)
        return;
    const QString chosen = m_dialogs.OpenFile({.Folder = QDir::rootPath(), .Filter = "Any files (*.*)|*"});
    if (chosen.isEmpty())
        m_dialogs.Inform("Calculator unavailable!");
    else
        m_runner.ShellRun(FolderOf(chosen), chosen);
}

void OutsideTools::LoadFavourites()
{
    QString file = m_state.Settings.FavouritesFile;
    if (!FileExists(file) && FolderExists(m_state.Folders.UserDir)) {
        // The default file is made at once, so that a favourite added and saved is kept.
        const QString folder = AsFolder(m_state.Folders.UserDir) + "FAVORITES";
        file = folder + "/Favorites.txt";
        m_state.Settings.FavouritesFile = file;
        if (EnsureFolder(folder) && !FileExists(file))
            WriteBytes(file, {});
    }
    // The list is replaced before the signal goes out, so receivers already read the new one.
    Favourite = ReadFavourites(file);
    emit FavouritesLoaded();
}

void OutsideTools::RunFavourite(int n)
{
    // Favourite 3 is at index 2. An index outside the list gives an empty path, not a failure.
    // When the program is not found, the file is read again once, in case it has changed since.
    QString path = Favourite.Paths.value(n - 1);
    if (!FileExists(path)) {
        LoadFavourites();
        path = Favourite.Paths.value(n - 1);
    }
    RunFavouriteProgram(path);
}

void OutsideTools::RunFavouriteProgram(const QString& path)
{
    if (!FileExists(path)) {
        m_state.Speech.SpeakText("Message: Sorry! Program " + path + " does not exist.");
        m_dialogs.Note("Sorry! Program " + path + " does not exist");
        return;
    }
    // The input is settled before the question is shown, and it is the current cell's output, not
    // the selected cell's.
    const QString file = ToolFile(false);
    m_state.Speech.SpeakText("Input Query: Enter any program parameters (apart from Infile) ");
    const std::optional<QString> typed =
        m_dialogs.InputQuery("ENTER PARAMETERS", "Enter any program parameters (apart from Infile)", {});
    // Cancel stops here, while OK on an empty field goes on and runs the program without extra
    // parameters.
    if (!typed)
        return;
    // Quoted text stays together: -g2 "my take.wav" becomes two parameters, not three.
    QStringList parameters = QProcess::splitCommand(*typed);
    // The input file has to come first, ahead of the typed parameters, which are asked for without
    // it.
    if (FileExists(file))
        parameters.prepend(file);
    m_runner.ShellRun(FolderOf(path), path, parameters);
}

} // namespace kv
