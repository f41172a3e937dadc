/*
 * Builds the empty skeleton of the page, nested box layouts under a menu bar, for features to fill
 * through Add and Section. The constructor registers each place in m_places and each menu section
 * in m_sections, and later calls find their spot there by key. The status panels follow the
 * watched texts of the page, and clicks on two of them leave as signals. The side column stays
 * hidden until a widget lands in it, and showEvent hides the menus that hold nothing but
 * separators.
 */
#include "processform/frame/PageFrame.h"

#include "platform/ui/Controls.h"
#include "platform/ui/Theme.h"

#include <QEvent>
#include <QScrollArea>
#include <QStatusBar>

#include <algorithm>

namespace kv {

namespace {

constexpr int kGap = 8;

// In lines of text, so that the columns grow with the font.
constexpr int kChoiceColumnWidth = 14;
constexpr int kSideColumnWidth = 17;

struct MenuPlan {
    const char* Name;
    const char* Caption;
    PageSection Last;
};

// Each menu takes the sections after the previous menu's Last up to its own, so the rows must
// follow the order of PageSection. Edit1, for example, starts at EditData because File1 ends at
// FileExit.
constexpr MenuPlan kMenus[] = {
    {"File1", "&File", PageSection::FileExit},
    {"Edit1", "&Edit", PageSection::EditPreviews},
    {"Modes1", "&Modes", PageSection::Modes},
    {"Select1", "&Parameters", PageSection::ParamCommands},
    {"Checkboxes1", "&Checkboxes", PageSection::Checkboxes},
    {"Markers1", "Mar&kers", PageSection::Markers},
    {"Presets1", "Pre&sets", PageSection::Snapshots},
    {"Options1", "&Options", PageSection::Options},
    {"Help1", "&Help", PageSection::HelpTools},
};

class EventWatcher : public QObject {
public:
    EventWatcher(QWidget* widget, QEvent::Type type, std::function<void(const QEvent&)> handler)
        : QObject(widget), m_type(type), m_handler(std::move(handler))
    {
        // The widget is also the parent of the watcher, so the filter lives exactly as long as
        // what it watches.
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == m_type)
            m_handler(*event);
        // Returning true here would swallow the event before the widget saw it.
        return false;
    }

private:
    QEvent::Type m_type;
    std::function<void(const QEvent&)> m_handler;
};

} // namespace

PageFrame::PageFrame(Page& page)
{
    using enum PagePlace;
    MakeMenus();

    auto* side = MakePlaces(QBoxLayout::TopToBottom, {Data, Snapshots, Presets});
    side->addStretch();
    m_sideColumn->setLayout(side);
    m_sideColumn->setFixedWidth(kSideColumnWidth * fontMetrics().height());
    m_sideColumn->hide();

    auto* centre = MakePlaces(QBoxLayout::TopToBottom, {Params, Output, Player});
    centre->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addWidget(MakeChoiceColumn());
    columns->addLayout(centre, 1);
    columns->addWidget(m_sideColumn);

    auto* footer = MakePlaces(QBoxLayout::LeftToRight, {Switches, Preview, Actions});
    // Index 1 lies between Switches and Preview, which pushes Preview and Actions to the right
    // edge.
    footer->insertStretch(1);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(kGap, kGap / 2, kGap, kGap);
    body->setSpacing(kGap);
    body->addLayout(MakePlaces(QBoxLayout::LeftToRight, {Title, Input}));
    body->addLayout(columns, 1);
    body->addLayout(footer);

    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins({});
    whole->setSpacing(0);
    whole->setMenuBar(m_menuBar);
    whole->addLayout(body, 1);
    whole->addWidget(MakeStatusBar(page));
}

void PageFrame::MakeMenus()
{
    int section = 0;
    for (const MenuPlan& plan : kMenus) {
        QMenu* menu = m_menuBar->addMenu(plan.Caption);
        menu->setObjectName(plan.Name);
        // The counter is not reset between menus. A section beyond the last row's Last would have
        // no entry, and Section would throw for it.
        for (; section <= int(plan.Last); ++section)
            m_sections.emplace(PageSection(section), MenuBuilder(menu, menu->addSeparator()));
    }
}

