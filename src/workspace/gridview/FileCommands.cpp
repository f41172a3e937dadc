/*
 * Fills the file menus and tool groups of the main window and hands files dropped on the window to
 * the opener. The work itself is done by the engine's opener, history and report; the handlers
 * here only call them, often after giving the keyboard focus to the grid. Those handlers hold
 * references into the engine and the frame, so both must still exist whenever an item or button is
 * used.
 */
#include "workspace/gridview/FileCommands.h"

#include "app/engine/Engine.h"
#include "workspace/frame/MainFrame.h"

namespace kv {
namespace {

// One way of opening a file by type, offered as a tool button and, unless Item is null, as a menu
// item too. Caption and Key are read only when there is an Item.
struct OpenCommand {
    FileType Type;
    const char* Item;
    const char* Caption;
    const char* Key;
    const char* Button;
    Glyph Picture;
    const char* Hint;
};

// The order here is the order in which the items and buttons are added. The breakpoint entry has
// no menu item, so it yields a button alone.
constexpr OpenCommand kOpenCommands[] = {
    {FileType::Sound, "Open1", "&Open  Sound File...", "Ctrl+O", "LoadSFBtn", glyph::Sound,
     "OPEN SoundFile (.wav/.aif)...(Ctrl+O)"},
    {FileType::Analysis, "Open2", "Open  &Freq.Analysis File...", "Ctrl+F", "LoadAnaBtn", glyph::Spectrum,
     "OPEN  Freq.Analysis (.ana) File...(Ctrl+F)"},
    {FileType::Pitch, "Open3", "Open  &Pitch File...", "Ctrl+P", "LoadFrqBtn", glyph::Pitch,
     "OPEN Pitch (.frq) File...(Ctrl+P)"},
    {FileType::Formant, "Open5", "Open Formant File...", "Ctrl+Q", "LoadForBtn", glyph::Formant,
     "OPEN Formant (.for) File... (Ctrl+Q)"},
    {FileType::Envelope, "Open6", "Open &Envelope File...", "Ctrl+E", "LoadEnvBtn", glyph::Envelope,
     "OPEN Binary Envelope (.evl) File...(Ctrl+E)"},
    {FileType::Breakpoint, nullptr, nullptr, nullptr, "LoadBrkBtn", glyph::Graph, "OPEN Brkpt Envelope File (.brk)..."},
};

} // namespace

// Being a child of the frame, this object is deleted along with it.
FileCommands::FileCommands(MainFrame& frame, Engine& engine) : QObject(&frame), m_frame(frame), m_engine(engine)
{
    AddOpenCommands();
    AddFolderCommands();
    AddHistoryCommands();
    AddReportCommands();
    AcceptDroppedFiles(&frame, [&engine](const QString& file) { engine.Opener.RouteDroppedFile(file); });
    // A dropped patch leaves the focus on the grid, as the open buttons do.
    connect(&engine.Opener, &FileOpener::PatchDropped, &frame, &MainFrame::FocusGrid);
}

void FileCommands::AddOpenCommands()
{
    // The handlers below capture this reference by reference, which binds them to the opener in
    // the engine and not to the local name, so they stay valid after this method returns.
    FileOpener& opener = m_engine.Opener;
    const MenuBuilder section = m_frame.Menus().Section(MenuSection::FileOpen);
    const MenuBuilder menu = section.Submenu("&Open");
    // Wraps a handler so that the focus goes to the grid before it runs; otherwise the keys might
    // stay with the button. The handler is copied into the click action because it has to outlast
    // this call.
    const auto addButton = [this](const QString& name, const Glyph& picture, const QString& hint,
                                  const Handler& onClick) {
        m_frame.AddToolButton(ToolGroup::Open, name, DrawnIcon(picture), hint, [this, onClick] {
            m_frame.FocusGrid();
            onClick();
        });
    };

    for (const OpenCommand& command : kOpenCommands) {
        // Capturing the entry by reference is sound because the table has static storage; a copy
        // local to the loop would be gone by the time of the click.
        const Handler open = [&opener, &command] { opener.OpenFileOfType(command.Type); };
        if (command.Item)
            menu.Item(command.Item, command.Caption, command.Key, open);
        addButton(command.Button, command.Picture, command.Hint, open);
    }
    m_frame.Menus().Section(MenuSection::ContextOpen).Item("PopOpen1", "&Open Sound File...", {}, [&opener] {
        opener.OpenFileOfType(FileType::Sound);
    });

    const Handler openData = [&opener] { opener.OpenDataFile(); };
    menu.Item("OpenDataFile1", "Open (&Breakpoint) Data File...", "Ctrl+B", openData);
    addButton("LoadDataBtn", glyph::TextFile, "OPEN Data File (.brk/.txt)...(Ctrl+B)", openData);

    // One handler serves the menu item and the button, but only the button moves the focus first.
    // Both start out hidden.
    const Handler reselect = [&opener] { opener.ReselectLastFile(); };
    section.Item("Lastfile1", "Reselect Last (Sound)File", {}, reselect)->setVisible(false);
    m_frame
        .AddToolButton(ToolGroup::Open, "LastFileBtn", DrawnIcon(glyph::Redo), "Re-select the last source",
                       [this, reselect] {
                           m_frame.FocusGrid();
                           reselect();
                       })
        ->setVisible(false);

    const Handler deleteFiles = [&opener] { opener.DeleteFiles(); };
    section.Item("DeleteSFile1", "&Delete File(s)...", "Ctrl+Del", deleteFiles);
    // Added directly and not through addButton, since it belongs to another tool group; its click
    // therefore does not move the focus.
    m_frame.AddToolButton(ToolGroup::Files, "DelFileBtn", DrawnIcon(glyph::Trash), "Delete File...(Ctrl+Del)",
                          deleteFiles);
}

void FileCommands::AddFolderCommands()
{
    FileOpener& opener = m_engine.Opener;
    const MenuBuilder menu = m_frame.Menus().Section(MenuSection::FileFolders);
    menu.Item("UsrDir1", "Select &User Data Folder...", "Ctrl+D", [&opener] { opener.SelectUserFolder(); });
    menu.Item("SelProjDir1", "Select Project Folder", "Ctrl+Shift+F5", [&opener] { opener.SelectProjectFolder(); });
}

void FileCommands::AddHistoryCommands()
{
    History& history = m_engine.History;
    // Shared by the tool button and the Ctrl+H item, so both move the focus to the grid before
    // saving.
    const Handler save = [this, &history] {
        m_frame.FocusGrid();
        history.SaveHistory();
    };
    m_frame.AddToolButton(ToolGroup::Files, "SaveHistBtn", DrawnIcon(glyph::Clock), "Save History (Ctrl+H)", save);

    const MenuBuilder menu = m_frame.Menus().Section(MenuSection::FileReport).Submenu("HISTORY");
    menu.Item("History1", "Save &History...", "Ctrl+H", save);
    menu.Item("ShowHistory1", "Show History in Report Window", {}, [&history, &report = m_engine.Report] {
        // An empty name means that no file was chosen, and the report window is then left as it
        // is, its size included.
        if (const QString file = history.ChooseHistoryFile(); !file.isEmpty()) {
            // The size is set before the text is shown, so the file appears in a window that is
            // already enlarged.
            report.Size = ReportSize::Enlarged;
            report.ShowTextFile(file);
        }
    });
    menu.Item("ClearHist1", "Clear History", {}, [&history] { history.Clear(); });
}

void FileCommands::AddReportCommands()
{
    Report& report = m_engine.Report;
    const MenuBuilder menu = m_frame.Menus().Section(MenuSection::FileReport).Submenu("REPORT WINDOW");
    menu.Item("ShowCDPWin1", "Show Report &Window", {}, [&report] {
        // The report is loaded first, so that the window opens on its text.
        report.LoadReport();
        report.ShowReportWindow();
    });
    // This goes through the opener and not the report, because a file has to be chosen first.
    menu.Item("LoadReptWin1", "Load &Textfile to Report Window", {}, [this] { m_engine.Opener.OpenTextInReport(); });
    menu.Item("EnlargeWindow", "&Enlarge Window", {}, [&report] { report.Size = ReportSize::Enlarged; });
    menu.Item("SaveReportWin", "Save Report &Window As...", {}, [this, &report] {
        m_frame.FocusGrid();
        report.SaveReportAs();
    });
}

} // namespace kv
