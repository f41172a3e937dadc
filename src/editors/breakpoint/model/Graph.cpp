/*
 * Carries out the edits of a graph and tells its watchers after each one. Places from the view run
 * from 0 to 1 and pass through the scale to become texts, which are what the points store. New and
 * restored points go through Insert, which keeps the limit on their number, while XBetween keeps X
 * in order.
 */
#include "editors/breakpoint/model/Graph.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kv {

QPointF Graph::PlaceOf(int index) const
{
    const GraphPoint& point = Points()[index];
    // In a list of 5 values, index 2 lies at 0.5. The lower bound of 1 avoids a division by zero
    // for a single point.
    const double x = Scale().HasX() ? Scale().PlaceOfX(point.X()) : double(index) / std::max(Count() - 1, 1);
    return {x, Scale().PlaceOfY(point.Y())};
}

void Graph::Assign(GraphData data)
{
    m_data = std::move(data);
    // The old index and the deleted point belong to the former graph, so both go before the
    // signals are sent.
    m_current = 0;
    m_deleted.reset();
    HoldY = false;
    emit ScaleChanged();
    emit Changed();
}

void Graph::SetDecimals(int x, int y)
{
    m_data.Scale.XDecimals = x;
    m_data.Scale.YDecimals = y;
    emit Changed();
}

void Graph::Select(int index)
{
    index = std::clamp(index, 0, Count() - 1);
    if (std::exchange(m_current, index) != index)
        emit Changed();
}

bool Graph::InsertPointAt(QPointF place)
{
    if (place.x() <= 0 || place.x() >= 1)
        return false;
    int index = 0;
    while (index < Count() && PlaceOf(index).x() <= place.x())
        ++index;
    // Where there is no neighbour, the end of the axis stands in for it.
    const GraphPoint before = Points().value(index - 1, {PlainNumber(Scale().XLow), {}});
    const GraphPoint after = Points().value(index, {PlainNumber(Scale().XHigh), {}});
    return Insert(index,
                  {XBetween(Scale().XAt(place.x()), before, after, XStep()), Scale().YText(Scale().YAt(place.y()))});
}

bool Graph::Insert(int index, const GraphPoint& point)
{
    if (Count() >= kMaxGraphPoints) {
        emit Full();
        return false;
    }
    m_data.Points.insert(index, point);
    m_current = index;
    emit Changed();
    return true;
}

double Graph::XStep() const
{
    return std::pow(10, -Scale().XDecimals);
}

QString Graph::XBetween(double x, const GraphPoint& before, const GraphPoint& after, double margin) const
{
    // Between 1 and 2 with a margin of 0.01, 2.5 becomes 1.99. The test also keeps the bounds of
    // std::clamp in order, which it requires.
    if (before.X() + margin <= after.X() - margin)
        x = std::clamp(x, before.X() + margin, after.X() - margin);
    const QString text = Scale().XText(x);
    // Rounding to the scale's decimals can pass a neighbour; its own text is then used.
    return text.toDouble() < before.X() ? before.XText : text.toDouble() > after.X() ? after.XText : text;
}

// CDP wants times that increase, so a dragged point stops one step short of its neighbours.
void Graph::DragCurrentTo(QPointF place)
{
    GraphPoint moved{CurrentPoint().XText, Scale().YText(Scale().YAt(place.y()))};
    if (CurrentIsInner())
        moved.XText = XBetween(Scale().XAt(place.x()), Points()[m_current - 1], Points()[m_current + 1], XStep());
    if (HoldY && m_current > 0) {
        const GraphPoint& previous = Points()[m_current - 1];
        // A product of 0 or less means that the level was reached or crossed. With 5 before it, a
        // point dragged from 7 to 4 stops at 5.
        if ((CurrentPoint().Y() - previous.Y()) * (moved.Y() - previous.Y()) <= 0)
            moved.YText = previous.YText;
    }
    m_data.Points[m_current] = moved;
    emit Changed();
}

void Graph::ApplyXEdit(double x)
{
    if (CurrentIsInner())
        m_data.Points[m_current].XText = XBetween(x, Points()[m_current - 1], Points()[m_current + 1], 0);
    emit Changed();
}

void Graph::ApplyYEdit(double y)
{
    const auto nonZero = [](double value) { return value == 0 ? 0.0001 : value; };
    const QString text = Scale().YText(y);
    const double difference = text.toDouble() - CurrentPoint().Y();
    const double ratio = text.toDouble() / nonZero(CurrentPoint().Y());
    if (AllY() && difference != 0) {
        // If 2 is edited to 3, another point at 4 becomes 6 by proportion or 5 by amount. Zero
        // counts as 0.0001 so that a ratio exists.
        for (GraphPoint& point : m_data.Points)
            point.YText = Scale().YText(ByProportion() ? nonZero(point.Y()) * ratio : point.Y() + difference);
    }
    m_data.Points[m_current].YText = text;
    emit Changed();
}

void Graph::DeleteCurrent()
{
    if (!CurrentIsInner())
        return;
    // An inner point always has a successor, so m_current stays valid and now means that one.
    m_deleted = {m_current, m_data.Points.takeAt(m_current)};
    emit Changed();
}

void Graph::UndoDelete()
{
    if (!m_deleted)
        return;
    const auto [formerIndex, point] = *std::exchange(m_deleted, std::nullopt);
    // Other points may have come or moved since.
    const QList<GraphPoint>& points = Points();
    const auto byX = [](const GraphPoint& left, const GraphPoint& right) { return left.X() < right.X(); };
    // Among points of equal X the former index decides; otherwise the order of X does. If five
    // points now lie before it, former index 3 becomes 5.
    const auto [first, last] = std::equal_range(points.begin(), points.end(), point, byX);
    Insert(std::clamp(formerIndex, int(first - points.begin()), int(last - points.begin())), point);
}

} // namespace kv
