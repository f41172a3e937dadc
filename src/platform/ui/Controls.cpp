/*
 * Builds small controls, ties them to Watched values and places windows on the screen. The factory
 * functions return widgets without a parent, so the caller has to give them an owner. A bound
 * control follows its value through Watch and writes back from its own signal; the circle ends
 * because neither side reports a change that is none. Event filters owned by the widget they serve
 * handle dropped files and background clicks. Two widget classes paint shortened text while text()
 * stays complete.
 */
#include "platform/ui/Controls.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>

#include <algorithm>

namespace kv {
namespace {

/// Room for the title bar, whose height is not known before a window is shown.
constexpr int kTitleBarHeight = 28;

// Describe makes the hint the accessible name, which suits a button with just an icon. With a
// caption, "&Play" is announced as "Play" and the hint moves to the description. text() returns a
// copy, so the shown caption keeps its "&".
void DescribeButton(QAbstractButton* button, const QString& name, const QString& hint)
{
    Describe(button, name, hint);
    if (!button->text().isEmpty()) {
        button->setAccessibleName(button->text().remove('&').trimmed());
        button->setAccessibleDescription(hint);
    }
}

// A template, as buttons and actions have the same check functions but no common base class that
// declares them. `value` is captured by reference and must outlive the control.
template <typename Tick>
void BindTick(Tick* tick, Watched<bool>& value)
{
    tick->setCheckable(true);
    // Sets the present state before toggled is connected, so this first setting writes nothing
    // back.
    value.Watch(tick, [tick](bool on) { tick->setChecked(on); });
    QObject::connect(tick, &Tick::toggled, tick, [&value](bool on) { value = on; });
}

/// Watches the whole application, so that a text box made after the window, which accepts drops of its own,
/// does not take a dropped file for its name.
class DropFilter : public QObject {
public:
    DropFilter(QWidget* window, std::function<void(const QString&)> onFile)
        : QObject(window), m_window(window), m_onFile(std::move(onFile))
    {
    }

    // True keeps the event from the widget it was meant for; false lets it take its usual way.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
            return false;
        const auto* target = qobject_cast<QWidget*>(watched);
        // Widgets in other windows, such as dialogs, handle their own drops.
        if (!target || target->window() != m_window)
            return false;
        // The enter and move events derive from QDropEvent, so the cast fits all three types.
        auto* drop = static_cast<QDropEvent*>(event);
        const QList<QUrl> urls = drop->mimeData()->urls();
        // The first address decides for the whole drop; dragged text has none and still reaches
        // the text boxes.
        if (urls.isEmpty() || !urls.first().isLocalFile())
            return false;
        // Says copy even when the source proposes a move, after which it might delete the file.
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        // After the drop has ended: a question asked inside it would hold up the program that it came from.
        if (event->type() == QEvent::Drop) {
            // The addresses are captured by value, since the event and its data are gone by then.
            // With `this` as context, the call is dropped if the window is destroyed first.
            QTimer::singleShot(0, this, [this, urls] {
                for (const QUrl& url : urls)
                    m_onFile(url.toLocalFile());
            });
        }
        return true;
    }

private:
    QWidget* m_window;
    std::function<void(const QString&)> m_onFile;
};

// Sees the presses that reach the panel itself; one that a child accepts, as a button does, does
// not get here. The event is passed on in any case, so the panel behaves as before.
class BackgroundClicks : public QObject {
public:
    BackgroundClicks(QWidget* panel, Handler onClick) : QObject(panel), m_onClick(std::move(onClick))
    {
        panel->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            m_onClick();
        return false;
    }

private:
    Handler m_onClick;
};

} // namespace

void Describe(QWidget* control, const QString& name, const QString& hint)
{
    control->setObjectName(name);
    control->setToolTip(hint);
    control->setAccessibleName(hint);
}

QPushButton* TextButton(const QString& name, const QString& caption, Handler onClick, const QString& hint)
{
    auto* button = new QPushButton(caption);
    // In a dialog, an auto-default button could be pressed by Enter in another field.
    button->setAutoDefault(false);
    DescribeButton(button, name, hint);
    if (onClick)
        QObject::connect(button, &QPushButton::clicked, button, std::move(onClick));
    return button;
}

QToolButton* IconButton(const QString& name, const Glyph& glyph, const QString& hint, Handler onClick)
{
    auto* button = new QToolButton;
    button->setIcon(DrawnIcon(glyph));
    // Follows the font: a text height of 16 gives an icon of 18 by 18.
    button->setIconSize(QSize(1, 1) * (button->fontMetrics().height() + 2));
    DescribeButton(button, name, hint);
    if (onClick)
        QObject::connect(button, &QToolButton::clicked, button, std::move(onClick));
    return button;
}

