/*
 * Draws the graph and turns mouse work into edits of it. Points are held by Graph as places from 0
 * to 1 on both axes; PixelOf and PlaceAt translate between those places and widget pixels, and
 * both painting and hit testing go through them. A press selects or inserts a point and sets
 * m_grip, moves then drag the current point through Graph, and the release drops the grip. The
 * view keeps no copy of the points: Graph's Changed signal leads to a repaint, which reads them
 * afresh. Signals tell the rest of the window what the mouse points at, drags or edits.
 */
#include "editors/breakpoint/window/GraphView.h"

#include "platform/text/Text.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace kv {
namespace {

// The plot is a black screen whatever the skin.
constexpr QColor kScreen(8, 9, 12);
constexpr QColor kFrame(192, 192, 192, 110);
constexpr QColor kGridLine(255, 255, 255, 22);
constexpr QColor kMiddleLine(255, 255, 255, 120);
constexpr QColor kCurve(255, 222, 60);
constexpr QColor kPoint(255, 255, 255);
constexpr QColor kCurrentPoint(255, 70, 70);
constexpr QColor kPlayLine(110, 220, 140);
constexpr QColor kTag(44, 48, 56, 235);

// In pixels. A point is hit when it is closer than this, and a press this far below the plot still
// counts as one on its bottom edge.
constexpr double kReach = 9;
// In pixels from where the button went down. A hand that trembles during a click stays below it,
// so the point keeps its values.
constexpr double kDragThreshold = 2;
// A curve of 130 points still gets the glow and the wide line; one of 131 does not.
constexpr int kMostRichPoints = 130;
constexpr int kLabelGap = 8;

QColor Faded(QColor colour, int alpha)
{
    colour.setAlpha(alpha);
    return colour;
}

/// Round values between the two ends, at most `most` of them.
QList<double> RoundValues(double low, double high, double most)
{
    // The logarithm below needs a positive range, so equal or swapped ends give no values, as does
    // an axis with room for less than one.
    if (high <= low || most < 1)
        return {};
    const double rough = (high - low) / most;
    const double power = std::pow(10, std::floor(std::log10(rough)));
    // The step is 1, 2, 5 or 10 times a power of ten, rounded up from the rough one so that the
    // values do not exceed the room. From 0 to 100 with most = 8, rough is 12.5 and power 10,
    // which gives a step of 20 and the values 20, 40, 60 and 80.
    const double step = power * (rough <= power ? 1 : rough <= 2 * power ? 2 : rough <= 5 * power ? 5 : 10);
    QList<double> values;
    // Floor plus one lies strictly above the low end even when that end is itself a multiple of
    // the step. The callers label both ends themselves.
    const double first = std::floor(low / step) + 1;
    // Each value is multiplied out from its index instead of added to the one before, so rounding
    // errors do not pile up.
    for (int i = 0; i <= most && (first + i) * step < high; ++i)
        values << (first + i) * step;
    return values;
}

/// Writes the labels of an axis in order of importance, and leaves out those that find their room taken.
class AxisLabels {
public:
    explicit AxisLabels(QPainter& painter) : m_painter(painter) {}

    // Only the size counts here; the caller moves the box to its position before it is written.
    QRectF BoxFor(double value) const
    {
        const QFontMetricsF metrics(m_painter.font());
        return {0, 0, metrics.horizontalAdvance(TextOf(value)) + 1, metrics.height()};
    }

    void Write(double value, const QRectF& box, const QColor& colour)
    {
        // The gap is added to the new label only, while the bare box is stored, so two neighbours
        // are kept one gap apart and not two.
        const QRectF room = box.adjusted(-kLabelGap, 0, kLabelGap, 0);
        if (std::ranges::any_of(m_taken, [&](const QRectF& taken) { return taken.intersects(room); }))
            return;
        m_taken << box;
        m_painter.setPen(colour);
        m_painter.drawText(box, Qt::AlignCenter, TextOf(value));
    }

private:
    static QString TextOf(double value) { return General(value, 7); }

    QPainter& m_painter;
    QList<QRectF> m_taken;
};

} // namespace

