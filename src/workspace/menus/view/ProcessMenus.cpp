/*
 * Builds the menus, family popups and quick buttons from the process tables and sends their clicks
 * to MenuCommands. AddItems and AddItem call each other to follow nested submenus, and each list
 * built is remembered with its actions so that ShowCaptions can rename them later. The actions
 * refer to items inside the tables, which must therefore outlive them. A request for a family
 * comes back as a signal and is answered with the popup stored under its name.
 */
#include "workspace/menus/view/ProcessMenus.h"

#include "platform/text/TaggedText.h"
#include "workspace/menus/tables/MenuEntries.h"
#include "workspace/menus/tables/ProcessFamilies.h"
#include "workspace/menus/tables/ProcessGroups.h"

#include <QBoxLayout>

#include <map>

namespace kv {
namespace {

using Type = MenuItem::Type;

constexpr Glyph kMenuGlyph{"M4 4 H20 V20 H4 Z M8 9 H16 M8 12.5 H16 M8 16 H13"};

MenuSection SectionOf(ProcessGroup group)
{
    // Every ProcessGroup needs an entry, because at() throws std::out_of_range for a missing one.
    static const std::map<ProcessGroup, MenuSection> sections = {
        {ProcessGroup::Context, MenuSection::ContextCommands},
        {ProcessGroup::EditMix, MenuSection::EditProcesses},
        {ProcessGroup::Soundfile, MenuSection::Soundfile},
        {ProcessGroup::Spectral, MenuSection::Spectral},
        {ProcessGroup::PitchData, MenuSection::PitchData},
        {ProcessGroup::Synth, MenuSection::Synth},
        {ProcessGroup::Info, MenuSection::Info},
        {ProcessGroup::Data, MenuSection::Data},
        {ProcessGroup::Xtra, MenuSection::Xtra},
        {ProcessGroup::Shortcuts, MenuSection::Shortcuts},
    };
    return sections.at(group);
}

void SetBold(QAction* action)
{
    QFont font;
    font.setBold(true);
    action->setFont(font);
}

} // namespace

ProcessMenus::ProcessMenus(MainFrame& frame, MenuCommands& commands, MenuHints& hints, Dispatcher& dispatcher)
    : QObject(&frame), m_frame(frame), m_commands(commands), m_hints(hints)
{
    // Runs ahead of the loop, so "Reselect Last Process" is added to the context section before
    // the process tables.
    AddRepeatCommands(dispatcher);
    for (const ProcessGroupMenu& group : ProcessGroupMenus())
        AddItems(frame.Menus().Section(SectionOf(group.Group)), group.Items, Keys::Own);
    AddFamilyPopups();
    // Needs the popups of the call before: the buttons look them up and connect to them at once.
    AddQuickButtons();

    // Sets the captions that can be had now. The signal repeats this once the catalogue is loaded.
    ShowCaptions();
    connect(&hints, &MenuHints::Loaded, this, &ProcessMenus::ShowCaptions);
    connect(&commands, &MenuCommands::GridFocusWanted, &frame, &MainFrame::FocusGrid);
    connect(&commands, &MenuCommands::FamilyRequested, this,
            [this](const QString& family) { m_frame.PopUp(m_popups.value(family)); });
}

void ProcessMenus::AddFamilyPopups()
{
    for (const ProcessFamily& family : ProcessFamilies()) {
        auto* popup = new QMenu(&m_frame);
        popup->setObjectName(family.MenuName);
        popup->setAccessibleName(family.Name);
        AddItems(MenuBuilder(popup), family.Items, Keys::Borrowed);
        m_popups.insert(family.Name, popup);
    }
}

void ProcessMenus::AddQuickButtons()
{
    auto* panel = new QWidget;
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins({});
    const auto add = [&](const QString& name, const QString& caption, const QString& family, const QString& hint) {
        // A left click asks MenuCommands for the family, while a right click shows the popup
        // directly at the pointer. QMenu::popup wants screen coordinates, hence mapToGlobal.
        QPushButton* button = TextButton(
            name, caption, [this, family] { m_commands.OpenFamily(family); }, hint);
        QMenu* popup = m_popups.value(family);
        button->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(button, &QWidget::customContextMenuRequested, popup,
                [button, popup](QPoint at) { popup->popup(button->mapToGlobal(at)); });
        // Connected to the popup and not the button, so the grid regains the focus however the
        // popup was opened.
        connect(popup, &QMenu::aboutToHide, &m_frame, &MainFrame::FocusGrid);
        row->addWidget(button);
    };
    add("InfoBtn", "INFO", kInfoFamily, "File information menu (Ctrl+Shift+I)");
    add("LevelBtn", "LEVEL", kLevelFamily, "Level menu (Ctrl+Shift+L)");
    add("EditBtn", "EDIT", kQuickEditFamily, "Quick edit menu (Ctrl+Alt+E)");
    m_frame.Place(Area::QuickMenus, panel);
}

void ProcessMenus::AddRepeatCommands(Dispatcher& dispatcher)
{
    // The handler is shared by several commands and keeps a reference to the dispatcher, which
    // must outlive them.
    const Handler repeat = [this, &dispatcher] {
        m_frame.FocusGrid();
        dispatcher.RepeatLastProcess();
    };
    const Handler lastMenu = [this] { m_commands.LastMenu1Click(); };

    const MainMenus& menus = m_frame.Menus();
    const MenuBuilder again = menus.Section(MenuSection::UndoRepeat);
    again.Item("Redo1", "&Redo last process", "Ctrl+Alt+Z", repeat);
    again.Item("LastCmd1", "Repeat Last Process", "F8", repeat);
    again.Item("LastMenu1", "Display last menu", "Shift+Ctrl+Z", lastMenu);
    menus.Section(MenuSection::ContextCommands).Item("ReselCmd1", "Reselect Last &Process", {}, repeat);
    menus.Section(MenuSection::Shortcuts).Item("LastMenu2", "LastMenu(RH)", "Ctrl+Shift+Num+/", lastMenu);
    menus.Section(MenuSection::FileRecent).Item("RecentFile1", "&RECENT FILE...", {}, [this] {
        m_frame.PopUp(m_frame.Menus().Menu(MainMenu::Context));
    });

    m_frame.AddToolButton(ToolGroup::Process, "LastCmdBtn", DrawnIcon(glyph::Redo), "Repeat last process (F8)", repeat);
    m_frame.AddToolButton(ToolGroup::Process, "LastMenuBtn", DrawnIcon(kMenuGlyph), "Show Last Menu    (Shift+Ctrl+Z)",
                          lastMenu);
}

void ProcessMenus::AddItems(const MenuBuilder& menu, const MenuItems& items, Keys keys)
{
    // Kept local until the loop ends, because a submenu adds its own entry to m_built meanwhile
    // and may move the vector's contents. Actions[i] belongs to item i, so separators are counted
    // too.
    BuiltMenu built{&items, {}};
    for (const MenuItem& item : items)
        built.Actions << AddItem(menu, item, keys);
    m_built.push_back(built);
}

QAction* ProcessMenus::AddItem(const MenuBuilder& menu, const MenuItem& item, Keys keys)
{
    const QString key = keys == Keys::Borrowed ? KeyOfProcessItem(item) : item.Key;
    QAction* action = nullptr;
    // A submenu is shown in its parent by its menuAction, so the visibility and hint set below
    // apply to that. It gets a name but no key.
    if (item.Kind == Type::Submenu) {
        const MenuBuilder submenu = menu.Submenu(item.Caption);
        AddItems(submenu, item.Items, keys);
        action = submenu.Menu()->menuAction();
        action->setObjectName(item.Name);
    } else {
        // Separators, titles and headings are made here as well and take their form from the
        // settings below. The handler keeps a reference to the item, not a copy.
        action = menu.Item(item.Name, item.Caption, key, [this, &item] { m_commands.Click(item); });
    }

    action->setSeparator(item.Kind == Type::Separator);
    // A heading is bold and cannot be chosen. A title is bold too but stays enabled.
    action->setEnabled(item.Kind != Type::Heading);
    action->setVisible(item.Visible);
    if (item.Kind == Type::Title || item.Kind == Type::Heading)
        SetBold(action);
    // MenuHelp reads the hint back from the status tip. Zero means that the item has none.
    if (item.Hint != 0)
        action->setStatusTip(TagOf(item.Hint));
    return action;
}

void ProcessMenus::ShowCaptions()
{
    for (const BuiltMenu& menu : m_built) {
        const QStringList captions = m_hints.Captions().CaptionsOf(*menu.Items);
        // Relies on CaptionsOf giving its captions in item order and no more of them than there
        // are items.
        for (qsizetype index = 0; index < captions.size(); ++index)
            menu.Actions[index]->setText(captions[index]);
    }
}

} // namespace kv
