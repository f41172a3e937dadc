/*
 * Draws the grid as a table whose header row and source column stay in place while the process
 * cells scroll, and turns mouse and keys into signals without changing the model itself. Positions
 * count from 0, with row 0 for the header and column 0 for the sources. A few measures taken from
 * the font and the viewport fix the geometry: CellRect leads from a cell to the screen, CellAt
 * leads back, and PaneOf bounds what may be seen of a cell. The model's signals trigger the
 * repaints, as small as the change allows.
 */
#include "workspace/gridview/PatchGridView.h"

#include "platform/files/Paths.h"
#include "workspace/filetypes/FileColours.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>

#include <algorithm>
#include <utility>

namespace kv {
namespace {

// The selection ring in DrawMarks fills this gap exactly, so a smaller gap would let it spill over
// into the next cell.
constexpr int kGap = 2; // around each tile
constexpr int kPadding = 5;
constexpr qreal kCorner = 4;
constexpr int kSourceCharacters = 19;
constexpr int kColumnCharacters = 11;

/// Free cells and the headers away from the cursor recede, so that the work stands out.
constexpr float kFreeCellOpacity = 0.09F;
constexpr float kFreeInCursorRowOpacity = 0.2F;
constexpr float kQuietHeaderOpacity = 0.24F;

QRect TileOf(const QRect& cell)
{
    return cell.adjusted(kGap, kGap, -kGap, -kGap);
}

void FillTile(QPainter& painter, const QRect& tile, Rgb rgb, float opacity = 1)
{
    QColor colour(rgb);
    colour.setAlphaF(opacity);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRoundedRect(tile, kCorner, kCorner);
}

/// A long centred text is set a little smaller before it is cut short.
void DrawLabel(QPainter& painter, const QRect& box, const QString& text, QFont::Weight weight, Qt::Alignment alignment)
{
    // A caption at 10 points drops to 8.4 when it is too wide. Left-aligned text keeps its size
    // and is only shortened.
    constexpr qreal kSmallest = 0.84;
    const QFont usual = painter.font();
    QFont font = usual;
    font.setWeight(weight);
    const qreal width = QFontMetricsF(font).horizontalAdvance(text);
    if (width > box.width() && alignment == Qt::AlignHCenter)
        font.setPointSizeF(font.pointSizeF() * kSmallest);
    painter.setFont(font);
    // The text is measured again in the font now set, so a caption that fits once reduced is not
    // cut.
    painter.drawText(box, alignment | Qt::AlignVCenter,
                     painter.fontMetrics().elidedText(text, Qt::ElideRight, box.width()));
    // Callers go on measuring and drawing with this painter, and without the reset each reduction
    // would build on the last.
    painter.setFont(usual);
}

} // namespace

// The shown cursor starts at the model's, so the first move already knows which cell to repaint as
// the old one.
PatchGridView::PatchGridView(const GridModel& grid) : m_grid(grid), m_shownCursor(grid.Cursor())
{
    setObjectName("PatchGrid");
    setAccessibleName("Patch Grid");
    setFrameShape(NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    viewport()->setBackgroundRole(QPalette::Window);

    // A walk through a large patch changes a cell at a time, so only what shows it is drawn again.
    connect(&grid, &GridModel::CellChanged, this, [this](CellPos cell) { viewport()->update(CellRect(cell)); });
    connect(&grid, &GridModel::CursorMoved, this, &PatchGridView::ShowCursor);
    // A new grid size keeps the wanted number of rows, but the size hint and the scroll ranges
    // depend on the model's counts and must be worked out again.
    connect(&grid, &GridModel::Resized, this, [this] { SetVisibleRows(m_visibleRows); });
}

void PatchGridView::SetVisibleRows(int rows)
{
    m_visibleRows = rows;
    // The size hint depends on the number of visible rows, so the layout has to ask for it again.
    updateGeometry();
    FitScrollBars();
    viewport()->update();
}

QRect PatchGridView::CellRect(CellPos cell) const
{
    // Sources ignore the horizontal scroll and the header ignores the vertical one, which is what
    // keeps them in place. With a source width of 150, columns of 87 and a scroll of 87, column 3
    // starts at 150 + 2 * 87 - 87 = 237.
    const int left =
        cell.IsSource() ? 0 : SourceWidth() + (cell.Col - 1) * ColumnWidth() - horizontalScrollBar()->value();
    const int top = cell.IsValid() ? cell.Row * RowHeight() - verticalScrollBar()->value() : 0;
    return {left, top, cell.IsSource() ? SourceWidth() : ColumnWidth(), RowHeight()};
}

QSize PatchGridView::sizeHint() const
{
    // std::clamp requires that kMinRows is not above the row count.
    return {minimumSizeHint().width(), HeightFor(std::clamp(m_visibleRows, kMinRows, m_grid.RowCount()))};
}

QSize PatchGridView::minimumSizeHint() const
{
    return {3 * SourceWidth(), HeightFor(kMinRows)};
}

void PatchGridView::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing);
    QFont small = font();
    small.setPointSizeF(small.pointSizeF() * 0.92);
    painter.setFont(small);