GraphView::GraphView(Graph& graph) : m_graph(graph)
{
    setObjectName("PaintBox1");
    setAccessibleName("Breakpoint graph");
    // Without tracking, moves arrive only while a button is down, and neither the hover mark nor
    // the readout of the place could follow the mouse.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // While a point is being dragged only its surroundings are repainted. Any other change can
    // touch the whole curve.
    connect(&graph, &Graph::Changed, this, [this] { update(m_grip && m_grip->Moved ? DragArea() : rect()); });
    // The grip's offset is measured in pixels of the old scale, and the hovered point may have
    // moved from under the mouse, so both are dropped.
    connect(&graph, &Graph::ScaleChanged, this, [this] {
        m_grip.reset();
        Hover({});
    });
}

QSize GraphView::minimumSizeHint() const
{
    return {400, 10 * fontMetrics().height()};
}

// The right margin holds the Y labels and the bottom one a line of X labels.
QMargins GraphView::PlotMargins() const
{
    const int line = fontMetrics().height();
    return {kLabelGap, kLabelGap, 4 * line + kLabelGap, line + kLabelGap};
}

QRectF GraphView::Plot() const
{
    return rect().marginsRemoved(PlotMargins());
}

// Places grow upwards and pixels downwards, hence the subtraction from the bottom. In a plot with
// left 8, width 400, bottom 208 and height 200, place (0.25, 0.75) is pixel (108, 58).
QPointF GraphView::PixelOf(QPointF place) const
{
    const QRectF plot = Plot();
    return {plot.left() + place.x() * plot.width(), plot.bottom() - place.y() * plot.height()};
}

// The inverse of PixelOf, except that a pixel outside the plot gives the nearest place on its
// edge. A drag can therefore leave the plot without leaving the range 0 to 1.
QPointF GraphView::PlaceAt(QPointF pixel) const
{
    const QRectF plot = Plot();
    return {std::clamp((pixel.x() - plot.left()) / plot.width(), 0.0, 1.0),
            std::clamp((plot.bottom() - pixel.y()) / plot.height(), 0.0, 1.0)};
}

void GraphView::ShowPlayPosition(std::optional<double> place)
{
    if (std::exchange(m_playPosition, place) != place)
        update();
}

std::optional<int> GraphView::FindPointAt(QPointF pixel) const
{
    std::optional<int> nearest;
    // Starting from the reach rules out all points further away. The comparison is strict, so of
    // two equally near points the one with the lower index wins.
    double least = kReach;
    for (int i = 0; i < m_graph.Count(); ++i) {
        if (const double distance = QLineF(pixel, PixelOf(m_graph.PlaceOf(i))).length(); distance < least) {
            least = distance;
            nearest = i;
        }
    }
    return nearest;
}

QRect GraphView::DragArea() const
{
    // Moving the current point changes the lines to its two neighbours, so their positions bound
    // the area. An end point lacks one neighbour, and the clamp puts the point itself in its
    // place.
    const auto xOf = [this](int point) {
        return int(PixelOf(m_graph.PlaceOf(std::clamp(point, 0, m_graph.Count() - 1))).x());
    };
    // The tag is centred on the point and can stick out beyond the neighbours. Too little room
    // here would leave remains of it on the screen.
    const int tagRoom = 12 * fontMetrics().height();
    return {QPoint(xOf(m_graph.Current() - 1) - tagRoom, 0), QPoint(xOf(m_graph.Current() + 1) + tagRoom, height())};
}

void GraphView::Hover(std::optional<int> point)
{
    setCursor(point ? Qt::CrossCursor : Qt::ArrowCursor);
    // Emitted on every call, also when the point is the same, so that the text returns after
    // another message. Points are counted from 1 for the user: index 0 reads as point 1.
    emit ActionChanged(point ? "EDITING POINT: " + QString::number(*point + 1) : QString());
    if (std::exchange(m_hovered, point) != point)
        update();
}

void GraphView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    emit Pressed();
    const QPointF pixel = event->position();
    emit Dragged(PlaceAt(pixel).x());
    // A point within reach is selected; otherwise one is inserted, unless the press lies well
    // below the plot or the graph refuses. In both refused cases no grip is made and later moves
    // only hover. The grip is measured from the graph's current point, so either branch must leave
    // the wanted point current.
    if (const std::optional<int> point = FindPointAt(pixel))
        m_graph.Select(*point);
    else if (pixel.y() > Plot().bottom() + kReach || !m_graph.InsertPointAt(PlaceAt(pixel)))
        return;
    // Pressed at (100, 50) with the point at (103, 48), the offset is (3, -2), and the drag adds
    // it to each mouse position.
    m_grip = {pixel, PixelOf(m_graph.PlaceOf(m_graph.Current())) - pixel};
    Hover(m_graph.Current());
}

