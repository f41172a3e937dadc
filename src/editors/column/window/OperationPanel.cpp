/*
 * Lets the user pick an operation of the current group and set its parameters. The editor holds
 * the choice: a click calls SelectOperation, and the change of Operation leads to ShowOperation,
 * which ticks the matching button and sets up both parameter panels. Inside a panel, slider and
 * edit drive each other, with the signals of the receiving side blocked. Values collects the
 * entries for a run, and hints and descriptions share one status text.
 */
#include "editors/column/window/OperationPanel.h"

#include "platform/ui/Controls.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>

namespace kv {

// The edit gets 0 before its signal is connected, so building the panel neither ticks the switch
// nor writes a hint.
ColParamPanel::ColParamPanel(int number, Watched<QString>& status, const std::function<void()>& switchedOff)
    : m_status(status), m_switch(new QCheckBox("Y/N")), m_edit(new QLineEdit("0")),
      m_unit(StyledLabel({}, Look::Muted)), m_slider(new QSlider(Qt::Horizontal)), m_low(StyledLabel({}, Look::Muted)),
      m_high(StyledLabel({}, Look::Muted))
{
    const QString suffix = QString::number(number);
    setObjectName("PPanel" + suffix);
    Describe(m_switch, "YNChk" + suffix, "Use this parameter");
    Describe(m_edit, "ScrEd" + suffix, "Value");
    Describe(m_slider, "Scr" + suffix, "Value fader");
    // The panel learns of the edit's focus changes through eventFilter.
    m_edit->installEventFilter(this);

    auto* layout = new QGridLayout(this);
    auto* value = new QHBoxLayout;
    value->addWidget(m_edit, 1);
    value->addWidget(m_unit);
    value->addWidget(m_switch);
    layout->addLayout(value, 0, 0, 1, 3);
    layout->addWidget(m_low, 1, 0);
    layout->addWidget(m_slider, 1, 1);
    layout->addWidget(m_high, 1, 2);

    connect(m_slider, &QSlider::valueChanged, this, &ColParamPanel::SliderMoved);
    connect(m_edit, &QLineEdit::textChanged, this, &ColParamPanel::TextChanged);
    connect(m_switch, &QCheckBox::toggled, this, [this, switchedOff](bool on) { on ? ShowHint() : switchedOff(); });
}

// m_param is replaced first, because the slots that run further down read it.
void ColParamPanel::SetupParam(const std::optional<ColParamDesc>& param, const QString& start)
{
    m_param = param;
    setVisible(param.has_value());
    if (!param)
        return;
    const QString title = QString(param->Label).toUpper();
    setTitle(param->Required ? title : '[' + title + ']');
    m_edit->setAccessibleName(title);
    m_unit->setText(param->Unit);
    m_low->setText(param->Low);
    m_high->setText(param->High);
    {
        // A new range can push the slider to another value, and SliderMoved would then write that
        // into the edit.
        const QSignalBlocker quiet(m_slider);
        m_slider->setRange(param->ScrollMin, param->ScrollMax);
        // A twentieth of the range, plus one so that a narrow range still moves: 0 to 10 gives 1,
        // and 0 to 1000 gives 51.
        m_slider->setPageStep((param->ScrollMax - param->ScrollMin) / 20 + 1);
        m_slider->setEnabled(param->Scale != SliderScale::Text);
    }
    m_edit->setText(start.isEmpty() ? QString(param->Default) : start);
    // Called directly as well, because setText emits nothing when the text is unchanged, and the
    // slider still has to find its place in the new range.
    TextChanged();
    m_switch->setVisible(!param->Required);
    // Takes back the tick that TextChanged has just set, so an optional parameter starts switched
    // off. This also calls switchedOff, which puts the operation's description back in the status.
    m_switch->setChecked(false);
}

// Gives nothing when there is no parameter or an optional one is unticked. A required one counts
// whatever its hidden switch says.
std::optional<QString> ColParamPanel::Value() const
{
    return m_param && (m_param->Required || m_switch->isChecked()) ? std::optional(m_edit->text()) : std::nullopt;
}

bool ColParamPanel::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::FocusIn)
        ShowHint();
    if (event->type() == QEvent::FocusOut && m_edit->text().isEmpty())
        m_edit->setText("0");
    // The event is only observed; returning true would keep the edit from handling its own focus.
    return false;
}

void ColParamPanel::mousePressEvent(QMouseEvent*)
{
    ShowHint();
}

void ColParamPanel::SliderMoved(int position)
{
    ShowHint();
    if (const std::optional<QString> value = ValueAtPosition(*m_param, position)) {
        // Otherwise TextChanged would turn the text back into a position and could shift the
        // slider under the user's hand. As it does not run, the switch is ticked here.
        const QSignalBlocker quiet(m_edit);
        m_edit->setText(*value);
        m_switch->setChecked(true);
    }
}

