/*
 * Paints the sound in two layers and turns mouse drags into loop points. The ruler and the
 * waveform go into a cached pixmap, which is dropped when the transport reports Changed or the
 * peak scan advances, and rebuilt by the next paint or when the pixel size differs. Loop shading,
 * time lines, prompt and frame are painted afresh over it each time, so a moving play position
 * costs no new waveform. A drag only sets the transport's loop point; the picture follows through
 * the transport's signals.
 */
#include "workspace/transportview/WaveformView.h"

#include "platform/text/Text.h"
#include "platform/ui/Controls.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace kv {
namespace {

// The display is a screen of its own: it keeps these colours under every skin.
constexpr QColor kScreen(8, 10, 12);
constexpr QColor kRules(255, 255, 255, 20);
constexpr QColor kCaptions(140, 150, 164);
constexpr QColor kWaveCore(24, 170, 72);
constexpr QColor kWaveCrest(120, 255, 96);
// Partly transparent, so that the wave outside the loop stays visible but dimmed.
constexpr QColor kOutsideLoop(8, 10, 12, 165);
constexpr QColor kLabelGround(8, 10, 12, 205);
constexpr QColor kLoopStart(0, 255, 255);
constexpr QColor kLoopEnd(255, 255, 0);
constexpr QColor kPlayPosition(255, 255, 255);

constexpr double kCorner = 5;
constexpr double kPad = 4;

/// The smallest of 1, 2, 5, 10, 20 ... (and their tenths) that is at least `least`.
double RoundStep(double least)
{
    const double decade = std::pow(10, std::floor(std::log10(least)));
    for (const int factor : {1, 2, 5}) {
        if (factor * decade >= least)
            return factor * decade;
    }
    return 10 * decade;
}

QFont SmallFont(QFont font, bool bold)
{
    font.setPointSizeF(font.pointSizeF() * 0.85);
    font.setBold(bold);
    return font;
}

} // namespace

WaveformView::WaveformView(Transport& transport, double shortestSpan)
    : m_transport(transport), m_shortestSpan(shortestSpan)
{
    Describe(this, "PB", "Drag/click Left mouse button to move left marker and right button to move right marker");
    setAccessibleName("Waveform");
    // Keeps the right button for dragging the loop end; its presses all reach mousePressEvent.
    setContextMenuPolicy(Qt::PreventContextMenu);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    const auto redraw = [this] {
        m_picture = {};
        update();
    };
    connect(&transport, &Transport::Changed, this, redraw);
    // The scan belongs to the transport and stays the same object from sound to sound, so one
    // connection is enough.
    connect(&transport.Peaks(), &PeakScan::Advanced, this, redraw);
    connect(&transport, &Transport::Moved, this, qOverload<>(&QWidget::update));
}

void WaveformView::SetPrompt(const QString& prompt)
{
    m_prompt = prompt;
    setAccessibleDescription(prompt);
    update();
}

QSize WaveformView::sizeHint() const
{
    return {400, 7 * fontMetrics().height()};
}

QSize WaveformView::minimumSizeHint() const
{
    return {160, 4 * fontMetrics().height()};
}

void WaveformView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, Picture());
    if (m_transport.HasSound()) {
        if (m_showsLoop)
            DrawLoop(painter);
        // A sound that is ready and still at 0 gets no play line.
        if (m_transport.State() != PlayState::Ready || m_transport.PlayPosition() > 0)
            DrawTimeLine(painter, 0, kPlayPosition, m_transport.PlayPosition());
    }

    // Set after the lines, because DrawTimeLine leaves its own pen and font on the painter.
    painter.setPen(kCaptions);
    if (!m_transport.HasSound()) {
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, m_prompt);
    } else if (m_transport.State() == PlayState::Ready) {
        painter.setFont(SmallFont(font(), false));
        painter.drawText(WaveArea().adjusted(0, 0, -2 * kPad, 0), Qt::AlignRight | Qt::AlignTop, m_prompt);
    }

    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(palette().color(hasFocus() ? QPalette::Highlight : QPalette::Mid));
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kCorner, kCorner);
}

void WaveformView::mousePressEvent(QMouseEvent* event)
{
    // A press passes the button that went down, while a move passes all that are held.
    DragLoopPoint(event->button(), event->position().x());
}

void WaveformView::mouseMoveEvent(QMouseEvent* event)
{
    DragLoopPoint(event->buttons(), event->position().x());
}

// Must match PositionBar::Span, or the knob and the play line part. It can be 0 without a sound,
// so the callers check HasSound before they divide by it.
double WaveformView::Span() const
{
    return std::max(m_transport.Length(), m_shortestSpan);
}

double WaveformView::XOf(double seconds) const
{
    return seconds / Span() * width();
}

// Leaves a strip of one text line at the bottom for the ruler's captions.
QRectF WaveformView::WaveArea() const
{
    return QRectF(rect()).adjusted(0, kPad, 0, -fontMetrics().height());
}

void WaveformView::DragLoopPoint(Qt::MouseButtons buttons, double x)
{
    if (!m_showsLoop || !m_transport.HasSound())
        return;
    // The inverse of XOf: x 100 of 400 on a span of 10 seconds is 2.5. A drag can leave the
    // widget, so the value may be negative or beyond the span. With both buttons held, the left
    // one wins.
    const double seconds = x / width() * Span();
    if (buttons & Qt::LeftButton)
        m_transport.SetLoopStart(seconds);
    else if (buttons & Qt::RightButton)
        m_transport.SetLoopEnd(seconds);
}