    // Both loops start at 0 and include the last index, because the header row and the source
    // column come on top of the model's counts.
    for (int row = 0; row <= m_grid.RowCount(); ++row) {
        for (int column = 0; column <= m_grid.ColCount(); ++column) {
            const CellPos cell{row, column};
            const QRect area = CellRect(cell);
            // Skips cells that are scrolled out of their pane as well as those outside the area to
            // be redrawn.
            if (!PaneOf(cell).intersects(area) || !event->region().intersects(area))
                continue;
            // A cell that is half scrolled away would otherwise be painted over the sources or the
            // header.
            painter.setClipRect(PaneOf(cell));
            if (cell.IsValid()) {
                DrawCell(painter, cell);
                DrawMarks(painter, cell);
            } else {
                DrawHeader(painter, column);
            }
        }
    }
}

void PatchGridView::resizeEvent(QResizeEvent*)
{
    FitScrollBars();
}

void PatchGridView::scrollContentsBy(int dx, int dy)
{
    // The sources and the column numbers stay; the rest moves, and only what comes into view is drawn.
    const QRect all = viewport()->rect();
    // A sideways move takes the header numbers along but not the sources; the vertical move below
    // takes the sources along but not the header.
    if (dx != 0)
        viewport()->scroll(dx, 0, QRect(SourceWidth(), 0, ColumnsWidth(), all.height()));
    if (dy != 0)
        viewport()->scroll(0, dy, all.adjusted(0, RowHeight(), 0, 0));
}

void PatchGridView::mousePressEvent(QMouseEvent* event)
{
    // Other buttons leave the event unaccepted, so it can pass on to the parent widget.
    event->setAccepted(event->button() == Qt::LeftButton);
    if (const CellPos cell = CellAt(event->pos()); event->isAccepted() && cell.IsValid())
        emit Clicked(cell);
}

void PatchGridView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The first press of the pair has already been sent as Clicked. Comparing with the cursor
    // drops a double click on a cell that the cursor did not move to.
    if (event->button() == Qt::LeftButton && CellAt(event->pos()) == m_grid.Cursor())
        emit DoubleClicked();
}

void PatchGridView::keyPressEvent(QKeyEvent* event)
{
    const CellPos cursor = m_grid.Cursor();
    // A step that would leave the grid sends nothing, so an arrow key at the edge has no effect.
    const auto step = [&](int rows, int columns) {
        if (const CellPos next{cursor.Row + rows, cursor.Col + columns}; m_grid.Contains(next))
            emit SteppedTo(next);
    };
    switch (event->key()) {
    case Qt::Key_Up:
        return step(-1, 0);
    case Qt::Key_Down:
        return step(1, 0);
    case Qt::Key_Left:
        return step(0, -1);
    case Qt::Key_Right:
        return step(0, 1);
    case Qt::Key_Delete:
        return emit DeletePressed();
    case Qt::Key_Backspace:
        // Backspace acts as a click on the cell where the cursor already stands.
        return emit Clicked(cursor);
    default:
        QAbstractScrollArea::keyPressEvent(event);
    }
}

bool PatchGridView::viewportEvent(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QAbstractScrollArea::viewportEvent(event);
    // A long caption is cut short in its tile.
    const auto* help = static_cast<QHelpEvent*>(event);
    const CellPos cell = CellAt(help->pos());
    // An empty text makes Qt hide the tip, which covers free cells and points outside the cells.
    const QString text = m_grid.CellOccupied(cell) ? CellName(cell) + "  " + Caption(cell) : QString();
    // Passing the cell's rectangle makes the tip vanish once the mouse leaves that cell.
    QToolTip::showText(help->globalPos(), text, viewport(), CellRect(cell));
    return true;
}

int PatchGridView::RowHeight() const
{
    return fontMetrics().height() + 2 * kGap + kPadding;
}

int PatchGridView::SourceWidth() const
{
    return fontMetrics().horizontalAdvance('0') * kSourceCharacters;
}

