#pragma once

#include "editors/breakpoint/model/Graph.h"

#include <QWidget>

#include <optional>

namespace kv {

/// Draws the graph with its axes. A press on a point picks it up; a press anywhere else makes one and picks that up.
class GraphView : public QWidget {
    Q_OBJECT

public:
    explicit GraphView(Graph& graph);

    /// The room around the plot, for what has to line up with it.
    QMargins PlotMargins() const;
    QPointF PixelOf(QPointF place) const;
    /// A line at that place on the X axis, or none.
    void ShowPlayPosition(std::optional<double> place);

    QSize minimumSizeHint() const override;

signals:
    /// The place under the mouse, or that of the point which it holds.
    void Pointed(QPointF place);
    void Pressed();
    void Dragged(double placeOnX);
    /// What the mouse is doing to a point; empty when it is on none.
    void ActionChanged(const QString& action);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    struct Grip {
        QPointF PressedAt;
        /// From the mouse to the point, which therefore does not jump when it is picked up.
        QPointF Offset;
        /// A click that only selects leaves the point's values as they are.
        bool Moved = false;
    };

    QRectF Plot() const;
    QPointF PlaceAt(QPointF pixel) const;
    /// The nearest point within reach.
    std::optional<int> FindPointAt(QPointF pixel) const;
    /// All that a drag of the current point can change.
    QRect DragArea() const;
    void Hover(std::optional<int> point);

    void DrawXAxis(QPainter& painter) const;
    void DrawYAxis(QPainter& painter) const;
    void DrawGlow(QPainter& painter, const QPolygonF& curve) const;
    void DrawCurve(QPainter& painter, const QPolygonF& curve) const;
    void DrawPoints(QPainter& painter, const QPolygonF& curve) const;
    void DrawTag(QPainter& painter, int point) const;

    Graph& m_graph;
    std::optional<int> m_hovered;
    std::optional<Grip> m_grip;
    std::optional<double> m_playPosition;
};

} // namespace kv
