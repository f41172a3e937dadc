/*
 * Turns a slider into a seek bar for the transport. User input by mouse or keyboard changes the
 * slider value, and valueChanged seeks the transport; in the other direction the transport's Moved
 * and Changed signals run Follow, which sets the value with signals blocked so that following
 * never seeks. Steps are a share of Span, the longer of the sound and the shortest span.
 */
#include "workspace/transportview/PositionBar.h"

#include "platform/ui/Controls.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace kv {
namespace {

constexpr int kMillisecondsPerSecond = 1000;
constexpr int kStepsWithoutSpan = 20000;
constexpr double kKnobRadius = 5;
constexpr double kTrackHeight = 4;

} // namespace

PositionBar::PositionBar(Transport& transport, const QString& name, double shortestSpan)
    : QSlider(Qt::Horizontal), m_transport(transport), m_shortestSpan(shortestSpan)
{
    Describe(this, name, "Drag to set play position");
    setFocusPolicy(Qt::TabFocus);
    setFixedHeight(int(2 * kKnobRadius) + 4);
    // A shortest span of 30 seconds gives 30000 steps, one per millisecond until a sound is
    // longer. Without one, the fixed number of steps is spread over the sound.
    setRange(0, shortestSpan > 0 ? int(shortestSpan * kMillisecondsPerSecond) : kStepsWithoutSpan);
    setSingleStep(maximum() / 200);
    setPageStep(maximum() / 20);

    connect(this, &QSlider::valueChanged, this,
            [this](int step) { m_transport.SetPlayPosition(Span() * step / maximum()); });
    connect(&transport, &Transport::Moved, this, &PositionBar::Follow);
    connect(&transport, &Transport::Changed, this, &PositionBar::Follow);
    Follow();
}

// The whole width is the scale, with no room kept for the knob, so that the knob stands under the play line.
void PositionBar::mousePressEvent(QMouseEvent* event)
{
    mouseMoveEvent(event);
}

void PositionBar::mouseMoveEvent(QMouseEvent* event)
{
    // At x 100 of a width of 400, a maximum of 20000 gives step 5000. A drag past an edge stops
    // there, because setValue keeps to the range.
    if (event->buttons() & Qt::LeftButton)
        setValue(qRound(event->position().x() / width() * maximum()));
}

void PositionBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const double middle = height() / 2.0;
    const auto track = [&](double share, QPalette::ColorRole role) {
        painter.setBrush(palette().color(role));
        painter.drawRoundedRect(QRectF(0, middle - kTrackHeight / 2, share * width(), kTrackHeight), 2, 2);
    };
    track(1, QPalette::Base);
    if (!isEnabled())
        return;

    const double played = double(value()) / maximum();
    // A sound of 3 seconds on a span of 10 lights the first 0.3 of the track; the rest is empty
    // scale.
    track(m_transport.Length() / Span(), QPalette::Light);
    track(played, QPalette::Highlight);
    painter.setBrush(palette().color(hasFocus() ? QPalette::Highlight : QPalette::Text));
    // Keeps the whole knob inside the bar, so near the ends it stands up to one radius off the
    // play line.
    const double x = std::max(kKnobRadius, std::min(played * width(), width() - kKnobRadius));
    painter.drawEllipse(QPointF(x, middle), kKnobRadius, kKnobRadius);
}

double PositionBar::Span() const
{
    return std::max(m_transport.Length(), m_shortestSpan);
}

void PositionBar::Follow()
{
    setEnabled(m_transport.HasSound());
    // Unblocked, setValue would seek playback to the position rounded to a step.
    const QSignalBlocker notByTheUser(this);
    setValue(m_transport.HasSound() ? qRound(m_transport.PlayPosition() / Span() * maximum()) : 0);
    // A new length can change the track while the value stays the same, and then setValue repaints
    // nothing.
    update();
}

} // namespace kv
