#pragma once

#include "editors/breakpoint/model/Graph.h"

#include <QFrame>

class QLineEdit;
class QPushButton;
class QTableView;

namespace kv {

/// The list of points, and the boxes in which the current one is typed.
class PointPanel : public QFrame {
    Q_OBJECT

public:
    explicit PointPanel(Graph& graph);

signals:
    /// Which value is being typed; empty when that has ended.
    void ActionChanged(const QString& action);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetUpGrid();
    void ShowCurrentPoint();
    void InsertEdit();

    Graph& m_graph;
    QTableView* m_grid;
    QLineEdit* m_x;
    QLineEdit* m_y;
    QPushButton* m_insert;
    QPushButton* m_delete;
    bool m_following = false;
};

} // namespace kv