const QPixmap& WaveformView::Picture()
{
    // Compared in device pixels, so a move to a screen with another ratio also rebuilds the
    // picture: 400 by 100 at ratio 2 is 800 by 200. A dropped picture has size 0 and does not
    // match.
    const QSize pixels = size() * devicePixelRatioF();
    if (m_picture.size() == pixels)
        return m_picture;

    m_picture = QPixmap(pixels);
    m_picture.setDevicePixelRatio(devicePixelRatioF());
    // The corners outside the rounded screen stay transparent and show what is behind the widget.
    m_picture.fill(Qt::transparent);
    QPainter painter(&m_picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath screen;
    screen.addRoundedRect(rect(), kCorner, kCorner);
    painter.fillPath(screen, kScreen);
    if (m_transport.HasSound()) {
        DrawRuler(painter);
        DrawWaveform(painter);
    }
    return m_picture;
}

void WaveformView::DrawRuler(QPainter& painter) const
{
    const QRectF area = WaveArea();
    painter.fillRect(QRectF(0, std::floor(area.center().y()), width(), 1), kRules);
    painter.setFont(SmallFont(font(), false));
    painter.setPen(kCaptions);

    const int labelWidth = painter.fontMetrics().horizontalAdvance("000.0 s");
    // The step is the time one caption covers, rounded up so that captions do not collide. A span
    // of 60 seconds, a caption of 40 pixels and a width of 400 give 6, so 10; with a time factor
    // of 2 they give 3, so 5, drawn every 10 seconds of the copy.
    const double step = RoundStep(Span() / m_timeFactor * labelWidth / width());
    for (int tick = 0; XOf(tick * step * m_timeFactor) < width(); ++tick) {
        const double x = std::round(XOf(tick * step * m_timeFactor));
        painter.fillRect(QRectF(x, 0, 1, height()), kRules);
        const QRectF label(x + kPad, area.bottom(), labelWidth, height() - area.bottom());
        const QString text = QString::number(tick * step) + (tick == 0 ? " s" : "");
        // A caption that would touch the right edge is left out, but its line stays.
        if (label.left() + painter.fontMetrics().horizontalAdvance(text) < width() - kPad)
            painter.drawText(label, Qt::AlignVCenter, text);
    }
}

void WaveformView::DrawWaveform(QPainter& painter) const
{
    const QRectF area = WaveArea();
    QLinearGradient shades(area.topLeft(), area.bottomLeft());
    shades.setStops({{0, kWaveCrest}, {0.5, kWaveCore}, {1, kWaveCrest}});
    const QBrush brush(shades);

    // One column per device pixel: at ratio 2 each is half a unit wide.
    const double column = 1 / devicePixelRatioF();
    const double secondsPerColumn = Span() / width() * column;
    const double middle = std::floor(area.center().y()) + 0.5;
    const double reach = area.height() / 2 - 1;
    for (int index = 0; index * secondsPerColumn < m_transport.Length(); ++index) {
        const Peak peak = m_transport.Peaks().Between(index * secondsPerColumn, (index + 1) * secondsPerColumn);
        // The half unit on either side of the middle leaves a thin line where the sound is silent.
        const double top = middle - 0.5 - peak.Left * reach;
        const double bottom = middle + 0.5 + peak.Right * reach;
        painter.fillRect(QRectF(index * column, top, column, bottom - top), brush);
    }
}

void WaveformView::DrawLoop(QPainter& painter) const
{
    const double start = XOf(m_transport.LoopStart());
    const double end = XOf(m_transport.LoopEnd());
    const QRectF area = WaveArea();
    painter.fillRect(QRectF(0, area.top(), start, area.height()), kOutsideLoop);
    // With the end before the start, this shade would also cover what lies after the start.
    if (end >= start)
        painter.fillRect(QRectF(end, area.top(), XOf(m_transport.Length()) - end, area.height()), kOutsideLoop);
    DrawTimeLine(painter, 2, kLoopEnd, m_transport.LoopEnd());
    // Drawn last, so the start line stays on top where both points meet. Each kind of line has its
    // own label row, which keeps the labels apart.
    DrawTimeLine(painter, 1, kLoopStart, m_transport.LoopStart());
}

void WaveformView::DrawTimeLine(QPainter& painter, int labelRow, const QColor& colour, double seconds) const
{
    // Keeps the line inside the frame: at a width of 400, the end of the sound falls on 400 and is
    // drawn at 398.
    const double x = std::clamp(std::floor(XOf(seconds)), 1.0, width() - 2.0);
    painter.fillRect(QRectF(x, 1, 1, height() - 2), colour);

    painter.setFont(SmallFont(font(), true));
    const QString text = SecondsText(seconds / m_timeFactor);
    // Measured in zeros, so that the label keeps its size while the digits run.
    const QSizeF size(painter.fontMetrics().horizontalAdvance('0') * double(text.size()) + kPad,
                      painter.fontMetrics().height());
    // Near the right edge the label moves to the left of its line.
    const bool fitsRight = x + 1 + size.width() < width();
    const QRectF label({fitsRight ? x + 1 : x - size.width(), kPad + labelRow * size.height()}, size);
    painter.fillRect(label, kLabelGround);
    painter.setPen(colour);
    painter.drawText(label.adjusted(kPad, 0, 0, 0), Qt::AlignVCenter, text);
}

} // namespace kv
