/*
 * Shows one parameter and turns what the user does with its controls into calls on the page. Input
 * runs from a control's signal to a page setter, and ShowState() brings the page's state back into
 * the controls. Signals are blocked while that happens, or the display would return to the page as
 * fresh input. Focus works in a similar way: gaining it selects the parameter, except while
 * m_takingFocus marks a focus change that the panel makes itself. ParamBox calls ShowDescription()
 * when a process is loaded and ShowState() when the parameter changes.
 */
#include "processform/panels/ParamPanel.h"

#include "platform/ui/Controls.h"
#include "platform/ui/Theme.h"
#include "processform/frame/PageFrame.h"
#include "processform/page/DatafileNames.h"
#include "processform/page/PageAccess.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QScopedValueRollback>
#include <QSlider>
#include <QStyleOptionSlider>

#include <algorithm>
#include <map>

namespace kv {

namespace {

const QColor kInUse(193, 193, 193);
// The same grey that ParamPanelStyleSheet() gives to unused values.
const QColor kSwitchedOff(155, 155, 155);

// A slider that leaves its larger steps and its reset keys to PressSliderKey(), and so to the
// page, instead of moving by its own step sizes.
class ParamSlider : public QSlider {
public:
    ParamSlider(Page& page, int param) : QSlider(Qt::Horizontal), m_page(page), m_param(param)
    {
        // StrongFocus accepts Tab and clicks but not the wheel. With WheelFocus, scrolling would
        // itself give the slider the focus and defeat the test in wheelEvent().
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        static const std::map<int, SliderKey> kKeys{
            {Qt::Key_PageUp, SliderKey::TenthUp}, {Qt::Key_PageDown, SliderKey::TenthDown},
            {Qt::Key_Up, SliderKey::HundredthUp}, {Qt::Key_Down, SliderKey::HundredthDown},
            {Qt::Key_Insert, SliderKey::Neutral}, {Qt::Key_Delete, SliderKey::Default}};
        // Keys outside the table, such as Left, Right, Home and End, keep the behaviour of
        // QSlider.
        if (const auto key = kKeys.find(event->key()); key != kKeys.end())
            PressSliderKey(m_page, m_param, key->second);
        else
            QSlider::keyPressEvent(event);
    }

    /// Scrolling through a long page must not change the values that pass under the mouse.
    void wheelEvent(QWheelEvent* event) override
    {
        // An ignored wheel event travels on to the parent widgets, so the scroll area moves
        // instead.
        if (hasFocus())
            QSlider::wheelEvent(event);
        else
            event->ignore();
    }

    /// A click beside the handle brings it there, ready to be dragged.
    void mousePressEvent(QMouseEvent* event) override
    {
        QStyleOptionSlider option;
        initStyleOption(&option);
        const QRect handle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
        const int x = int(event->position().x());
        // Half the handle's width is taken off to centre it on the mouse, and its travel is the
        // slider's width less its own. With a width of 210, a handle of 10 and a range of 0 to
        // 100, a click at 105 gives position 100 of 200, so value 50. The base class then finds
        // the handle under the mouse and begins a drag.
        if (event->button() == Qt::LeftButton && (x < handle.left() || x > handle.right()))
            setValue(QStyle::sliderValueFromPosition(minimum(), maximum(), x - handle.width() / 2,
                                                     width() - handle.width()));
        QSlider::mousePressEvent(event);
    }

private:
    Page& m_page;
    int m_param;
};

/// Leaves the cursor where the user is typing.
void ShowText(QLineEdit* edit, const QString& text)
{
    // setText() moves the cursor to the end even when nothing changes, so equal text is left
    // alone.
    if (edit->text() == text)
        return;
    const int cursor = edit->cursorPosition();
    const bool sameLength = edit->text().size() == text.size();
    // Without this, textChanged would hand the displayed text to the page as if it had been typed.
    const QSignalBlocker quiet(edit);
    edit->setText(text);
    // The old position is restored only for text of the same length; otherwise the cursor stays at
    // the end, where setText() put it.
    if (sameLength && edit->hasFocus())
        edit->setCursorPosition(cursor);
}

// Sets the "data" property by which the rules of ParamPanelStyleSheet() pick their colours. Qt
// does not reapply a style sheet when a property changes, so an edit that has already been styled
// is polished again; one not yet styled picks the property up when it is first polished.
void SetData(QLineEdit* edit, const char* kind)
{
    if (edit->property("data") == kind)
        return;
    edit->setProperty("data", kind);
    if (edit->testAttribute(Qt::WA_WState_Polished))
        edit->style()->polish(edit);
}

} // namespace

// The data values in the selectors must match the strings passed to SetData() letter for letter;
// an edit with any other value matches none of these rules.
QString ParamPanelStyleSheet()
{
    return R"(
QLineEdit[data="value"] { color: lime; background: black; }
QLineEdit[data="unused"] { color: rgb(155, 155, 155); background: black; }
QLineEdit[data="breakpoints"] { color: yellow; background: black; }
QLineEdit[data="tuning"] { color: red; background: black; }
QLineEdit[data="text"] { color: yellow; background: rgb(128, 64, 0); }
QToolButton { padding: 0; }
)";
}

