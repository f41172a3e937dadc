#pragma once

#include "workspace/grid/CellNames.h"

namespace kv {

/// A move of the cells of one row, from `First` to the row's end, by `Offset` columns.
struct ColumnShift {
    CellPos First;
    int Offset = 0;

    bool Moves(CellPos cell) const { return cell.Row == First.Row && cell.Col >= First.Col; }
    CellPos Moved(CellPos cell) const { return Moves(cell) ? CellPos{cell.Row, cell.Col + Offset} : cell; }

    /// The text with every mention of a moved cell's files or folder ("~A_3_c1.ana", "~A_3/") renamed.
    QString InText(const QString& text) const;

    /// As InText, for a line of the patch script that belongs to `owner`. Such a line also names its input as "~A 2"
    /// and its cell as ":: A_3".
    QString InCallLine(const QString& line, CellPos owner) const;
};

} // namespace kv