void GraphView::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF pixel = event->position();
    if (!m_grip) {
        Hover(FindPointAt(pixel));
        emit Pointed(PlaceAt(pixel));
        return;
    }
    // Once set, this stays set: a drag that comes back to its starting pixel goes on as a drag.
    m_grip->Moved |= QLineF(m_grip->PressedAt, pixel).length() >= kDragThreshold;
    if (!m_grip->Moved)
        return;
    m_graph.DragCurrentTo(PlaceAt(pixel + m_grip->Offset));
    // Read back from the graph, not taken from the mouse, so that listeners are told where the
    // point is after the graph has applied the move.
    const QPointF place = m_graph.PlaceOf(m_graph.Current());
    emit ActionChanged("DRAGGING POINT " + QString::number(m_graph.Current() + 1));
    emit Pointed(place);
    emit Dragged(place.x());
}

void GraphView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_grip.reset();
    // A hold on Y lasts for one drag at most; the next one starts free.
    m_graph.HoldY = false;
    Hover(FindPointAt(event->position()));
}

void GraphView::leaveEvent(QEvent*)
{
    Hover({});
}

void GraphView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // DrawCurve asks the painter for this clip to find out which segments it can skip.
    painter.setClipRect(event->rect());
    const QRectF plot = Plot();
    painter.fillRect(plot, kScreen);
    DrawXAxis(painter);
    DrawYAxis(painter);
    painter.setPen(kFrame);
    painter.drawRect(plot);

    QPolygonF curve;
    for (int i = 0; i < m_graph.Count(); ++i)
        curve << PixelOf(m_graph.PlaceOf(i));
    DrawCurve(painter, curve);
    if (m_playPosition) {
        painter.setPen(kPlayLine);
        painter.drawLine(PixelOf({*m_playPosition, 0}), PixelOf({*m_playPosition, 1}));
    }
    DrawPoints(painter, curve);
    // The hovered index can outlive its point when points are deleted, so it is checked against
    // the count before use.
    if (m_hovered && *m_hovered < m_graph.Count())
        DrawTag(painter, *m_hovered);
}

void GraphView::DrawXAxis(QPainter& painter) const
{
    const GraphScale& scale = m_graph.Scale();
    if (!scale.HasX())
        return;
    const QRectF plot = Plot();
    AxisLabels labels(painter);
    const auto label = [&](double x, QPalette::ColorRole role) {
        QRectF box = labels.BoxFor(x);
        const double centre = PixelOf({scale.PlaceOfX(x), 0}).x();
        // A label at the left end may reach into the margin but not past the edge of the widget,
        // where it would be cut off.
        box.moveTo(std::max(centre - box.width() / 2, 0.0), plot.bottom() + kLabelGap - 2);
        labels.Write(x, box, palette().color(role));
    };
    // The ends are written first and so are sure of their room; round values that would touch them
    // keep their grid line but lose their label.
    label(scale.XLow, QPalette::WindowText);
    label(scale.XHigh, QPalette::WindowText);
    // One label for each four line heights: a plot 640 wide with lines of 16 has room for 10.
    for (const double x : RoundValues(scale.XLow, scale.XHigh, plot.width() / (4 * fontMetrics().height()))) {
        painter.setPen(kGridLine);
        painter.drawLine(PixelOf({scale.PlaceOfX(x), 0}), PixelOf({scale.PlaceOfX(x), 1}));
        label(x, QPalette::PlaceholderText);
    }
}

void GraphView::DrawYAxis(QPainter& painter) const
{
    const GraphScale& scale = m_graph.Scale();
    if (!scale.HasY())
        return;
    const QRectF plot = Plot();
    AxisLabels labels(painter);
    const auto mark = [&](double y, const QColor& line, QPalette::ColorRole role) {
        const QPointF left = PixelOf({0, scale.PlaceOfY(y)});
        painter.setPen(line);
        painter.drawLine(left, QPointF(plot.right(), left.y()));
        QRectF box = labels.BoxFor(y);
        box.moveTo(plot.right() + kLabelGap, left.y() - box.height() / 2);
        labels.Write(y, box, palette().color(role));
    };
    mark(scale.YLow, kGridLine, QPalette::WindowText);
    mark(scale.YHigh, kGridLine, QPalette::WindowText);

    const double rows = plot.height() / (1.6 * fontMetrics().height());
    QList<double> steps = RoundValues(scale.YLow, scale.YHigh, rows);
    // Each half of a split scale has its own range and so its own steps, with half the rows each.
    // The middle is marked before them, so its label takes precedence.
    if (scale.IsSplit()) {
        mark(scale.YMid, kMiddleLine, QPalette::WindowText);
        steps = RoundValues(scale.YLow, scale.YMid, rows / 2) + RoundValues(scale.YMid, scale.YHigh, rows / 2);
    }
    for (const double y : steps)
        mark(y, kGridLine, QPalette::PlaceholderText);
}

