#pragma once

#include "workspace/settings/Settings.h"

#include <QString>

namespace kv {

/// The further inputs of a run, one file name to a line: in the temporary folder while the run is under way, and in
/// the data folder of its cell afterwards.
inline const QString kInputsListName = QStringLiteral("~Inf2.lst");

/// Rows count from 1 (row A) and column 0 is a row's source. Row 0 means "no cell".
struct CellPos {
    int Row = 0;
    int Col = 0;

    bool IsValid() const { return Row > 0; }
    bool IsSource() const { return Col == 0; }
    CellPos Source() const { return {Row, 0}; }
    CellPos Left() const { return {Row, Col - 1}; }
    CellPos Right() const { return {Row, Col + 1}; }

    bool operator==(const CellPos&) const = default;
};

struct CellNameParts {
    QString Letter;
    QString Column;
};

QString RowLetter(int row);

/// Letters beyond the grid, such as the scratch rows Q and X, give its last row.
int RowOfLetter(const QString& letter, int rowCount = kMaxRows);

/// "A_3"; empty for row 0.
QString CellName(int row, int column);
QString CellName(CellPos cell);

/// "~A_3": how the names of a cell's files begin, and the name of its data folder.
QString CellFileBase(CellPos cell);

/// "A_12" and "~A_12" give "A" and "12"; anything else gives empty parts.
CellNameParts SplitCellName(const QString& name);
CellPos CellOfName(const QString& name, int rowCount = kMaxRows);

/// "~A_12_c3.ana" and "~A_12P.wav" give "A_12"; empty for a file that is not named after a cell.
QString CellNameOfFile(const QString& file);
CellPos CellOfFileName(const QString& file, int rowCount = kMaxRows);

/// "~A_3_c1.ana" belongs to A_3; "~A_30.wav" does not.
bool IsFileOfCell(const QString& file, CellPos cell);

/// The like-named file of another cell, in the same folder; a file of no cell is returned unchanged.
QString RenameToCell(CellPos cell, const QString& file);

} // namespace kv