int PatchGridView::ColumnWidth() const
{
    // Whole columns fill the width that there is.
    const int least = fontMetrics().horizontalAdvance('0') * kColumnCharacters;
    // Room for at least one column is assumed even in a narrow viewport, so the quotient below is
    // never 0 and can be divided by.
    const int room = std::max(viewport()->width() - SourceWidth(), least);
    // With 700 pixels of room and a least width of 80, eight columns fit and each becomes 87 wide.
    // If the grid has fewer columns than would fit, they share the room between them.
    return room / std::min(room / least, m_grid.ColCount());
}

int PatchGridView::ColumnsWidth() const
{
    // Rounds down to whole columns: 700 / 87 gives 8, so the pane is 696 wide and the last 4
    // pixels stay blank.
    return std::max((viewport()->width() - SourceWidth()) / ColumnWidth(), 1) * ColumnWidth();
}

int PatchGridView::HeightFor(int rows) const
{
    // One row is added for the header, and the height of the horizontal scroll bar is reserved
    // whether or not it shows.
    return (rows + 1) * RowHeight() + horizontalScrollBar()->sizeHint().height();
}

QRect PatchGridView::PaneOf(CellPos cell) const
{
    const int left = cell.IsSource() ? 0 : SourceWidth();
    const int top = cell.IsValid() ? RowHeight() : 0;
    return {left, top, cell.IsSource() ? SourceWidth() : ColumnsWidth(), viewport()->height() - top};
}

CellPos PatchGridView::CellAt(QPoint point) const
{
    // A point on the header yields an invalid position, so presses there are not reported.
    if (point.y() < RowHeight())
        return {};
    const int right = point.x() - SourceWidth();
    // The header takes up row 0, so the division gives the row number directly, while columns need
    // 1 added for the sources. With the widths used in CellRect and a scroll of 87, x = 250 gives
    // (100 + 87) / 87 + 1 = 3.
    const CellPos cell{(point.y() + verticalScrollBar()->value()) / RowHeight(),
                       right < 0 ? 0 : (right + horizontalScrollBar()->value()) / ColumnWidth() + 1};
    return m_grid.Contains(cell) ? cell : CellPos{};
}

QString PatchGridView::Caption(CellPos cell) const
{
    const TCellRec& record = m_grid.Cell(cell);
    // The mark stands in front because long captions are cut at the right end.
    const QString mark = m_grid.Failed(cell) ? QStringLiteral("FAILED ") : QString();
    if (!cell.IsSource())
        return mark + m_grid.Text(cell);
    // A source shows its input file and falls back on the output file when there is none.
    return mark + FileNameOnly(record.InFile.isEmpty() ? record.OutFile : record.InFile);
}

void PatchGridView::FitScrollBars()
{
    // The single step is one cell and the page step is the visible length; ShowCursor relies on
    // both to find its way. Twelve columns of 87 with 696 shown give a range of 0 to 348.
    const auto fit = [](QScrollBar* bar, int content, int shown, int step) {
        bar->setRange(0, std::max(content - shown, 0));
        bar->setSingleStep(step);
        bar->setPageStep(shown);
    };
    fit(horizontalScrollBar(), m_grid.ColCount() * ColumnWidth(), ColumnsWidth(), ColumnWidth());
    fit(verticalScrollBar(), m_grid.RowCount() * RowHeight(), viewport()->height() - RowHeight(), RowHeight());
}

void PatchGridView::ShowCursor()
{
    const CellPos cursor = m_grid.Cursor();
    const auto reveal = [](QScrollBar* bar, int index) {
        const int start = (index - 1) * bar->singleStep();
        // Scrolls no further than needed: with steps of 87 and a page of 696, column 10 starts at
        // 783 and moves a bar at 0 to 783 + 87 - 696 = 174. The start is applied last, so it wins
        // if the cell is larger than the page. For column 0 the result is negative and the bar
        // stops at 0, which brings back the first columns.
        bar->setValue(std::min(std::max(bar->value(), start + bar->singleStep() - bar->pageStep()), start));
    };
    reveal(horizontalScrollBar(), cursor.Col);
    reveal(verticalScrollBar(), cursor.Row);
    setAccessibleDescription(CellName(cursor) + ' ' + Caption(cursor));

    // The cursor's row is drawn brighter and its column's header is marked.
    const CellPos before = std::exchange(m_shownCursor, cursor);
    const auto row = [this](int index) {
        return QRect(0, CellRect({index, 0}).top(), viewport()->width(), RowHeight());
    };
    if (before.Row != cursor.Row) {
        viewport()->update(row(before.Row));
        viewport()->update(row(cursor.Row));
    }
    // Covers both cells and both column headers, which is all that changes when the cursor stays
    // in its row.
    for (const CellPos cell : {before, cursor, CellPos{0, before.Col}, CellPos{0, cursor.Col}})
        viewport()->update(CellRect(cell));
}

