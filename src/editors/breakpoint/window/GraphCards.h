#pragma once

#include "editors/breakpoint/session/GraphEditor.h"
#include "platform/ui/MenuBuilder.h"

#include <QFrame>

#include <array>

class QGridLayout;
class QLineEdit;
class QSlider;

// The groups of controls below the graph.
namespace kv {

/// A title above a grid of controls.
class GraphCard : public QFrame {
protected:
    explicit GraphCard(const QString& title);
    void AddCaption(const QString& text, int row, int column);

    QGridLayout* const m_cells;
};

/// The ranges of the two axes.
class RangeCard : public GraphCard {
public:
    explicit RangeCard(GraphEditor& editor);

private:
    void ScaleBtnClick();

    GraphEditor& m_editor;
    std::array<QLineEdit*, 5> m_boxes{};
};

/// The decimal places of new values.
class RoundCard : public GraphCard {
public:
    explicit RoundCard(Graph& graph);
};

/// The sliders that move the current point, and their keys.
class AdjustCard : public GraphCard {
public:
    AdjustCard(Graph& graph, const MenuBuilder& menu);

private:
    void AddMenuItems(const MenuBuilder& menu);
    void PointToSliders();

    Graph& m_graph;
    QSlider* const m_x;
    QSlider* const m_y;
    /// The one that the keys move.
    QSlider* m_selected = m_y;
    int m_step = 10;
    /// A slider that is being moved keeps its position, even where the point's value rounds to another.
    bool m_adjusting = false;
};

/// The way to the DATA EDITOR and back.
class ExchangeCard : public GraphCard {
public:
    explicit ExchangeCard(ColumnExchange& exchange);
};

} // namespace kv
