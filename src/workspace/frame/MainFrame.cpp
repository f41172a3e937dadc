/*
 * Builds the main window's fixed skeleton and lets features fill it. The constructor makes the
 * menus, side panels, shortcut table and tool bar, then lays out one box layout for each area and
 * the status bar. Features then call Place and AddToolButton, which look their target up in the
 * maps filled during construction. The status labels, window title and cursor follow the watched
 * values of the state, so no other code here sets them.
 */
#include "workspace/frame/MainFrame.h"

#include "platform/ui/ShortcutTable.h"

#include <QBoxLayout>
#include <QMouseEvent>
#include <QStatusBar>
#include <QToolBar>

namespace kv {
namespace {

constexpr int kGap = 6;
constexpr int kSideColumnCharacters = 34;
constexpr QPoint kPopupOffset{218, 74};

} // namespace

// The shortcut table is given the context menu, so m_menus has to be initialised first; the
// declaration order in the class decides this, not the order written here.
MainFrame::MainFrame(WorkspaceState& state)
    : m_menus(menuBar()), m_sidePanels(new SidePanelStack(state.Panels.Showing)),
      m_shortcuts(new ShortcutTable(this, {m_menus.Menu(MainMenu::Context), menuBar()})), m_toolBar(addToolBar("Tools"))
{
    // The window makes no context menu of its own; a right click reaches mousePressEvent and opens
    // the shared one there.
    setContextMenuPolicy(Qt::NoContextMenu);
    m_toolBar->setMovable(false);
    m_toolBar->setIconSize(QSize(1, 1) * (fontMetrics().height() + 5));
    // Each group gets a separator as its end mark, hidden while the group has no button. The loop
    // relies on ToolGroup running without gaps from 0 to Help.
    for (int group = 0; group <= int(ToolGroup::Help); ++group) {
        m_toolGroupEnds[ToolGroup(group)] = m_toolBar->addSeparator();
        m_toolGroupEnds[ToolGroup(group)]->setVisible(false);
    }
    LayOutAreas();
    MakeStatusBar(state.Status);
}

void MainFrame::Place(Area area, QWidget* widget, int stretch, int index)
{
    // An index of -1 appends. For Area::Grid the widget placed last is the one FocusGrid serves.
    m_areas.at(area)->insertWidget(index, widget, stretch);
    if (area == Area::Grid)
        m_grid = widget;
}

QAction* MainFrame::AddToolButton(ToolGroup group, const QString& name, const QIcon& icon, const QString& hint,
                                  Handler onClick)
{
    auto* action = new QAction(icon, hint, this);
    action->setObjectName(name);
    action->setToolTip(hint);
    connect(action, &QAction::triggered, this, std::move(onClick));
    // Inserting before the group's end mark keeps buttons in the order of the calls, whichever
    // group was filled first. Help's mark stays hidden, as nothing follows it.
    m_toolBar->insertAction(m_toolGroupEnds.at(group), action);
    m_toolGroupEnds.at(group)->setVisible(group != ToolGroup::Help);
    return action;
}

void MainFrame::PopUp(QMenu* menu)
{
    menu->popup(frameGeometry().topLeft() + kPopupOffset);
}

void MainFrame::FocusGrid()
{
    if (m_grid)
        m_grid->setFocus();
}

void MainFrame::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        PopUp(m_menus.Menu(MainMenu::Context));
}

void MainFrame::LayOutAreas()
{
    // Makes an area's layout and records it for Place; the layout gets its owner when it is added
    // to an outer one. Report shares the Grid's row, so both names lead to the same layout.
    const auto area = [this](Area place, QBoxLayout::Direction direction = QBoxLayout::TopToBottom) {
        return m_areas[place] = new QBoxLayout(direction);
    };

    auto* side = new QWidget;
    side->setFixedWidth(fontMetrics().horizontalAdvance('0') * kSideColumnCharacters);
    auto* sideColumn = new QVBoxLayout(side);
    sideColumn->setContentsMargins({});
    sideColumn->setSpacing(kGap);
    sideColumn->addWidget(m_sidePanels, 1);
    sideColumn->addLayout(area(Area::Inputs));
    sideColumn->addLayout(area(Area::QuickMenus));

    // The report takes its room from the grid, which scrolls; the player's controls could not give way.
    QBoxLayout* gridAndReport = m_areas[Area::Report] = area(Area::Grid, QBoxLayout::LeftToRight);

    auto* work = new QVBoxLayout;
    work->addLayout(area(Area::CellInfo, QBoxLayout::LeftToRight));
    // The one stretch factor in this column, so spare height goes to the player.
    work->addLayout(area(Area::Player), 1);
    // One widget, so that a click between the patch's controls can be told apart.
    auto* patch = new QWidget;
    patch->setObjectName("PatchPnl");
    auto* patchRows = new QVBoxLayout(patch);
    patchRows->setContentsMargins({});
    patchRows->addLayout(area(Area::PatchFile, QBoxLayout::LeftToRight));
    patchRows->addLayout(area(Area::PatchControls, QBoxLayout::LeftToRight));
    work->addWidget(patch);
    work->addLayout(area(Area::CopyRange));
    work->addLayout(gridAndReport);

    setCentralWidget(new QWidget);
    auto* whole = new QHBoxLayout(centralWidget());
    whole->setContentsMargins(kGap, kGap, kGap, kGap);
    whole->setSpacing(kGap);
    whole->addWidget(side);
    whole->addLayout(work, 1);
}

void MainFrame::MakeStatusBar(StatusBoard& status)
{
    statusBar()->setObjectName("InfoPnl");
    statusBar()->setSizeGripEnabled(false);
    // The share is a stretch factor: 3, 6 and 2 divide the spare width into elevenths.
    const auto panel = [this](const Watched<QString>& text, const QString& name, int share) {
        auto* label = new ElidedLabel;
        label->setObjectName(name);
        label->setContentsMargins(kGap, 0, kGap, 0);
        text.Watch(label, [label](const QString& value) { label->setText(value); });
        // Permanent, so that the hints of menu items do not cover it.
        statusBar()->addPermanentWidget(label, share);
    };
    panel(status.Cell, "CellStatus", 3);
    panel(status.State, "StateStatus", 6);
    panel(status.Program, "ProgramStatus", 2);

    status.Caption.Watch(this, [this](const QString& caption) { setWindowTitle(caption); });
    status.Busy.Watch(this, [this](bool busy) { setCursor(busy ? Qt::WaitCursor : Qt::ArrowCursor); });
}

} // namespace kv
