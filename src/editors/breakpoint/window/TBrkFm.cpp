/*
 * Builds the breakpoint editor's window and runs it as a modal page. Menus, buttons, cards and
 * dropped files all act on the one GraphEditor, and the widgets learn of the result through
 * Graph's Changed signal or through watched values rather than from each other. The editor opens
 * the window through its Operate callback, which is set here for as long as the window lives;
 * ShowModal then prepares the page and the sound, blocks until the user leaves and reports whether
 * the work was accepted. Messages about the current action share one label at the bottom.
 */
#include "editors/breakpoint/window/TBrkFm.h"

#include "editors/breakpoint/window/GraphCards.h"
#include "editors/breakpoint/window/GraphSoundPanel.h"
#include "editors/breakpoint/window/GraphView.h"
#include "editors/breakpoint/window/PointPanel.h"
#include "platform/files/Paths.h"
#include "platform/text/Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DesktopDialogs.h"
#include "platform/ui/ShortcutTable.h"
#include "platform/ui/Theme.h"

#include <QActionGroup>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QMenuBar>
#include <QShortcut>
#include <QStatusBar>

namespace kv {
namespace {

const QString kHintLine = QStringLiteral("Create point: Click on graph   ||   F2: Drag to previous Y   ||   "
                                         "CTRL+DEL: Delete point   ||   INS/CR: Insert edit");

// One row serves both a menu item and a button. Name is the stem of their object names: "Open"
// gives "Open1" and "OpenBtn".
struct OpenCommand {
    LoadMode Mode;
    const char* Name;
    const char* Item;
    const char* Key;
    const char* Button;
    const char* Hint;
};

// The menu and button handlers keep references to these rows, so the table has to last as long as
// the program.
constexpr OpenCommand kOpenCommands[] = {
    {LoadMode::Open, "Open", "&OPEN...", "Ctrl+O", "OPEN (Fit to file)", "OPEN: X and Y scales derived from file"},
    {LoadMode::OpenX, "OpenX", "OPEN-X...", "Ctrl+B", "OPEN-X (Fit file)", "OPEN-X  X scale derived from file"},
    {LoadMode::Import, "Import", "&IMPORT...", "Ctrl+I", "IMPORT", "IMPORT: Use current X/Y scales if poss."},
    {LoadMode::Rescale, "Load", "&LOAD + Rescale...", "Ctrl+L", "LOAD+Rescale",
     "LOAD: X rescaled to fit current scale (F3)"},
};

/// Two ticks of which exactly one is set: the first while `value` is false.
void AddEitherOr(const MenuBuilder& menu, const QString& name, Watched<bool>& value, const QStringList& captions,
                 const QStringList& hints)
{
    auto* group = new QActionGroup(menu.Menu());
    // The captions and hints are indexed by the value that they stand for, false first. The item
    // names count from 1, so "AdjustAll1" is false and "AdjustAll2" is true.
    for (const bool meaning : {false, true}) {
        QAction* item = menu.Item(name + QString::number(meaning + 1), captions[meaning], {},
                                  [&value, meaning] { value = meaning; });
        item->setStatusTip(hints[meaning]);
        item->setCheckable(true);
        group->addAction(item);
        // The ticks are set from the value as well, so they stay right when something other than
        // this menu changes it.
        value.Watch(item, [item, meaning](bool now) { item->setChecked(now == meaning); });
    }
}

} // namespace

// The sound panel is built from the view, so m_view has to be declared before m_sound in the
// class.
TBrkFm::TBrkFm(GraphEditor& editor, AudioOutput& speakers, const Settings& settings, const Options& options,
               Dialogs& dialogs)
    : m_editor(editor), m_options(options), m_view(new GraphView(editor.Graph)), m_points(new PointPanel(editor.Graph)),
      m_sound(new GraphSoundPanel(*m_view, speakers, settings, dialogs)), m_action(new ElidedLabel(kHintLine))
{
    setObjectName("BrkFm");
    auto* bar = new QMenuBar;
    const auto menu = [bar](const QString& title) { return MenuBuilder(bar->addMenu(title)); };
    AddFileMenu(menu("&File"));
    AddEditMenu(menu("&Edit"));
    // Menus appear on the bar in the order in which they are made. This one takes its place now
    // and is handed on to the adjust card further down.
    const MenuBuilder adjust = menu("&Adjust");
    // Made in a statement of its own, because the order in which the arguments of one call are
    // evaluated is not fixed and the two menus could change places.
    const MenuBuilder presets = menu("&Presets");
    AddPresetMenus(presets, menu("Filter &Banks"));
    // Made ahead of the call for the same reason as the presets menu.
    const MenuBuilder generate = menu("&Generate");
    AddProcessMenus(generate, menu("P&rocess"));
    AddOptionsMenu(menu("&Options"));

    auto* plot = new QVBoxLayout;
    plot->setSpacing(0);
    plot->addWidget(m_sound);
    plot->addWidget(m_view, 1);
    auto* middle = new QHBoxLayout;
    middle->addWidget(m_points);
    middle->addLayout(plot, 1);
    auto* body = new QVBoxLayout(m_body);
    body->setContentsMargins(10, 4, 10, 8);
    body->setSpacing(8);
    body->addLayout(MakeTopRow());
    body->addLayout(middle, 1);
    body->addLayout(MakeBottomRow(adjust));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->setMenuBar(bar);
    layout->addWidget(m_body, 1);
    layout->addWidget(MakeStatusBar(), 0, Qt::AlignBottom);

    new ShortcutTable(this, {bar});
    // The list of points has the keyboard during work with the mouse. Buttons keep their own use of the space bar.
    new QShortcut(
        Qt::Key_Space, m_points->focusProxy(), [this] { m_sound->PlayOrPause(); }, Qt::WidgetShortcut);
    AcceptDroppedFiles(this, [this](const QString& file) { m_editor.File.FileDropped(file); });
    connect(m_view, &GraphView::ActionChanged, this, &TBrkFm::ShowAction);
    connect(m_points, &PointPanel::ActionChanged, this, &TBrkFm::ShowAction);
    // A press on the graph moves the keyboard to the list, where the arrow keys walk through the
    // points and the space bar shortcut applies.
    connect(m_view, &GraphView::Pressed, m_points, qOverload<>(&QWidget::setFocus));
    // The editor needs to know only this callback and not the window. It gets true when the user
    // leaves with OK.
    editor.Operate = [this](const GraphRequest& request) { return ShowModal(request); };
}

TBrkFm::~TBrkFm()
{
    // The callback holds a pointer to this window and must not outlive it.
    m_editor.Operate = {};
}

void TBrkFm::AddFileMenu(const MenuBuilder& menu)
{
    menu.Item("NewGraph1", "&New Graph (Reset)", "Ctrl+N", [this] { m_editor.StartNewGraph(); });
    // Capturing the row by reference is sound, as it refers to the static table and not to a loop
    // copy.
    for (const OpenCommand& open : kOpenCommands) {
        QAction* item = menu.Item(open.Name + QString("1"), open.Item, open.Key,
                                  [this, &open] { m_editor.File.ChooseAndOpen(open.Mode); });
        // setShortcuts replaces what was there, so the item's own key is listed again beside F3.
        if (open.Mode == LoadMode::Rescale)
            item->setShortcuts({item->shortcut(), Qt::Key_F3});
    }
    menu.Separator();
    menu.Item("Save1", "&Save", "Ctrl+S", [this] { m_editor.File.Save(); });
    menu.Item("SaveAs1", "Save &As...", "Ctrl+A", [this] { m_editor.File.SaveAs(); });
    menu.Separator();
    menu.Item("MergeColumn1", "&Merge Column...", "Ctrl+M", [this] { m_editor.Exchange.ChooseAndMergeColumn(); });
    menu.Item("ExportColumn1", "&Export Column As... ", "Ctrl+E", [this] { m_editor.Exchange.ExportColumn(); });
    menu.Separator();
    menu.Item("ExitCancel1", "Exit + CANCEL", "Ctrl+Q", [this] { reject(); });
    menu.Item("ExitSave1", "Exit + Save  (OK)", {}, [this] { OKBtnClick(); });
}

void TBrkFm::AddEditMenu(const MenuBuilder& menu)
{
    constexpr int kPageStep = 50;
    Graph& graph = m_editor.Graph;
    QAction* remove = menu.Item("DeletePoint1", "&Delete Point", "Ctrl+Del", [&graph] { graph.DeleteCurrent(); });
    QAction* undo = menu.Item("UndoDelete1", "&Undo delete", "Ctrl+Z", [&graph] { graph.UndoDelete(); });
    // Both items follow the graph: an end point cannot be deleted, and undo is offered only while
    // there is something to bring back.
    connect(&graph, &Graph::Changed, this, [remove, undo, &graph] {
        remove->setEnabled(graph.CurrentIsInner());
        undo->setEnabled(graph.CanUndoDelete());
    });
    // This only switches the hold on. The graph view ends it when the left button is released.
    menu.Item("HoldY1", "&Hold Y value", "F2", [&graph] { graph.HoldY = true; });
    menu.Separator();
    menu.Item("Refresh1", "&Refresh Graph", "F5", [this] { m_view->update(); });
    // One key for both directions: a visible body is shrunk away, a hidden one comes back.
    menu.Item("ShrinkPage1", "&Shrink Page", "F4", [this] { ShrinkPage(!m_body->isHidden()); });
    // The equals key is accepted too, because on many keyboards plus shares it and would need
    // Shift.
    menu.Item("PageUp1", "Move Page Up (Ctrl + )", {}, [this] { move(x(), y() - kPageStep); })
        ->setShortcuts({Qt::CTRL | Qt::Key_Plus, Qt::CTRL | Qt::Key_Equal});
    menu.Item("PageDown1", "Move Page Down (Ctrl - )", "Ctrl+-", [this] { move(x(), y() + kPageStep); });
}

void TBrkFm::AddPresetMenus(const MenuBuilder& presets, const MenuBuilder& banks)
{
    int number = 0;
    // The handler keeps a reference to the preset, so YPresets has to return a list that outlives
    // this loop. The same goes for FilterBanks below.
    for (const YPreset& preset : YPresets()) {
        presets.Item("Preset" + QString::number(++number), preset.Caption, {},
                     [this, &preset] { m_editor.ApplyPreset(preset); });
        if (preset.EndsGroup)
            presets.Separator();
    }
    number = 0;
    for (const FilterBank& bank : FilterBanks()) {
        banks.Item("FilterBank" + QString::number(++number), bank.Caption, {}, [this, &bank] {
            m_editor.ApplyFilterBank(bank);
            // A bank without band centres gets a message that names the unit of its scales.
            if (bank.Centres == BandCentres::None)
                ShowAction(QString("X/Y scales for Filter Bank: ") + (bank.InMidi ? "MIDI pitches" : "Frequencies"));
        });
    }
}

void TBrkFm::AddProcessMenus(const MenuBuilder& generate, const MenuBuilder& process)
{
    generate.Item("EqualPoints1", "&Equal Points", {}, [this] { m_editor.AskAndGeneratePoints(Spacing::Equal); });
    generate.Item("LogPoints1", "&Log-equal Points", {}, [this] { m_editor.AskAndGeneratePoints(Spacing::LogEqual); });
    process.Item("Column1", "&1 Column 1 (X) ", {}, [this] { m_editor.Exchange.SendToDataEditor(Columns::XOnly); });
    process.Item("Column2", "&2 Column 2 (Y)", {}, [this] { m_editor.Exchange.SendToDataEditor(Columns::YOnly); });
    process.Separator();
    process.Item("Brk2Ratio1", "Breakpoint to ratio", {}, [this] { m_editor.File.Brk2Ratio1Click(); });
}

void TBrkFm::AddOptionsMenu(const MenuBuilder& menu)
{
    // The first caption belongs to false, which loads a single column to X, and the second to
    // true, which loads it to Y.
    AddEitherOr(menu, "OneColLoad", m_editor.File.ListsLoadToY,
                {"One Col: Load file --> Col 1 (X)", "One Col: Load file --> Col 2 (Y)"},
                {"If File is 1-column, load to X", "If File is 1-column, load to Y"});
    menu.Tick("KeepXScale1", "One Col Import: Keep X-scale", {}, m_editor.File.KeepXScale);
    menu.Tick("SaveToBrk1", "One Col: Save to Brkpt File", {}, m_editor.File.SaveListsAsPairs);
    menu.Separator();
    // False adds the same amount to all values, true multiplies them.
    AddEitherOr(menu, "AdjustAll", m_editor.Graph.ByProportion,
                {"Adjust all vals: by Difference", "Adjust all vals: by Proportion"},
                {"Add same amount to all values", "Scale all values by same proportion (alters slope)"});
}

QLayout* TBrkFm::MakeTopRow()
{
    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    for (const OpenCommand& open : kOpenCommands)
        row->addWidget(TextButton(
            open.Name + QString("Btn"), open.Button, [this, &open] { m_editor.File.ChooseAndOpen(open.Mode); },
            open.Hint));
    row->addSpacing(12);
    row->addWidget(TextButton(
        "ResetBtn", "RESET", [this] { m_editor.StartNewGraph(); }, "New Graph (Ctrl+N)"));
    row->addWidget(TextButton(
        "RefreshBtn", "REFRESH", [this] { m_view->update(); }, "Restore Graph (F5)"));
    row->addStretch();

    row->addWidget(StyledLabel("VALUE", Look::Heading));
    const auto readout = [&](const QString& caption, const QString& name, const QString& widest) {
        auto* label = new QLabel;
        label->setObjectName(name);
        // The width is fixed for the widest text expected, so the row does not shift while the
        // numbers run with the mouse.
        label->setFixedWidth(fontMetrics().horizontalAdvance(widest));
        row->addWidget(StyledLabel(caption, Look::Muted));
        row->addWidget(label);
        return label;
    };
    QLabel* actual = readout("Actual:", "ActualLbl", "X 00000.000   Y -00000.000");
    QLabel* percent = readout("Percent:", "PercentLbl", "X 100.000   Y 100.000 ");
    // The label pointers are captured by value, since the handler is called long after this method
    // has returned.
    const auto showPointValue = [=, this](QPointF place) {
        const GraphScale& scale = m_editor.Graph.Scale();
        // On a split scale the percentage is the distance from the middle in either direction: a
        // place of 0.75 gives 50, 0.5 gives 0 and both ends give 100. The sign shows only in the
        // actual value.
        const double height = scale.IsSplit() ? std::abs(2 * place.y() - 1) : place.y();
        const QString pair("X %1   Y %2");
        actual->setText(pair.arg(scale.XText(scale.XAt(place.x())), scale.YText(scale.YAt(place.y()))));
        percent->setText(pair.arg(Fixed(100 * place.x(), 3), Fixed(100 * height, 3)));
    };
    // The readout has two sources: the place that the mouse points at, and the current point
    // whenever the graph changes.
    connect(m_view, &GraphView::Pointed, this, showPointValue);
    connect(&m_editor.Graph, &Graph::Changed, this,
            [=, this] { showPointValue(m_editor.Graph.PlaceOf(m_editor.Graph.Current())); });
    return row;
}

QLayout* TBrkFm::MakeBottomRow(const MenuBuilder& adjustMenu)
{
    QPushButton* ok = TextButton(
        "OKBtn", "OK", [this] { OKBtnClick(); }, "Save List & Exit");
    SetLook(ok, Look::Primary);
    ok->setMinimumSize(6 * fontMetrics().height(), 2 * fontMetrics().height());
    auto* exits = new QVBoxLayout;
    exits->addStretch();
    exits->addWidget(TextButton(
        "CancelBtn", "CANCEL", [this] { reject(); }, "Quit page"));
    exits->addWidget(ok);

    auto* row = new QHBoxLayout;
    row->addWidget(new RangeCard(m_editor));
    row->addWidget(new RoundCard(m_editor.Graph));
    // The card gets the menu made in the constructor and takes the spare width of the row.
    row->addWidget(new AdjustCard(m_editor.Graph, adjustMenu), 1);
    row->addWidget(new ExchangeCard(m_editor.Exchange));
    row->addLayout(exits);
    return row;
}

QWidget* TBrkFm::MakeStatusBar()
{
    auto* file = new ElidedLabel({}, Qt::ElideMiddle);
    auto* count = new QLabel;
    m_editor.File.EditFile.Watch(this, [this, file](const QString& path) {
        setWindowTitle("GRAPH EDIT: " + path);
        // Only the name is shown here, as the title has room for the whole path.
        file->setText("File: " + (path.isEmpty() ? "[none]" : FileNameOnly(path)));
    });
    connect(&m_editor.Graph, &Graph::Changed, count,
            [this, count] { count->setText("Points:  " + QString::number(m_editor.Graph.Count())); });

    auto* bar = new QStatusBar;
    bar->setObjectName("InfoPnl");
    bar->setSizeGripEnabled(false);
    bar->setContentsMargins(8, 0, 8, 0);
    file->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    // A fixed width keeps the count beside it in place; a longer name is shortened in the middle,
    // so its ending stays readable.
    file->setFixedWidth(15 * fontMetrics().height());
    count->setMinimumWidth(7 * fontMetrics().height());
    bar->addWidget(file);
    bar->addWidget(count);
    bar->addWidget(m_action, 1);
    return bar;
}

bool TBrkFm::ShowModal(const GraphRequest& request)
{
    // The window is kept between calls and may have been closed while shrunk. It must be whole
    // again before it is placed.
    ShrinkPage(false);
    PlaceAsPage(this, m_options.Autoscale() || m_options.Formscale());
    // A file to play takes precedence over the sound file, and it alone starts playing without
    // being asked.
    const bool playsAtOnce = !request.PlayFile.isEmpty();
    m_sound->OpenPlayFile(playsAtOnce ? request.PlayFile : request.WavFile, request.WavTimeFactor);
    m_points->setFocus();
    // This has to come before exec, which does not return until the page is closed.
    if (playsAtOnce)
        m_sound->PlayAtOnce();
    const bool accepted = exec() == Accepted;
    // Reached after OK and after cancel alike, so no sound goes on playing behind a closed page.
    m_sound->CloseSound();
    return accepted;
}

void TBrkFm::ShowAction(const QString& action)
{
    m_action->setText(action.isEmpty() ? kHintLine : action);
}

// The editor covers the page that it was opened from; shrunk to its bars, it lets the user look at that page.
void TBrkFm::ShrinkPage(bool shrink)
{
    constexpr int kShrunkTop = 200;
    // Besides saving work, this protects the stored geometry: a second shrink would overwrite it
    // with that of the shrunk window.
    if (shrink == m_body->isHidden())
        return;
    // Taken before the body is hidden, while the window still has its full size.
    if (shrink)
        m_fullGeometry = geometry();
    m_body->setHidden(shrink);
    // Recomputes the layout at once; otherwise the size hint below could still include the hidden
    // body.
    layout()->activate();
    // A window at y = 100 shrinks to its bars at y = 300 with the same left edge and width.
    // Restoring brings back the stored place, even if the bars were moved in the meantime.
    setGeometry(shrink ? QRect(geometry().x(), geometry().y() + kShrunkTop, width(), sizeHint().height())
                       : m_fullGeometry);
}

void TBrkFm::OKBtnClick()
{
    // When the save does not go through, the page stays open and the graph is kept.
    if (m_editor.File.SaveOnExit())
        accept();
}

bool TBrkFm::event(QEvent* event)
{
    if (event->type() != QEvent::StatusTip)
        return QDialog::event(event);
    // Menu items send their hint as the mouse passes over them, and an empty one when it leaves,
    // which brings the standard hint line back.
    ShowAction(static_cast<QStatusTipEvent*>(event)->tip());
    return true;
}

// Esc leaves an edit box. One press too many must not throw the graph away.
void TBrkFm::keyPressEvent(QKeyEvent* event)
{
    // Reached when the widget with the focus has no use for the space bar itself.
    if (event->key() == Qt::Key_Space)
        m_sound->PlayOrPause();
    else if (event->key() != Qt::Key_Escape)
        QDialog::keyPressEvent(event);
}

} // namespace kv