// m_tabOrder copies the control pointers while the members are being initialised. This works
// because it is declared after them: members are initialised in the order of declaration, not in
// that of this list.
ParamPanel::ParamPanel(Page& page, int param, QWidget* parent)
    : QWidget(parent), m_page(page), m_param(param), m_name(new ElidedLabel), m_description(new ElidedLabel),
      m_low(StyledLabel({}, Look::Muted)), m_high(StyledLabel({}, Look::Muted)),
      m_longHelp(StyledLabel({}, Look::Muted)), m_value(new QLineEdit), m_datafile(new PathEdit),
      m_slider(new ParamSlider(page, param)), m_on(new QCheckBox("Y/N")),
      m_takesFile(new QCheckBox), m_tabOrder{m_value, m_datafile, m_slider, m_on, m_takesFile}
{
    const std::pair<QWidget*, const char*> names[] = {
        {this, "PPanel"},   {m_name, "PLbl"},     {m_description, "DLbl"}, {m_low, "LoLbl"}, {m_high, "HiLbl"},
        {m_value, "ScrEd"}, {m_datafile, "TVEd"}, {m_slider, "Scr"},       {m_on, "YNChk"},  {m_takesFile, "TVChk"}};
    // The parameter number completes the name, so the value edit of parameter 3 is "ScrEd3".
    for (const auto& [control, name] : names)
        control->setObjectName(name + QString::number(param));
    LayOut();
    Connect();
}

void ParamPanel::LayOut()
{
    QFont bold = font();
    bold.setWeight(QFont::DemiBold);
    m_name->setFont(bold);
    QFont small = font();
    small.setPointSizeF(small.pointSizeF() * 0.9);
    for (QWidget* control : std::initializer_list<QWidget*>{m_description, m_low, m_high, m_on, m_takesFile})
        control->setFont(small);
    m_description->setAlignment(Qt::AlignCenter);
    m_longHelp->setWordWrap(true);
    // Wide enough for a sign, five digits and three decimals in the panel's font.
    m_value->setFixedWidth(fontMetrics().horizontalAdvance("-00000.000"));
    m_value->setAlignment(Qt::AlignRight);
    SetData(m_value, "value");

    // Adopted in the order of the Tab key, which is not that of the rows.
    for (QWidget* control : m_tabOrder)
        control->setParent(this);

    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(10, 4, 6, 4);
    rows->setSpacing(1);
    // Returns the row so that the top one can be kept for AddButton(), which adds to it later.
    const auto addRow = [rows](std::initializer_list<std::pair<QWidget*, int>> controls) {
        auto* row = new QHBoxLayout;
        row->setSpacing(5);
        rows->addLayout(row);
        for (const auto& [control, stretch] : controls)
            row->addWidget(control, stretch);
        return row;
    };
    m_topRow = addRow({{m_name, 1}, {m_on, 0}, {m_takesFile, 0}});
    // The same height with and without boxes and buttons, so that the sliders of a row line up.
    m_name->setFixedHeight(fontMetrics().height() + 2);
    // maximumHeight() is the height fixed just above, and is known before any layout has run, when
    // height() would not be reliable. AddButton() relies on it too.
    for (QCheckBox* box : {m_on, m_takesFile})
        box->setFixedHeight(m_name->maximumHeight());
    // The row holds both forms of input: ShowState() shows either the slider and the value or the
    // data file name.
    addRow({{m_slider, 1}, {m_value, 0}, {m_datafile, 1}});
    addRow({{m_low, 0}, {m_description, 1}, {m_high, 0}});
    rows->addWidget(m_longHelp);
    rows->addStretch();
}

