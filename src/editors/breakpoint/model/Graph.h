#pragma once

#include "editors/breakpoint/model/GraphData.h"
#include "platform/observe/Watched.h"

#include <QObject>
#include <QPointF>

#include <optional>

namespace kv {

/// The graph that is being edited. Points are counted from 0, and there is always a current one. The first and the
/// last point stay where they are on the X axis. Places are those of GraphScale, so Y runs upwards.
class Graph : public QObject {
    Q_OBJECT

public:
    /// An edit of one Y changes all the others with it: by the same amount, or in the same proportion.
    Watched<bool> AllY;
    Watched<bool> ByProportion;
    /// The dragged point stops at the level of the one before it.
    bool HoldY = false;

    const GraphData& Data() const { return m_data; }
    const GraphScale& Scale() const { return m_data.Scale; }
    const GraphPoints& Points() const { return m_data.Points; }
    int Count() const { return int(Points().size()); }
    /// The values of a list are spaced evenly.
    QPointF PlaceOf(int index) const;

    void Assign(GraphData data);
    /// For texts made from now on.
    void SetDecimals(int x, int y);

    int Current() const { return m_current; }
    const GraphPoint& CurrentPoint() const { return Points()[m_current]; }
    bool CurrentIsInner() const { return m_current > 0 && m_current < Count() - 1; }
    void Select(int index);

    /// False on the left and right edges, and when the graph is full.
    bool InsertPointAt(QPointF place);
    void DragCurrentTo(QPointF place);
    void ApplyXEdit(double x);
    void ApplyYEdit(double y);

    void DeleteCurrent();
    bool CanUndoDelete() const { return m_deleted.has_value(); }
    void UndoDelete();

signals:
    /// The axes, or the whole graph, were replaced. Changed follows.
    void ScaleChanged();
    /// The points, or which of them is current.
    void Changed();
    void Full();

private:
    struct Deleted {
        int Index;
        GraphPoint Point;
    };

    bool Insert(int index, const GraphPoint& point);
    /// The text of `x`, kept between two points and `margin` away from them where there is room.
    QString XBetween(double x, const GraphPoint& before, const GraphPoint& after, double margin) const;
    double XStep() const;

    GraphData m_data = NewGraph({});
    int m_current = 0;
    std::optional<Deleted> m_deleted;
};

} // namespace kv