void PatchGridView::DrawHeader(QPainter& painter, int column) const
{
    const QRect tile = TileOf(CellRect({0, column}));
    const bool marked = column == m_grid.Cursor().Col;
    const QString number = QString::number(column);
    FillTile(painter, tile, kGridHeaderColours.Background, marked ? 1 : kQuietHeaderOpacity);
    painter.setPen(marked ? QColor(kGridHeaderColours.Text) : palette().color(QPalette::WindowText));
    DrawLabel(painter, tile, marked ? "< " + number + " >" : number, marked ? QFont::DemiBold : QFont::Normal,
              Qt::AlignHCenter);
}

void PatchGridView::DrawCell(QPainter& painter, CellPos cell) const
{
    const QString& file = m_grid.Cell(cell).OutFile;
    const bool inCursorRow = cell.Row == m_grid.Cursor().Row;
    const bool used = !file.isEmpty() || m_grid.CellOccupied(cell);
    // A source whose output file has no extension, an empty one included, is drawn as a row
    // header.
    const bool isHeader = cell.IsSource() && ExtensionOf(file).isEmpty();
    const bool failed = m_grid.Failed(cell);
    // Failure comes before the other two cases, so a failed source is not mistaken for a plain
    // header.
    const FileColours colours = failed     ? kFailedCellColours
                                : isHeader ? kGridHeaderColours
                                           : CellColours(FileTypeOf(file));

    float opacity = 1;
    Rgb fill = colours.Background;
    if (isHeader && !inCursorRow && !failed) {
        opacity = kQuietHeaderOpacity;
    } else if (!isHeader && !used) {
        // A free cell is a shade of the text on the window, so that it shows on a light skin as on a dark one.
        opacity = inCursorRow ? kFreeInCursorRowOpacity : kFreeCellOpacity;
        fill = palette().color(QPalette::WindowText).rgb();
    }
    const QRect tile = TileOf(CellRect(cell));
    FillTile(painter, tile, fill, opacity);
    // Over a faint fill the window shows through, so the window's own text colour is used; the
    // colours of the file type suit only a solid tile.
    painter.setPen(opacity < 1 ? palette().color(QPalette::WindowText) : QColor(colours.Text));

    // The second TileOf adds an inner margin, so the centred label keeps clear of the tile's edge.
    if (!cell.IsSource())
        return DrawLabel(painter, TileOf(tile), Caption(cell), QFont::DemiBold, Qt::AlignHCenter);
    QRect box = tile.adjusted(kPadding, 0, -kGap, 0);
    DrawLabel(painter, box, RowLetter(cell.Row) + (inCursorRow ? " >>" : ""), QFont::DemiBold, Qt::AlignLeft);
    // The room for a wide letter and the arrows is kept in every row, so the file names line up
    // and do not jump as the cursor comes and goes.
    box.setLeft(box.left() + painter.fontMetrics().horizontalAdvance("M >> "));
    DrawLabel(painter, box, Caption(cell), QFont::Normal, Qt::AlignLeft);
}

void PatchGridView::DrawMarks(QPainter& painter, CellPos cell) const
{
    const QRectF tile = TileOf(CellRect(cell));
    // An empty selected cell gets no ring, only the cursor's thin line if the cursor is there.
    const bool selected = cell == m_grid.Selected() && m_grid.CellOccupied(cell);
    if (!selected && cell != m_grid.Cursor())
        return;

    // The cell that is heard has a ring; the cursor on any other cell only a thin line.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(
        QPen(palette().color(hasFocus() || selected ? QPalette::Highlight : QPalette::Light), selected ? 2 : 1));
    // A pen of 2 centred 1 pixel outside covers the two pixels of the gap, and a pen of 1 at 0.5
    // covers the first of them. Both stay within CellRect, so repainting the cell also removes its
    // marks.
    const qreal out = selected ? 1 : 0.5;
    painter.drawRoundedRect(tile.adjusted(-out, -out, out, out), kCorner + out, kCorner + out);
    if (selected) {
        // A thin line in the window's colour separates the ring from the fill, so the ring still
        // shows on a tile of similar colour.
        painter.setPen(QPen(palette().color(QPalette::Window), 1));
        painter.drawRoundedRect(tile.adjusted(0.5, 0.5, -0.5, -0.5), kCorner - 0.5, kCorner - 0.5);
    }
}

} // namespace kv
