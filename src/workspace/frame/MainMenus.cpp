/*
 * Builds all menus once from a table and cuts them into sections, each closed by a separator.
 * Section hands out a builder tied to that separator, so features can fill the sections in
 * whatever order they are set up.
 */
#include "workspace/frame/MainMenus.h"

#include <iterator>

namespace kv {
namespace {

struct MenuPlan {
    MainMenu Menu;
    const char* Caption;
    MenuSection LastSection;
};

// The rows must follow the order of MenuSection, since a menu takes the sections after the
// previous row's last one up to its own. Undo, for example, gets EditUndo, UndoPatch and
// UndoRepeat.
constexpr MenuPlan kMenus[] = {
    {MainMenu::File, "&File", MenuSection::FileExit},
    {MainMenu::Undo, "Undo", MenuSection::UndoRepeat},
    {MainMenu::EditMix, "&Edit/Mix", MenuSection::EditProcesses},
    {MainMenu::Soundfile, "Sou&ndfile", MenuSection::Soundfile},
    {MainMenu::Spectral, "&Spectral", MenuSection::Spectral},
    {MainMenu::PitchData, "&Pitch Data", MenuSection::PitchData},
    {MainMenu::Synth, "S&ynth", MenuSection::Synth},
    {MainMenu::Info, "&Info", MenuSection::Info},
    {MainMenu::Data, "&Data", MenuSection::Data},
    {MainMenu::Xtra, "&Xtra", MenuSection::Xtra},
    {MainMenu::Graph, "Graph", MenuSection::Graph},
    {MainMenu::Markers, "&Markers", MenuSection::Markers},
    {MainMenu::Patch, "P&atch", MenuSection::PatchKeyboard},
    {MainMenu::Options, "&Options", MenuSection::OptionsDevices},
    {MainMenu::Tools, "&Tools", MenuSection::ToolsOther},
    {MainMenu::Help, "&Help", MenuSection::HelpAbout},
    {MainMenu::Shortcuts, "SHORTCUTS", MenuSection::Shortcuts},
    {MainMenu::Context, "", MenuSection::ContextRecent},
};

} // namespace

MainMenus::MainMenus(QMenuBar* bar)
{
    // Runs on across the menus and is not reset for each.
    int section = 0;
    for (const MenuPlan& plan : kMenus) {
        QMenu* menu = plan.Menu == MainMenu::Context ? new QMenu(bar->window()) : bar->addMenu(plan.Caption);
        m_menus[plan.Menu] = menu;
        // Qt draws neither a final separator nor two in a row, so an empty section leaves no trace.
        for (; section <= int(plan.LastSection); ++section)
            m_sections[MenuSection(section)] = {menu, menu->addSeparator()};
    }
    // Takes the title off the bar; the menu and its section remain and can be filled.
    Menu(MainMenu::Shortcuts)->menuAction()->setVisible(false);
}

MenuBuilder MainMenus::Section(MenuSection section) const
{
    const SectionEnd& end = m_sections.at(section);
    return MenuBuilder(end.Menu, end.Separator);
}

MenuBuilder MainMenus::SharedSubmenu(MenuSection section, const QString& caption)
{
    // The caption alone is the key, so the section counts only on the first request.
    QMenu*& submenu = m_submenus[caption];
    if (!submenu)
        submenu = Section(section).Submenu(caption).Menu();
    return MenuBuilder(submenu);
}

} // namespace kv
