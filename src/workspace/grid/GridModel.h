#pragma once

#include "workspace/grid/CellNames.h"
#include "workspace/grid/CellRec.h"
#include "workspace/grid/RunOrder.h"

#include <QObject>

#include <array>
#include <vector>

namespace kv {

/// The cells of the patch and the positions in it. Each row is a chain: a source, then one process after another.
///
/// This is bookkeeping only. Moving to a cell so that its file is shown and played is the work of GridNavigator.
class GridModel : public QObject {
    Q_OBJECT

public:
    GridModel();

    int RowCount() const { return m_rowCount; }
    int ColCount() const { return m_colCount; } ///< process columns; the source column comes on top
    bool Contains(CellPos cell) const;

    /// Brings the sizes into range and forgets the cells that fall outside.
    void Resize(int rows, int columns);

    /// A position outside the grid reads as an empty cell, and what is written there is lost.
    const TCellRec& Cell(CellPos cell) const;
    TCellRec& Edit(CellPos cell);

    /// The label of a process cell, usually the process's short name.
    QString Text(CellPos cell) const;
    void SetText(CellPos cell, const QString& text);

    /// Empties the record and the label.
    void ResetCell(CellPos cell);

    /// A cell whose last run failed keeps that run's report until it runs well again or is emptied.
    bool Failed(CellPos cell) const { return !At(cell).Failure.isEmpty(); }
    QStringList FailureReport(CellPos cell) const { return At(cell).Failure; }
    void SetFailure(CellPos cell, const QStringList& report);
    void ClearFailure(CellPos cell);

    /// A source is occupied when it has a file, a process cell when it has a label.
    bool CellOccupied(CellPos cell) const;
    bool RowOccupied(int row) const;

    int LastCol(int row) const;
    void SetLastCol(int row, int column);
    CellPos LastCell(int row) const { return {row, LastCol(row)}; }

    /// The cell that a name ("A_3", "~A_3") or a file stands for in a grid of this size.
    CellPos CellOfName(const QString& name) const;
    CellPos CellOfFileName(const QString& file) const;

    /// The input of the next process.
    CellPos Current() const { return m_current; }
    void SetCurrent(CellPos cell);

    /// The cell that is shown and played.
    CellPos Selected() const { return m_selected; }
    void SetSelected(CellPos cell);

    /// The cell marked in the headers; it may be empty.
    CellPos Cursor() const { return m_cursor; }
    void SetCursor(CellPos cell);
    void MarkRow(int row) { SetCursor({row, m_cursor.Col}); }

    RunOrder RunList;
    TPatchcheck PatchCheck;

    /// The current cell holds a result that exists only among the temporary files.
    bool OutputUnsaved = false;

signals:
    /// Any change. Edit() announces a change before it is made, so receivers should only schedule a repaint.
    void Changed();
    /// Comes before Changed when what is drawn of one cell changes: its record, its label or whether it is selected.
    void CellChanged(kv::CellPos cell);
    void Resized();
    void CursorMoved();

private:
    struct Slot {
        TCellRec Record;
        QString Text;
        QStringList Failure;
    };

    const Slot& At(CellPos cell) const;
    Slot& ChangeAt(CellPos cell);
    CellPos Clamped(CellPos cell) const;

    std::vector<Slot> m_slots; // always the largest grid, so that references survive a resize
    Slot m_outside;
    std::array<int, kMaxRows + 1> m_lastCol{};
    int m_rowCount = 10;
    int m_colCount = 12;
    CellPos m_current{1, 0};
    CellPos m_selected{1, 0};
    CellPos m_cursor{1, 0};
};

} // namespace kv
