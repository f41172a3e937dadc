#pragma once

#include "workspace/grid/GridModel.h"

#include <QAbstractScrollArea>

namespace kv {

/// Draws the grid and reports what the user does in it. The column numbers and the sources stay in view while the
/// rest scrolls.
class PatchGridView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit PatchGridView(const GridModel& grid);

    /// The height that the grid asks for; it gives way on a small screen.
    void SetVisibleRows(int rows);

    /// In the viewport's coordinates. Row 0 is the header.
    QRect CellRect(CellPos cell) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void Clicked(kv::CellPos cell);
    /// Follows the Clicked of the first press.
    void DoubleClicked();
    void SteppedTo(kv::CellPos cell);
    void DeletePressed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    int RowHeight() const;
    int SourceWidth() const;
    int ColumnWidth() const;
    /// Of the process columns that show at once.
    int ColumnsWidth() const;
    int HeightFor(int rows) const;
    /// The part of the viewport in which the cell may show.
    QRect PaneOf(CellPos cell) const;
    CellPos CellAt(QPoint point) const;
    QString Caption(CellPos cell) const;

    void FitScrollBars();
    void ShowCursor();
    void DrawHeader(QPainter& painter, int column) const;
    void DrawCell(QPainter& painter, CellPos cell) const;
    void DrawMarks(QPainter& painter, CellPos cell) const;

    const GridModel& m_grid;
    int m_visibleRows = 8;
    /// Where the cursor was drawn last.
    CellPos m_shownCursor;
};

} // namespace kv