QBoxLayout* PageFrame::MakePlaces(QBoxLayout::Direction direction, std::initializer_list<PagePlace> places)
{
    auto* line = new QBoxLayout(direction);
    line->setContentsMargins({});
    line->setSpacing(kGap);
    // Each place is a layout of its own inside the line, so widgets added later keep the order of
    // the places, whatever order the features are built in.
    for (const PagePlace place : places)
        line->addLayout(m_places[place] = new QBoxLayout(direction));
    return line;
}

int PageFrame::ChoiceWidth() const
{
    return kChoiceColumnWidth * fontMetrics().height();
}

QWidget* PageFrame::MakeChoiceColumn()
{
    auto* places = MakePlaces(QBoxLayout::TopToBottom, {PagePlace::Variants, PagePlace::Modes, PagePlace::Options});
    places->addStretch();
    auto* choices = new QWidget;
    choices->setLayout(places);
    auto* column = new QScrollArea;
    column->setWidget(choices);
    column->setWidgetResizable(true);
    column->setFrameShape(QFrame::NoFrame);
    column->setFocusPolicy(Qt::NoFocus);
    column->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    column->setFixedWidth(ChoiceWidth());
    return column;
}

QWidget* PageFrame::MakeStatusBar(Page& page)
{
    auto* bar = new QStatusBar;
    bar->setObjectName("InfoPnl");
    bar->setSizeGripEnabled(false);
    bar->setContentsMargins(kGap, 0, kGap, 0);
    // The tooltip repeats the text because the label may have to shorten it. The stretch numbers
    // are relative shares: the help panel has 60 of 102.
    const auto addPanel = [bar](const QString& name, const Watched<QString>& text, int stretch) {
        auto* panel = new ElidedLabel;
        panel->setAccessibleName(name);
        text.Watch(panel, [panel](const QString& now) {
            panel->setText(now);
            panel->setToolTip(now);
        });
        bar->addPermanentWidget(panel, stretch);
        return panel;
    };
    addPanel("Current parameter", page.Status.Param, 14);
    OnEvent(addPanel("Help", page.Status.Help, 60), QEvent::MouseButtonRelease,
            [this](auto&) { emit HelpPanelClicked(); });
    OnEvent(addPanel("CDP command", page.Status.Command, 18), QEvent::MouseButtonRelease,
            [this](auto&) { emit CommandPanelClicked(); });
    addPanel("Output", page.Status.Output, 10);
    return bar;
}

void PageFrame::Add(PagePlace place, QWidget* widget, int stretch)
{
    QBoxLayout* layout = m_places.at(place);
    layout->addWidget(widget, stretch);
    // The parent is the line that MakePlaces put this place into. Stretch on the widget alone
    // would only divide the room inside the place, so the place needs its share of the line as
    // well.
    if (stretch > 0)
        static_cast<QBoxLayout*>(layout->parent())->setStretchFactor(layout, stretch);
    // Adding to a layout that is installed on a widget makes that widget the parent, so this test
    // holds just for Data, Snapshots and Presets.
    if (m_sideColumn->isAncestorOf(widget))
        m_sideColumn->show();
}

bool PageFrame::HandleEscape() const
{
    // Handlers are asked in the order they were added, and the first that returns true keeps the
    // rest from running.
    return std::ranges::any_of(m_escapeHandlers, [](const auto& handler) { return handler(); });
}

void PageFrame::showEvent(QShowEvent*)
{
    // Every section brings a separator, so a menu without features is not empty, merely without
    // real items. The test is repeated each time the page is shown, not when an action is added.
    for (QAction* title : m_menuBar->actions())
        title->setVisible(
            std::ranges::any_of(title->menu()->actions(), [](const QAction* item) { return !item->isSeparator(); }));
}

PageCard::PageCard(const QString& name, const QString& title)
{
    setObjectName(name);
    setAccessibleName(title);
    SetLook(this, Look::Card);
    // Content is created by its member initialiser, before this body runs, and the heading becomes
    // its first item.
    Content->setContentsMargins(kGap, kGap - 2, kGap, kGap);
    Content->setSpacing(kGap / 2);
    Content->addWidget(StyledLabel(title, Look::Heading));
}

void OnEvent(QWidget* widget, QEvent::Type type, std::function<void(const QEvent&)> handler)
{
    new EventWatcher(widget, type, std::move(handler));
}

} // namespace kv