void ColParamPanel::TextChanged()
{
    if (!m_param)
        return;
    m_switch->setChecked(true);
    if (m_edit->text().contains(',')) {
        const int cursor = m_edit->cursorPosition();
        // Turns 0,5 into 0.5. setText runs this method again, now without a comma, and moves the
        // cursor to the end, so the cursor is put back; the length is the same and the old
        // position still fits.
        m_edit->setText(m_edit->text().replace(',', '.'));
        m_edit->setCursorPosition(cursor);
    }
    // Text that has no position leaves the slider where it is. The blocker keeps SliderMoved from
    // replacing what the user typed.
    if (const std::optional<int> position = PositionOfValue(*m_param, m_edit->text())) {
        const QSignalBlocker quiet(m_slider);
        m_slider->setValue(*position);
    }
}

void ColParamPanel::ShowHint()
{
    if (m_param)
        m_status = m_param->Hint;
}

OperationPanel::OperationPanel(DataEditor& editor, Watched<QString>& status)
    : m_editor(editor), m_status(status), m_param(new ColParamPanel(1, status, [this] { ShowDescription(); })),
      m_threshold(new ColParamPanel(2, status, [this] { ShowDescription(); })), m_thresholdChoice(new QWidget),
      m_below(new QRadioButton("< Lesser than threshold"))
{
    auto* operations = new QGroupBox("OPERATION:");
    operations->setObjectName("GroupBox1");
    auto* list = new QVBoxLayout(operations);
    list->setSpacing(2);
    int number = 0;
    // The buttons are made once, as many as a group can have; SetGroup later relabels and hides
    // them.
    for (QRadioButton*& button : m_buttons) {
        button = new QRadioButton;
        button->setObjectName("RadioButton" + QString::number(++number));
        // The editor's operation is what keeps them exclusive, and there may be none.
        button->setAutoExclusive(false);
        connect(button, &QRadioButton::clicked, this, [this, button, number] {
            // Without auto-exclusion, a click on the ticked button would untick it although its
            // operation is still the chosen one.
            button->setChecked(true);
            m_editor.SelectOperation(number);
            ShowDescription();
        });
        list->addWidget(button);
    }

    // Needs no member: the two buttons exclude each other within m_thresholdChoice, so m_below
    // alone tells which is chosen.
    auto* above = new QRadioButton("> Greater than threshold");
    above->setObjectName("ThreshRBtn1");
    above->setChecked(true);
    m_below->setObjectName("ThreshRBtn2");
    auto* choice = new QVBoxLayout(m_thresholdChoice);
    choice->setContentsMargins(8, 0, 0, 0);
    choice->setSpacing(2);
    choice->addWidget(above);
    choice->addWidget(m_below);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    for (QWidget* part : std::initializer_list<QWidget*>{operations, m_param, m_threshold, m_thresholdChoice})
        layout->addWidget(part);
    layout->addStretch();
    setMinimumWidth(fontMetrics().horizontalAdvance('0') * 34);

    editor.Group.Watch(this, [this](int) { SetGroup(); });
    editor.Operation.Watch(this, [this](int) { ShowOperation(); });
}

// The threshold side is passed even when its buttons are hidden, and it keeps its setting from one
// operation to the next.
ColumnValues OperationPanel::Values() const
{
    return {m_param->Value(), m_threshold->Value(), m_below->isChecked()};
}

void OperationPanel::ShowDescription()
{
    const ColumnOperation* operation = m_editor.CurrentOperation();
    m_status = operation ? operation->Description : "Process Data in Single-column File";
}

void OperationPanel::SetGroup()
{
    const ColumnGroup* group = m_editor.CurrentGroup();
    int number = 0;
    for (QRadioButton* button : m_buttons) {
        ++number;
        const ColumnOperation* operation = group ? group->Operation(number) : nullptr;
        button->setVisible(operation != nullptr);
        // U+2007 is a blank as wide as a digit, so 3 lines up with 12.
        if (operation)
            button->setText(QString("%1  %2").arg(number, 2, 10, QChar(u'\u2007')).arg(operation->Button));
    }
}

void OperationPanel::ShowOperation()
{
    int number = 0;
    // setChecked does not emit clicked, so this does not select the operation again. A number that
    // matches no button leaves them all unticked.
    for (QRadioButton* button : m_buttons)
        button->setChecked(++number == m_editor.Operation());
    const ColumnOperation* operation = m_editor.CurrentOperation();
    m_param->SetupParam(operation ? operation->Param : std::nullopt,
                        operation ? StartingValue(*operation, m_editor.Files.Lines()) : QString());
    m_threshold->SetupParam(operation ? operation->Threshold : std::nullopt);
    m_thresholdChoice->setVisible(operation && operation->Threshold);
    // An operation without parameters sets off no switch, so the description has to be written
    // here too.
    ShowDescription();
}

} // namespace kv
