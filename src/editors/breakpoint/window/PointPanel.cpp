/*
 * Lists the graph's points in a table and lets the user type new values for the current one.
 * Control runs both ways: choosing a row selects the point in Graph, and Graph's Changed signal
 * refreshes the table, the row and the two boxes. The flag m_following keeps the second path from
 * setting off the first. Typed text reaches the graph only through InsertEdit, by the button or by
 * a key that the event filter catches.
 */
#include "editors/breakpoint/window/PointPanel.h"

#include "platform/text/Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Theme.h"

#include <QAbstractTableModel>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QTableView>

namespace kv {
namespace {

// Keeps its own copy of the points, which lets Follow compare old and new and report only the rows
// that differ.
class PointTable : public QAbstractTableModel {
public:
    PointTable(const Graph& graph, QObject* parent) : QAbstractTableModel(parent), m_graph(graph) {}

    void Follow()
    {
        // Another number of points resets the whole model. That loses the view's current row,
        // which ShowCurrentPoint must then set again.
        if (m_points.size() != m_graph.Count()) {
            beginResetModel();
            m_points = m_graph.Points();
            endResetModel();
            return;
        }
        const GraphPoints before = std::exchange(m_points, m_graph.Points());
        for (int row = 0; row < before.size(); ++row) {
            // Column 0 holds the row number and cannot change here, so only X and Y are reported.
            if (before[row] != m_points.at(row))
                emit dataChanged(index(row, 1), index(row, 2));
        }
    }

    int rowCount(const QModelIndex&) const override { return int(m_points.size()); }
    int columnCount(const QModelIndex&) const override { return 3; }

    QVariant data(const QModelIndex& cell, int role) const override
    {
        if (role == Qt::TextAlignmentRole)
            return Qt::AlignCenter;
        if (role != Qt::DisplayRole)
            return {};
        const GraphPoint point = m_points.value(cell.row());
        return QStringList{QString::number(cell.row() + 1), point.XText, point.YText}.at(cell.column());
    }

    QVariant headerData(int column, Qt::Orientation, int role) const override
    {
        return role == Qt::DisplayRole ? QStringList{"POINT", "X", "Y"}.value(column) : QVariant();
    }

private:
    const Graph& m_graph;
    GraphPoints m_points;
};

// Gives a value only for a box in which the user has typed. Text put there by setText clears the
// modified mark and is not read back as an edit. A decimal comma is accepted: "1,5" is read as
// 1.5.
std::optional<double> TypedValue(const QLineEdit* box)
{
    return box->isModified() ? ToReal(box->text().replace(',', '.')) : std::nullopt;
}

} // namespace

PointPanel::PointPanel(Graph& graph)
    : m_graph(graph), m_grid(new QTableView), m_x(new QLineEdit), m_y(new QLineEdit),
      m_insert(TextButton(
          "InsertBtn", "Insert Edit", [this] { InsertEdit(); }, "Return edited value to List")),
      m_delete(TextButton(
          "DeleteBtn", "Delete Point", [&graph] { graph.DeleteCurrent(); }, "Remove current point from List"))
{
    SetLook(this, Look::Card);
    setFixedWidth(15 * fontMetrics().height());
    // Focus given to the panel lands on the list, and the window hangs its space bar shortcut on
    // this same proxy.
    setFocusProxy(m_grid);
    SetUpGrid();
    Describe(m_x, "CBox1", "X of the current point");
    Describe(m_y, "CBox2", "Y of the current point");
    for (QLineEdit* box : {m_x, m_y}) {
        box->installEventFilter(this);
        // textEdited comes from typing and not from setText, so filling the boxes from the graph
        // does not enable the button.
        connect(box, &QLineEdit::textEdited, this, [this, box] {
            m_insert->setEnabled(true);
            emit ActionChanged(box == m_x ? "EDITING X VALUE" : "EDITING Y VALUE");
        });
    }

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(m_grid, 0, 0, 1, 2);
    layout->addWidget(StyledLabel("Edit X:", Look::Muted), 1, 0);
    layout->addWidget(StyledLabel("Edit Y:", Look::Muted), 1, 1);
    layout->addWidget(m_x, 2, 0);
    layout->addWidget(m_y, 2, 1);
    layout->addWidget(m_insert, 3, 0);
    layout->addWidget(m_delete, 3, 1);
}

void PointPanel::SetUpGrid()
{
    auto* table = new PointTable(m_graph, this);
    m_grid->setObjectName("Grid1");
    m_grid->setAccessibleName("Points");
    m_grid->setModel(table);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setTabKeyNavigation(false);
    m_grid->setShowGrid(false);
    m_grid->setFrameShape(QFrame::NoFrame);
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setMinimumSectionSize(0);
    m_grid->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 5);
    m_grid->horizontalHeader()->setHighlightSections(false);
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);

    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& row) {
        // Only a row chosen by the user may select a point; one set while following the graph came
        // from there.
        if (!m_following)
            m_graph.Select(row.row());
    });
    connect(&m_graph, &Graph::Changed, this, [this, table] {
        // The flag is up for the whole refresh and falls back by itself at the end. The table has
        // to follow first, since the current point may be a row that it does not have yet.
        const QScopedValueRollback following(m_following, true);
        table->Follow();
        ShowCurrentPoint();
    });
}

void PointPanel::ShowCurrentPoint()
{
    // The column is kept so that the cell cursor does not jump sideways. Without a current cell it
    // is -1, which becomes 0.
    const QModelIndex cell = m_grid->model()->index(m_graph.Current(), std::max(m_grid->currentIndex().column(), 0));
    m_grid->selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_x->setText(m_graph.CurrentPoint().XText);
    m_y->setText(m_graph.CurrentPoint().YText);
    // The X of an end point cannot be typed, nor can that point be deleted.
    m_x->setEnabled(m_graph.CurrentIsInner());
    m_delete->setEnabled(m_graph.CurrentIsInner());
    m_insert->setEnabled(false);
}

void PointPanel::InsertEdit()
{
    // Both boxes are read before either value is applied, because a Changed signal from the first
    // edit refills them and the second value would be lost.
    const std::optional<double> x = TypedValue(m_x);
    const std::optional<double> y = TypedValue(m_y);
    m_grid->setFocus();
    if (x)
        m_graph.ApplyXEdit(*x);
    if (y)
        m_graph.ApplyYEdit(*y);
    // Puts the graph's own text back, also when what was typed is not a number or was not taken as
    // typed.
    ShowCurrentPoint();
    emit ActionChanged({});
}

bool PointPanel::eventFilter(QObject*, QEvent* event)
{
    // Events other than key presses become 0, which matches none of the keys below and passes
    // through.
    const int key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event)->key() : 0;
    // Restoring the text also clears the modified marks, so the InsertEdit that follows finds
    // nothing to apply and merely leaves the box.
    if (key == Qt::Key_Escape)
        ShowCurrentPoint();
    else if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Insert)
        return false;
    InsertEdit();
    // The key ends here; passed on, Enter could press a default button of the dialog.
    return true;
}

} // namespace kv