void GraphView::DrawGlow(QPainter& painter, const QPolygonF& curve) const
{
    const QRectF plot = Plot();
    const bool split = m_graph.Scale().IsSplit();
    // A split scale glows from its middle line. The reflected gradient then grows stronger towards
    // the bottom just as it does towards the top.
    const double base = split ? plot.center().y() : plot.bottom();
    QLinearGradient glow(0, plot.top(), 0, base);
    glow.setSpread(QGradient::ReflectSpread);
    glow.setColorAt(0, Faded(kCurve, 64));
    glow.setColorAt(1, Faded(kCurve, 10));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    // The two added corners close the curve along the base line. The curve must have at least one
    // point.
    painter.drawPolygon(QPolygonF(curve) << QPointF(curve.last().x(), base) << QPointF(curve.first().x(), base));
}

// A dense curve gets a thin line and no glow, and is drawn segment by segment: anything more could not follow the
// mouse.
void GraphView::DrawCurve(QPainter& painter, const QPolygonF& curve) const
{
    const bool dense = curve.size() > kMostRichPoints;
    if (!dense)
        DrawGlow(painter, curve);
    painter.setRenderHint(QPainter::Antialiasing);
    // A pen of width 0 is always one pixel wide and is the cheapest to draw.
    painter.setPen(QPen(kCurve, dense ? 0 : 1.8));
    // The two extra pixels cover the thickness of a line that runs just outside the exposed strip.
    const QRectF exposed = painter.clipBoundingRect().adjusted(-2, 0, 2, 0);
    for (int i = 1; i < curve.size(); ++i) {
        // This test relies on the points being in order of X: a segment is skipped when it ends
        // before the strip or begins after it.
        if (curve[i].x() >= exposed.left() && curve[i - 1].x() <= exposed.right())
            painter.drawLine(curve[i - 1], curve[i]);
    }
}

void GraphView::DrawPoints(QPainter& painter, const QPolygonF& curve) const
{
    const auto square = [](QPointF centre, double half) {
        return QRectF(centre - QPointF(half, half), QSizeF(2 * half, 2 * half));
    };
    // The squares shrink as points crowd together: 100 points on 400 pixels give half a side of 2.
    // The limits keep them visible and stop them from growing into blocks.
    const double half = std::clamp(Plot().width() / double(curve.size()) / 2, 1.25, 3.5);
    for (const QPointF& point : curve)
        painter.fillRect(square(point, half).toRect(), kPoint);

    painter.setPen(Qt::NoPen);
    if (m_hovered && *m_hovered < curve.size()) {
        painter.setBrush(Faded(kPoint, 56));
        painter.drawEllipse(curve[*m_hovered], kReach + 1, kReach + 1);
    }
    painter.setPen(kPoint);
    painter.setBrush(kCurrentPoint);
    // Drawn last, so that close neighbours do not cover the current point.
    painter.drawRoundedRect(square(curve[m_graph.Current()], 5), 2, 2);
}

void GraphView::DrawTag(QPainter& painter, int point) const
{
    const GraphPoint& values = m_graph.Points()[point];
    const QString text = values.XText + ",  " + values.YText;
    const QPointF at = PixelOf(m_graph.PlaceOf(point));
    const QRectF plot = Plot().adjusted(4, 4, -4, -4);
    QRectF box(0, 0, fontMetrics().horizontalAdvance(text) + 2 * kLabelGap, fontMetrics().height() + 6);
    const double gap = kReach + 5;
    const double above = at.y() - gap - box.height();
    // The tag is kept inside the plot, with the left edge winning if it is wider than that. It
    // sits above the point unless it would cross the top, in which case it goes below.
    box.moveTo(std::max(plot.left(), std::min(at.x() - box.width() / 2, plot.right() - box.width())),
               above >= plot.top() ? above : at.y() + gap);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kTag);
    painter.drawRoundedRect(box, 4, 4);
    painter.setPen(kPoint);
    painter.drawText(box, Qt::AlignCenter, text);
}

} // namespace kv
