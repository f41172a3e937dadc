/*
 * Arranges the parameter panels in a scrolling grid and keeps the Parameters menu in step with
 * them. The constructor makes one panel and one menu item for each possible parameter; afterwards
 * the page's signals only relabel, show, hide and rearrange them. Loaded renews the descriptions
 * and then the layout, LaidOut renews the layout alone, and changes of value or focus go to a
 * single panel. Both lists are indexed by parameter number minus one.
 */
#include "processform/panels/ParamBox.h"

#include "platform/ui/Controls.h"
#include "platform/ui/Theme.h"
#include "processform/page/PageAccess.h"
#include "processform/panels/Captions.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QScrollBar>
#include <QTimer>

namespace kv {

namespace {

constexpr int kMostColumns = 3;
/// Against the player, whose stretch is 1.
constexpr int kFirstCallOnRoom = 100;

/// The densest page that gets each arrangement.
constexpr int kMostInOneColumn = 3;
// Applies to one and two columns alike: up to 3 parameters get one column with help, 4 to 6 two
// columns with help, and 7 to 10 two columns without it.
constexpr int kMostWithLongHelp = 6;
constexpr int kMostInTwoColumns = 10;

// Ten parameters share a modifier, and the last digit is the key: 1 gives Ctrl+1, 10 gives Ctrl+0,
// 11 gives Ctrl+Shift+1 and 30 gives Ctrl+Alt+0. The table covers 1 to 30, so a larger kMaxParams
// needs another modifier.
QString KeyOfParam(int param)
{
    constexpr const char* kModifiers[] = {"Ctrl+", "Ctrl+Shift+", "Ctrl+Alt+"};
    return kModifiers[(param - 1) / 10] + QString::number(param % 10);
}

/// By number, except that the parameter with which the mode begins comes first, where the user starts.
QList<int> ShownParams(const Page& page)
{
    const int first = page.Description().ParamOfItem(page.Description().Mode(page.Mode()).Items.value(0));
    QList<int> params;
    for (int param = 1; param <= kMaxParams; ++param) {
        // With parameters 1, 2 and 4 shown and 4 as the first of the mode, the list grows as 1,
        // then 1 2, then 4 1 2.
        if (page.Param(param).Shown)
            params.insert(param == first ? 0 : params.size(), param);
    }
    return params;
}

} // namespace

ParamBox::ParamBox(Page& page, PageFrame& frame)
    : m_page(page), m_grid(new QGridLayout), m_noParams(StyledLabel({}, Look::Card))
{
    setObjectName("ParamBox");
    setAccessibleName("Parameters");
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    // The width is whatever the column offers, while the height from sizeHint() is an upper limit.
    // That is why updateGeometry() must follow a change in the content's height.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Maximum);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // From the outside in: a widget that gets a new parent is styled anew, with all that it holds.
    frame.Add(PagePlace::Params, this, kFirstCallOnRoom);
    auto* content = new QWidget;
    setWidget(content);
    content->setStyleSheet(ParamPanelStyleSheet());
    content->setLayout(m_grid);
    m_grid->setContentsMargins({});
    m_grid->setSpacing(5);
    m_noParams->setParent(content);
    m_noParams->setAlignment(Qt::AlignCenter);
    m_noParams->setMargin(fontMetrics().height());
    for (int param = 1; param <= kMaxParams; ++param)
        m_panels << new ParamPanel(page, param, content);
    AddMenuItems(frame);

    connect(&page, &Page::Loaded, this, &ParamBox::ShowDescription);
    connect(&page, &Page::LaidOut, this, &ParamBox::LayOutPanels);
    connect(&page, &Page::CurrentParamChanged, this, &ParamBox::ShowCurrentParam);
    connect(&page, &Page::ParamChanged, this, [this](int param) { Panel(param).ShowState(); });
    connect(&page, &Page::FocusRequested, this, [this](int param, ParamFocus focus) { Panel(param).TakeFocus(focus); });
}

void ParamBox::AddMenuItems(const PageFrame& frame)
{
    for (int param = 1; param <= kMaxParams; ++param) {
        m_items << frame.Section(PageSection::Params)
                       .Item("MenuPara" + QString::number(param), {}, KeyOfParam(param),
                             [this, param] { m_page.SelectParam(param); });
    }
    const MenuBuilder commands = frame.Section(PageSection::ParamCommands);
    commands.Item("ScrollFocus1", "Param. &Slider", "Ctrl+Shift+S", [this] { FocusParamSlider(m_page); });
    commands.Item("EditFocus1", "Param. &Edit box", "Ctrl+Shift+E", [this] { FocusParamEdit(m_page); });
    commands.Item("YNCheck1", "&Y/N Check", "Ctrl+Shift+Y", [this] { ToggleParamOn(m_page); });
    commands.Item("TVCheck1", "&T-V Check", "Ctrl+Shift+T", [this] { ToggleDatafileMode(m_page); });
}

void ParamBox::ShowDescription()
{
    const int count = m_page.Description().ParamCount();
    for (int param = 1; param <= kMaxParams; ++param) {
        m_items[param - 1]->setVisible(param <= count);
        if (param > count)
            continue;
        Panel(param).ShowDescription();
        // The leading space gives one-digit numbers the same count of characters as 10 and above.
        m_items[param - 1]->setText((param < 10 ? " " : "") +
                                    NumberedCaption(param, m_page.Entry(param).Name.toUpper()));
    }
    LayOutPanels();
}

void ParamBox::LayOutPanels()
{
    // A panel that is hidden with the focus would pass it to the next one, and so select that.
    m_page.Quietly([&] {
        for (int param = 1; param <= kMaxParams; ++param) {
            // A disabled action does not answer its shortcut either, so this item cannot select a
            // parameter whose panel is hidden.
            m_items[param - 1]->setEnabled(m_page.Param(param).Shown);
            if (!m_page.Param(param).Shown)
                Panel(param).hide();
        }
    });
    // takeAt() hands over the layout item, which must be deleted here. The panel inside it is not
    // deleted and is added again below.
    while (QLayoutItem* item = m_grid->takeAt(0))
        delete item;

    const QList<int> shown = ShownParams(m_page);
    const int count = int(shown.size());
    const int columns = count <= kMostInOneColumn ? 1 : count <= kMostInTwoColumns ? 2 : kMostColumns;
    // Columns that are no longer used must go back to 0, or a page with one column would still
    // leave room for those of the page before.
    for (int column = 0; column < kMostColumns; ++column)
        m_grid->setColumnStretch(column, column < columns ? 1 : 0);
    QWidget* previous = nullptr;
    for (int index = 0; index < count; ++index) {
        ParamPanel& panel = Panel(shown[index]);
        panel.SetRoomy(count <= kMostWithLongHelp);
        // Fills row by row: with two columns, index 4 lands in row 2, column 0. The tab order is
        // chained in the same sequence, each panel continuing from the last control of the one
        // before.
        m_grid->addWidget(&panel, index / columns, index % columns);
        panel.show();
        previous = panel.FollowInTabOrder(previous);
    }
    if (count == 0)
        m_grid->addWidget(m_noParams, 0, 0);
    m_noParams->setText(m_page.Mode() != 0                     ? "This mode has no parameters."
                        : m_page.Description().ModeCount() > 0 ? "Choose a mode."
                                                               : "This process has no description.");
    m_noParams->setVisible(count == 0);
    verticalScrollBar()->setValue(0);
    updateGeometry();
}

void ParamBox::ShowCurrentParam()
{
    // The highlighted border moves from one panel to another, and each panel reads the current
    // parameter as it paints, so the whole content is repainted.
    widget()->update();
    if (m_page.Param(m_page.CurrentParam()).Shown && isVisible())
        ensureWidgetVisible(&Panel(m_page.CurrentParam()), 0, 0);
}

// The box is never taller than its panels, which leaves the rest of the column to the player.
QSize ParamBox::sizeHint() const
{
    // Long help wraps, so the height needed can depend on the width the box has now.
    return {width(), m_grid->hasHeightForWidth() ? m_grid->heightForWidth(width()) : m_grid->sizeHint().height()};
}

bool ParamBox::eventFilter(QObject* watched, QEvent* event)
{
    // QScrollArea installs itself as an event filter on its widget, which brings the content's
    // events here. The size hint is renewed by a zero timer, after the current event has been
    // dealt with, and the timer is dropped if the box is destroyed first.
    if (watched == widget() && (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Resize))
        QTimer::singleShot(0, this, &QWidget::updateGeometry);
    return QScrollArea::eventFilter(watched, event);
}

} // namespace kv
