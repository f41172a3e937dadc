/*
 * Holds the grid's cells, its size and the current, selected and cursor positions, and signals
 * changes to them. Reads go through At and writes through ChangeAt, so both cope with positions
 * outside the grid. Positions that are stored are clamped first.
 */
#include "workspace/grid/GridModel.h"

#include <algorithm>
#include <utility>

namespace kv {
namespace {

constexpr std::size_t IndexOf(CellPos cell)
{
    // Rows count from 1 but columns from 0, so each row takes kMaxCols + 1 slots.
    return static_cast<std::size_t>(cell.Row - 1) * (kMaxCols + 1) + static_cast<std::size_t>(cell.Col);
}

} // namespace

// Storage covers the largest grid from the start, so Resize never moves a slot.
GridModel::GridModel() : m_slots(IndexOf({kMaxRows, kMaxCols}) + 1) {}

bool GridModel::Contains(CellPos cell) const
{
    return cell == Clamped(cell);
}

void GridModel::Resize(int rows, int columns)
{
    m_rowCount = std::clamp(rows, kMinRows, kMaxRows);
    m_colCount = std::clamp(columns, 1, kMaxCols);
    for (int row = 1; row <= kMaxRows; ++row) {
        m_lastCol[row] = row <= m_rowCount ? std::min(m_lastCol[row], m_colCount) : 0;
        // A kept row is cleared beyond its last column, a dropped row from its source on. Growing
        // the grid again therefore brings back empty cells.
        for (int column = row <= m_rowCount ? m_colCount + 1 : 0; column <= kMaxCols; ++column) {
            m_slots[IndexOf({row, column})] = {};
            RunList.RemoveFromRunList(CellName(row, column));
        }
    }
    // The positions are clamped only now, against the new counts.
    m_current = Clamped(m_current);
    m_selected = Clamped(m_selected);
    m_cursor = Clamped(m_cursor);
    emit Resized();
}

const TCellRec& GridModel::Cell(CellPos cell) const
{
    return At(cell).Record;
}

TCellRec& GridModel::Edit(CellPos cell)
{
    return ChangeAt(cell).Record;
}

QString GridModel::Text(CellPos cell) const
{
    return At(cell).Text;
}

void GridModel::SetText(CellPos cell, const QString& text)
{
    ChangeAt(cell).Text = text;
}

void GridModel::SetFailure(CellPos cell, const QStringList& report)
{
    // An empty report is replaced, so that a failure always has a text.
    ChangeAt(cell).Failure = report.isEmpty() ? QStringList{"The run made no usable output."} : report;
}

void GridModel::ClearFailure(CellPos cell)
{
    if (Failed(cell))
        ChangeAt(cell).Failure.clear();
}

void GridModel::ResetCell(CellPos cell)
{
    ChangeAt(cell) = {};
}

bool GridModel::CellOccupied(CellPos cell) const
{
    // A source is occupied by its file, any other cell by its text.
    return !(cell.IsSource() ? At(cell).Record.OutFile : At(cell).Text).isEmpty();
}

bool GridModel::RowOccupied(int row) const
{
    for (int column = 0; column <= m_colCount; ++column) {
        if (CellOccupied({row, column}))
            return true;
    }
    return false;
}

int GridModel::LastCol(int row) const
{
    return Contains({row, 0}) ? m_lastCol[row] : 0;
}

void GridModel::SetLastCol(int row, int column)
{
    if (Contains({row, 0}))
        m_lastCol[row] = std::clamp(column, 0, m_colCount);
    emit Changed();
}

CellPos GridModel::CellOfName(const QString& name) const
{
    // The qualifier is needed because the member's name hides the free function.
    return kv::CellOfName(name, m_rowCount);
}

CellPos GridModel::CellOfFileName(const QString& file) const
{
    return kv::CellOfFileName(file, m_rowCount);
}

void GridModel::SetCurrent(CellPos cell)
{
    m_current = Clamped(cell);
    emit Changed();
}

void GridModel::SetSelected(CellPos cell)
{
    const CellPos before = std::exchange(m_selected, Clamped(cell));
    emit CellChanged(before);
    emit CellChanged(m_selected);
    emit Changed();
}

void GridModel::SetCursor(CellPos cell)
{
    m_cursor = Clamped(cell);
    emit CursorMoved();
}

const GridModel::Slot& GridModel::At(CellPos cell) const
{
    // Reading outside the grid gives this constant empty slot, never what was written to
    // m_outside.
    static const Slot empty;
    return Contains(cell) ? m_slots[IndexOf(cell)] : empty;
}

GridModel::Slot& GridModel::ChangeAt(CellPos cell)
{
    if (!Contains(cell)) {
        emit Changed();
        return m_outside;
    }
    // The signals go out before the caller writes through the reference, so a directly connected
    // listener still reads the old content.
    emit CellChanged(cell);
    emit Changed();
    return m_slots[IndexOf(cell)];
}

CellPos GridModel::Clamped(CellPos cell) const
{
    // Row 0, "no cell", becomes row 1 here.
    return {std::clamp(cell.Row, 1, m_rowCount), std::clamp(cell.Col, 0, m_colCount)};
}

} // namespace kv