QCheckBox* BoundCheckBox(const QString& name, const QString& caption, Watched<bool>& value, const QString& hint)
{
    auto* box = new QCheckBox(caption);
    DescribeButton(box, name, hint);
    Bind(box, value);
    return box;
}

QLabel* StyledLabel(const QString& text, Look look)
{
    auto* label = new QLabel(text);
    // Text that looks like markup is shown as it stands.
    label->setTextFormat(Qt::PlainText);
    SetLook(label, look);
    return label;
}

void Bind(QAbstractButton* button, Watched<bool>& value)
{
    BindTick(button, value);
}

void Bind(QAction* action, Watched<bool>& value)
{
    BindTick(action, value);
}

QLineEdit* BoundEdit(const QString& name, const QString& hint, Watched<QString>& value)
{
    auto* edit = new QLineEdit;
    Describe(edit, name, hint);
    // Typing changes the value, which calls this handler back at once. Without the comparison,
    // setText would then put the cursor at the end after a key typed in the middle. `value` must
    // outlive the edit.
    value.Watch(edit, [edit](const QString& text) {
        if (edit->text() != text)
            edit->setText(text);
    });
    QObject::connect(edit, &QLineEdit::textChanged, edit, [&value](const QString& text) { value = text; });
    return edit;
}

void AcceptDroppedFiles(QWidget* window, std::function<void(const QString&)> onFile)
{
    window->setAcceptDrops(true);
    // On the application the filter sees the events of widgets added later too. The window owns
    // it, and Qt drops a destroyed filter from the list.
    qApp->installEventFilter(new DropFilter(window, std::move(onFile)));
}

void OnBackgroundClick(QWidget* panel, Handler onClick)
{
    new BackgroundClicks(panel, std::move(onClick));
}

// With a place, X counts from the asker's left edge but Y from the top of the screen. Without one,
// the window is centred on the asker, or on the screen when the asker is missing or hidden.
void PlaceWindow(QWidget* window, const QWidget* asker, OptionalPlace place)
{
    const QRect screen = (asker ? asker : window)->screen()->availableGeometry();
    const QRect anchor = asker && asker->isVisible() ? asker->frameGeometry() : screen;
    QRect frame(QPoint(), window->size() + QSize(0, kTitleBarHeight));
    if (place)
        frame.moveTopLeft({anchor.left() + place->X, screen.top() + place->Y});
    else
        frame.moveCenter(anchor.center());
    // On a screen from 0 to 1919, a frame 800 wide that wants to start at 1500 moves back to 1119.
    // The left and top limits are applied last, so a window larger than the screen still shows its
    // upper left corner.
    window->move(std::max(screen.left(), std::min(frame.left(), screen.right() - frame.width())),
                 std::max(screen.top(), std::min(frame.top(), screen.bottom() - frame.height())));
}

void ResizeWithinScreen(QWidget* window, QSize size)
{
    // With 1920 by 1080 available, a wish for 2000 by 1200 becomes 1916 by 1052.
    window->resize(size.boundedTo(window->screen()->availableSize() - QSize(4, kTitleBarHeight)));
}

ElidedLabel::ElidedLabel(const QString& text, Qt::TextElideMode mode) : QLabel(text), m_mode(mode)
{
    setTextFormat(Qt::PlainText);
    // With Ignored, the width of the full text does not push the layout wider.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

// The base class would ask for room for the text; four average characters are enough here, as the
// rest is elided.
QSize ElidedLabel::minimumSizeHint() const
{
    return {fontMetrics().averageCharWidth() * 4, QLabel::minimumSizeHint().height()};
}

// Shortens anew for the present width at each painting, so a resize needs no stored state.
void ElidedLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = contentsRect();
    style()->drawItemText(&painter, area, int(alignment()), palette(), isEnabled(),
                          fontMetrics().elidedText(text(), m_mode, area.width()), foregroundRole());
}

// Shortens the middle of a path that does not fit, which keeps both its beginning and the file
// name in view. With the focus, the usual painting takes over, so the user edits the full text
// with cursor and selection.
void PathEdit::paintEvent(QPaintEvent* event)
{
    QStyleOptionFrame frame;
    initStyleOption(&frame);
    const QRect area = style()->subElementRect(QStyle::SE_LineEditContents, &frame, this).adjusted(2, 0, -2, 0);
    if (hasFocus() || fontMetrics().horizontalAdvance(text()) <= area.width()) {
        QLineEdit::paintEvent(event);
        return;
    }
    // Made after the base class has had its turn, as two painters must not be active on one
    // widget.
    QPainter painter(this);
    // The base class is not called on this way, so the frame and background have to be drawn here.
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &frame, &painter, this);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    painter.drawText(area, int(Qt::AlignVCenter | Qt::AlignLeft),
                     fontMetrics().elidedText(text(), Qt::ElideMiddle, area.width()));
}

} // namespace kv
