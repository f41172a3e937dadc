/*
 * Builds the groups of controls below the graph and keeps them in step with it in both directions.
 * Input goes to the graph, the editor or the column exchange, and their signals and watched values
 * bring the outcome back to the controls. Where showing a value would count as input, the
 * control's signals are blocked or a flag is raised. The range boxes get no text on construction;
 * the first ScaleChanged fills them.
 */
#include "editors/breakpoint/window/GraphCards.h"

#include "editors/breakpoint/model/AdjustSteps.h"
#include "platform/files/Paths.h"
#include "platform/text/Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Theme.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QSlider>
#include <QSpinBox>

namespace kv {
namespace {

// Ties an input box to the GraphScale member it edits. The member pointer lets one row serve both
// for showing the value and for reading it back.
struct RangeBox {
    double GraphScale::*Value;
    const char* Name;
    const char* Hint;
    int Row, Column;
};

// Row i belongs to m_boxes[i], so a new range also needs a larger array in RangeCard.
constexpr RangeBox kRangeBoxes[] = {
    {&GraphScale::XLow, "XLowEd", "Min. val on X-axis", 1, 1},
    {&GraphScale::XHigh, "XHighEd", "Max val on X-axis", 1, 3},
    {&GraphScale::YLow, "YLowEd", "Min val on Y-axis", 2, 1},
    {&GraphScale::YMid, "YMidEd", "MId value on Y-axis", 2, 2},
    {&GraphScale::YHigh, "YHighEd", "Max val on Y-axis", 2, 3},
};

// Step counts slider positions, not units of the axis; AdjustSteps turns a position into a value.
struct StepKey {
    const char* Caption;
    const char* Key;
    int Step;
};

// The menu handlers keep references to these rows, so the table has to outlive the cards.
constexpr StepKey kStepKeys[] = {
    {"&Tiny change +/- (set)", "F9", 1},
    {"&Small change +/- (set)", "F10", 10},
    {"&Medium change +/- (set)", "F11", 100},
    {"&Large change +/- (set)", "F12", 1000},
};

QSpinBox* DigitBox(const QString& name, const QString& hint, int lowest, int highest)
{
    auto* box = new QSpinBox;
    Describe(box, name, hint);
    box->setRange(lowest, highest);
    // valueChanged then waits until the entry is finished, so half-typed numbers do not reach the
    // graph.
    box->setKeyboardTracking(false);
    box->setMinimumWidth(3 * box->fontMetrics().height());
    return box;
}

} // namespace

GraphCard::GraphCard(const QString& title) : m_cells(new QGridLayout)
{
    setAccessibleName(title);
    SetLook(this, Look::Card);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(10, 6, 10, 8);
    column->setSpacing(4);
    column->addWidget(StyledLabel(title, Look::Heading), 0, Qt::AlignTop);
    // Adding the grid here gives it an owner, as it was created without a parent.
    column->addLayout(m_cells, 1);
    m_cells->setSpacing(5);
    // Row 0 alone stretches, so spare height goes there and the rows below stay together.
    m_cells->setRowStretch(0, 1);
}

void GraphCard::AddCaption(const QString& text, int row, int column)
{
    m_cells->addWidget(StyledLabel(text, Look::Muted), row, column);
}

RangeCard::RangeCard(GraphEditor& editor) : GraphCard("GRAPH PARAMETERS"), m_editor(editor)
{
    AddCaption("Min", 0, 1);
    AddCaption("Mid", 0, 2);
    AddCaption("Max", 0, 3);
    AddCaption("X", 1, 0);
    AddCaption("Y", 2, 0);
    for (std::size_t i = 0; i < m_boxes.size(); ++i) {
        const RangeBox& range = kRangeBoxes[i];
        QLineEdit* box = m_boxes[i] = new QLineEdit;
        Describe(box, range.Name, range.Hint);
        box->setFixedWidth(fontMetrics().horizontalAdvance("-00000.000"));
        m_cells->addWidget(box, range.Row, range.Column);
        connect(box, &QLineEdit::returnPressed, this, &RangeCard::ScaleBtnClick);
        // Each ScaleChanged replaces the text, including an entry not yet confirmed. Setting text
        // does not emit returnPressed, so this cannot start another range change.
        connect(&editor.Graph, &Graph::ScaleChanged, box,
                [box, &range, &editor] { box->setText(PlainNumber(editor.Graph.Scale().*range.Value)); });
    }
    m_cells->addWidget(BoundCheckBox("SignChk", "+/- Y:", editor.File.Signed, "Check for negative Y "), 1, 4);
    m_cells->addWidget(TextButton(
                           "ScaleBtn", "OK", [this] { ScaleBtnClick(); }, "Click to complete parameter changes"),
                       2, 4);
}

void RangeCard::ScaleBtnClick()
{
    // Starting from the present scale carries along the members that have no box, such as the
    // decimals.
    GraphScale proposed = m_editor.Graph.Scale();
    for (std::size_t i = 0; i < m_boxes.size(); ++i) {
        const std::optional<double> value = ToReal(m_boxes[i]->text());
        // One unreadable entry stops the whole change. Nothing reaches the editor before all the
        // boxes have been read, so the ranges are never half applied.
        if (!value) {
            m_boxes[i]->setFocus();
            return m_boxes[i]->selectAll();
        }
        // The box may show fewer digits than the scale holds, so the entry is compared with the
        // shown form. If a third is shown as 0.333, an untouched box keeps the exact value instead
        // of cutting it to 0.333.
        if (*value != PlainNumber(proposed.*kRangeBoxes[i].Value).toDouble())
            proposed.*kRangeBoxes[i].Value = *value;
    }
    m_editor.ChangeRanges(proposed);
}

RoundCard::RoundCard(Graph& graph) : GraphCard("ROUND")
{
    QSpinBox* x = DigitBox("XDecEd", "Decimal places of X", 0, kMaxGraphDecimals);
    QSpinBox* y = DigitBox("YDecEd", "Decimal places of Y", 0, kMaxGraphDecimals);
    AddCaption("Places", 0, 1);
    AddCaption("X to:", 1, 0);
    AddCaption("Y to:", 2, 0);
    m_cells->addWidget(x, 1, 1);
    m_cells->addWidget(y, 2, 1);
    // Either box sends both values, because SetDecimals takes them as a pair.
    for (QSpinBox* box : {x, y})
        connect(box, &QSpinBox::valueChanged, this, [x, y, &graph] { graph.SetDecimals(x->value(), y->value()); });
    connect(&graph, &Graph::ScaleChanged, this, [x, y, &graph] {
        // Both are blocked before either is set. Going from 2 and 2 places to 3 and 4, the X box
        // would otherwise send 3 and 2 and put the old Y places back into the graph.
        const QSignalBlocker quietX(x);
        const QSignalBlocker quietY(y);
        x->setValue(graph.Scale().XDecimals);
        y->setValue(graph.Scale().YDecimals);
    });
}

// The selected slider is initialised from m_y, so its declaration has to stay after that of m_y in
// the class.
AdjustCard::AdjustCard(Graph& graph, const MenuBuilder& menu)
    : GraphCard("ADJUST VALUES"), m_graph(graph), m_x(new QSlider(Qt::Horizontal)), m_y(new QSlider(Qt::Horizontal))
{
    Describe(m_x, "Scr1", "Adjust X of the current point");
    Describe(m_y, "Scr2", "Adjust Y of the current point");
    m_cells->addWidget(BoundCheckBox("AllYChk", "All Y", graph.AllY, "Change all Y values together"), 0, 1);
    AddCaption("X", 1, 0);
    AddCaption("Y", 2, 0);
    m_cells->addWidget(m_x, 1, 1);
    m_cells->addWidget(m_y, 2, 1);

    connect(m_x, &QSlider::valueChanged, this, [this](int position) {
        // If the edit signals Changed, PointToSliders runs inside this call and has to leave the
        // sliders alone. The rollback restores the flag on every way out.
        const QScopedValueRollback adjusting(m_adjusting, true);
        // The steps are built anew for each move, since the scale may have changed since the last
        // one.
        m_graph.ApplyXEdit(AdjustSteps::ForX(m_graph.Scale()).ValueAt(position));
    });
    connect(m_y, &QSlider::valueChanged, this, [this](int position) {
        const QScopedValueRollback adjusting(m_adjusting, true);
        m_graph.ApplyYEdit(AdjustSteps::ForY(m_graph.Scale()).ValueAt(position));
    });
    // The X slider runs on where the point is stopped by a neighbour.
    connect(m_x, &QSlider::sliderReleased, this, &AdjustCard::PointToSliders);
    // This also brings the sliders along when the graph changes by other means than these two.
    connect(&graph, &Graph::Changed, this, &AdjustCard::PointToSliders);
    AddMenuItems(menu);
}

void AdjustCard::AddMenuItems(const MenuBuilder& menu)
{
    const auto select = [this](QSlider* slider) {
        m_selected = slider;
        slider->setFocus();
    };
    // Keys take the same path as the mouse, since setValue emits valueChanged. At position 240
    // with step 100, raising gives 340, or the slider's maximum if that is lower.
    const auto move = [this](int direction) {
        if (m_selected->isEnabled())
            m_selected->setValue(m_selected->value() + direction * m_step);
    };
    menu.Item("PointToFaders1", "&Point to Faders", {}, [this] { PointToSliders(); })
        ->setStatusTip("Set faders to current point");
    menu.Tick("AllY1", "&All Y Values Checkbox (toggle)", "Ctrl+Shift+A", m_graph.AllY);
    menu.Separator();
    menu.Item("SelectXSlider1", "Select &X Slider", "Ctrl+Shift+X", [=, this] { select(m_x); });
    menu.Item("SelectYSlider1", "Select &Y Slider", "Ctrl+Shift+Y", [=, this] { select(m_y); });
    menu.Item("LowerSlider1", "Lower Slider: hold key", "F7", [move] { move(-1); });
    menu.Item("RaiseSlider1", "Raise Slider: hold key", "F8", [move] { move(1); });
    menu.Separator();
    // The group keeps a single step ticked. At the start that is the one with 10, which equals the
    // initial m_step.
    auto* steps = new QActionGroup(this);
    for (const StepKey& key : kStepKeys) {
        QAction* item =
            menu.Item("Step" + QString::number(key.Step), key.Caption, key.Key, [this, &key] { m_step = key.Step; });
        item->setCheckable(true);
        item->setChecked(key.Step == m_step);
        steps->addAction(item);
    }
}

void AdjustCard::PointToSliders()
{
    if (m_adjusting)
        return;
    const auto show = [](QSlider* slider, const AdjustSteps& steps, double value, bool movable) {
        // Blocked before setRange, which can itself move the value into the new range. Merely
        // showing a point would otherwise edit it.
        const QSignalBlocker notByTheUser(slider);
        slider->setRange(steps.Min(), steps.Max());
        slider->setValue(steps.PositionOf(value));
        // A range without extent leaves nothing to move, so the slider is switched off.
        slider->setEnabled(movable && steps.Min() < steps.Max());
    };
    // X can be moved only for an inner point, while Y can be moved for the end points too.
    show(m_x, AdjustSteps::ForX(m_graph.Scale()), m_graph.CurrentPoint().X(), m_graph.CurrentIsInner());
    show(m_y, AdjustSteps::ForY(m_graph.Scale()), m_graph.CurrentPoint().Y(), true);
}

ExchangeCard::ExchangeCard(ColumnExchange& exchange) : GraphCard("DATA EDITOR")
{
    QSpinBox* column = DigitBox("ColumnEd", "Column: 1 is X, 2 is Y", 1, 2);
    // Box and ColumnNo set each other. The circle ends because a spin box does not signal when it
    // is given the value it already has.
    exchange.ColumnNo.Watch(column, [column](int number) { column->setValue(number); });
    connect(column, &QSpinBox::valueChanged, this, [&exchange](int number) { exchange.ColumnNo = number; });

    auto* returned = new ElidedLabel({}, Qt::ElideMiddle);
    returned->setObjectName("ReturnLbl");
    // The label's width is ignored by the layout, so a long file name is shortened instead of
    // widening the card.
    returned->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    QPushButton* returnBoth = TextButton(
        "ReturnXYBtn", "X and Y", [&exchange] { exchange.ReturnBothColumns(); }, "Open the returned file");
    QPushButton* returnOne = TextButton(
        "ToColumnBtn", "To Column", [&exchange] { exchange.MergeColumn(); }, "Return data to column #");
    // Neither return button works without a returned file. The label shows only the name; the
    // tooltip has the full path.
    exchange.ReturnFile.Watch(this, [=](const QString& file) {
        returned->setText(FileNameOnly(file));
        returned->setToolTip(file);
        returnBoth->setEnabled(!file.isEmpty());
        returnOne->setEnabled(!file.isEmpty());
    });

    m_cells->addWidget(returned, 0, 0, 1, 3);
    AddCaption("Column", 0, 3);
    AddCaption("SEND", 1, 0);
    AddCaption("RETURN", 2, 0);
    m_cells->addWidget(
        TextButton(
            "SendXYBtn", "X and Y", [&exchange] { exchange.SendToDataEditor(Columns::Both); }, "Process both columns"),
        1, 1);
    // The column is asked for at the click, so it is the one chosen then and not the one at
    // construction.
    m_cells->addWidget(TextButton(
                           "SendColumnBtn", "1 Column", [&exchange] { exchange.SendToDataEditor(exchange.Column()); },
                           "Process column no."),
                       1, 2);
    m_cells->addWidget(column, 1, 3);
    m_cells->addWidget(returnBoth, 2, 1);
    m_cells->addWidget(returnOne, 2, 2);
}

} // namespace kv