void ParamPanel::Connect()
{
    // What the page stored is written back at once, so the edit shows whatever SetValue() made of
    // the input. ShowText() does nothing when the two agree and blocks signals when they differ,
    // so this cannot loop.
    connect(m_value, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_page.SetValue(m_param, text);
        ShowText(m_value, m_page.Param(m_param).Value);
    });
    connect(m_datafile, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_page.SetDatafile(m_param, text); });
    connect(m_slider, &QSlider::valueChanged, this, [this](int position) { m_page.MoveSlider(m_param, position); });
    connect(m_on, &QCheckBox::toggled, this, [this](bool on) { m_page.SetParamOn(m_param, on); });
    connect(m_takesFile, &QCheckBox::toggled, this, [this](bool on) { m_page.SetDatafileMode(m_param, on); });
    SelectOnFocus(m_value, ParamFocus::Edit);
    SelectOnFocus(m_datafile, ParamFocus::Edit);
    SelectOnFocus(m_slider, ParamFocus::Slider);
    OnEvent(m_value, QEvent::FocusOut, [this](auto&) { ValueEditLeft(); });
    OnEvent(m_datafile, QEvent::FocusOut, [this](auto&) { emit m_page.DatafileNameLeft(m_param); });
}

void ParamPanel::SelectOnFocus(QWidget* control, ParamFocus focus)
{
    OnEvent(control, QEvent::FocusIn, [this, focus](const QEvent& event) {
        // Selecting may open a box. The focus that comes back from it, or from a menu, must not select again.
        const Qt::FocusReason reason = static_cast<const QFocusEvent&>(event).reason();
        const bool returning =
            reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason;
        // An edit selects its parameter even when that is already the current one, while a slider
        // does so only on a change of parameter.
        if (!returning && !m_takingFocus && (focus == ParamFocus::Edit || m_page.CurrentParam() != m_param))
            m_page.SelectParam(m_param, focus);
    });
}

// A value left empty becomes "0", but only if the parameter is in use and takes its value from the
// edit. One that is not in use, or that reads a data file, may stay empty.
void ParamPanel::ValueEditLeft()
{
    const ParamState& state = m_page.Param(m_param);
    if (state.Value.isEmpty() && state.InUse() && !state.TakesFile)
        m_page.Quietly([this] { m_page.SetValue(m_param, "0"); });
}

// The button is a square as high as the name label, so the top row does not grow. It joins the end
// of m_tabOrder, but takes its place in the Tab sequence only at the next FollowInTabOrder().
void ParamPanel::AddButton(QAbstractButton* button)
{
    button->setFixedSize(m_name->maximumHeight(), m_name->maximumHeight());
    m_topRow->addWidget(button);
    m_tabOrder << button;
}

// Hidden controls are chained too, because ShowState() swaps slider, value and file name without
// building the order again. If no control accepts the focus, `previous` is returned unchanged and
// the chain continues past this panel.
QWidget* ParamPanel::FollowInTabOrder(QWidget* previous)
{
    for (QWidget* control : m_tabOrder) {
        if (control->focusPolicy() == Qt::NoFocus)
            continue;
        if (previous)
            setTabOrder(previous, control);
        previous = control;
    }
    return previous;
}

void ParamPanel::ShowDescription()
{
    const ParamEntry& entry = m_page.Entry(m_param);
    const QString name = entry.Name.toUpper();
    m_name->setText(m_page.ParamCaption(m_param));
    m_name->setToolTip(name);
    m_description->setText(entry.ShortHelp);
    m_description->setToolTip(entry.ShortHelp);
    m_longHelp->setText(entry.LongHelp);
    // Words and most tables have no range worth showing.
    const bool ranged = entry.Kind != ParamKind::Text && (entry.HasSlider() || entry.Low != entry.High);
    m_low->setText(ranged ? entry.Low : QString());
    m_high->setText(ranged ? entry.High : QString());
    m_on->setVisible(!entry.Required);
    m_takesFile->setVisible(entry.Switchable());
    m_takesFile->setText(entry.Kind == ParamKind::NumberOrBreakpoints ? "T-V" : "File");

    const std::pair<QWidget*, QString> roles[] = {{this, ""},
                                                  {m_value, " value"},
                                                  {m_datafile, " data file"},
                                                  {m_slider, " slider"},
                                                  {m_on, " on"},
                                                  {m_takesFile, " from a data file"}};
    for (const auto& [control, role] : roles) {
        control->setAccessibleName(name + role);
        control->setAccessibleDescription(entry.LongHelp);
    }

    // A new range can force the old position to move, and the signal for that would reach the page
    // as a move by the user. The range must be set before ShowState(), since setValue() clamps to
    // it.
    const QSignalBlocker quiet(m_slider);
    m_slider->setRange(entry.SliderMin, entry.SliderMax);
    ShowState();
}

void ParamPanel::ShowState()
{
    const ParamState& state = m_page.Param(m_param);
    const QSignalBlocker quiet[] = {QSignalBlocker(m_slider), QSignalBlocker(m_on), QSignalBlocker(m_takesFile)};
    // Hiding the control that has the focus passes the focus on, which would otherwise select a
    // parameter. The rollback restores the earlier value rather than false, so this also works
    // inside TakeFocus().
    const QScopedValueRollback hidingMovesFocus(m_takingFocus, true);
    ShowText(m_value, state.Value);
    ShowText(m_datafile, state.Datafile);
    m_slider->setValue(state.Position);
    m_on->setChecked(state.On);
    m_takesFile->setChecked(state.TakesFile);

    // Indexed by the result of StyleOfDatafile(), so the order here must follow the values of that
    // enumeration.
    constexpr const char* kFileLooks[] = {"breakpoints", "tuning", "text", "text"};
    SetData(m_value, state.On ? "value" : "unused");
    if (state.TakesFile)
        SetData(m_datafile, state.On ? kFileLooks[int(StyleOfDatafile(m_page, m_param))] : "unused");
    m_datafile->setVisible(state.TakesFile);
    m_value->setVisible(!state.TakesFile);
    m_slider->setVisible(!state.TakesFile);
    // paintEvent() draws the card according to the On state, which the child controls do not
    // repaint.
    update();
}

void ParamPanel::SetRoomy(bool roomy)
{
    m_longHelp->setVisible(roomy);
}

void ParamPanel::TakeFocus(ParamFocus focus)
{
    const QScopedValueRollback guard(m_takingFocus, true);
    // With a data file the slider and the value edit are hidden, so the file name gets the focus
    // whichever was asked for. The value edit is focused with the shortcut reason, for which
    // QLineEdit selects its whole text, so that typing replaces the old value.
    if (m_page.Param(m_param).TakesFile)
        m_datafile->setFocus();
    else if (focus == ParamFocus::Slider)
        m_slider->setFocus();
    else if (!m_value->hasFocus())
        m_value->setFocus(Qt::ShortcutFocusReason);
}

void ParamPanel::paintEvent(QPaintEvent*)
{
    const bool on = m_page.Param(m_param).On;
    QPainterPath card;
    // The half-pixel inset centres the one-pixel border on pixels, which keeps its straight edges
    // sharp.
    card.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(card, palette().brush(on ? QPalette::AlternateBase : QPalette::Window));
    painter.strokePath(card, palette().color(m_page.CurrentParam() == m_param ? QPalette::Highlight : QPalette::Mid));
    // The stripe lies in the left margin of 10 that LayOut() keeps free; it is solid for a
    // parameter that is on and dotted for one that is off.
    painter.setPen(QPen(on ? kInUse : kSwitchedOff, 2, on ? Qt::SolidLine : Qt::DotLine, Qt::FlatCap));
    painter.drawLine(4, 7, 4, height() - 7);
}

void ParamPanel::mousePressEvent(QMouseEvent*)
{
    m_page.SelectParam(m_param);
}

void ParamPanel::enterEvent(QEnterEvent*)
{
    // Set whether or not the panel is roomy, so the long help can still be read on dense pages,
    // where m_longHelp is hidden.
    m_page.Status.Help = m_page.Entry(m_param).LongHelp;
}

} // namespace kv
