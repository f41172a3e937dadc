/*
 * Translates between grid positions, cell names such as A_3 and the file names built on them.
 * Parsing never fails loudly: a name that does not fit gives empty text or row 0.
 */
#include "workspace/grid/CellNames.h"

#include "platform/files/Paths.h"

#include <QRegularExpression>

#include <algorithm>

namespace kv {

QString RowLetter(int row)
{
    // Out-of-range rows are clamped, so row 0 gives A; CellName tests for row 0 before it calls
    // this.
    return QChar('A' + std::clamp(row, 1, 26) - 1);
}

int RowOfLetter(const QString& letter, int rowCount)
{
    // Characters before A give 0. With 10 rows, "c" gives 3 and "X" gives 10.
    return letter.isEmpty() ? 0 : std::clamp(letter.front().toUpper().unicode() - 'A' + 1, 0, rowCount);
}

QString CellName(int row, int column)
{
    return row == 0 ? QString() : RowLetter(row) + '_' + QString::number(column);
}

QString CellName(CellPos cell)
{
    return CellName(cell.Row, cell.Col);
}

QString CellFileBase(CellPos cell)
{
    return '~' + CellName(cell);
}

CellNameParts SplitCellName(const QString& name)
{
    if (name.size() < 3 || name.size() > 5 || !name.contains('_'))
        return {};
    const QString bare = name.startsWith('~') ? name.mid(1) : name;
    return {bare.left(1), bare.section('_', 1)};
}

CellPos CellOfName(const QString& name, int rowCount)
{
    const CellNameParts parts = SplitCellName(name);
    bool isNumber = false;
    const int column = parts.Column.toInt(&isNumber);
    return isNumber ? CellPos{RowOfLetter(parts.Letter, rowCount), column} : CellPos{};
}

QString CellNameOfFile(const QString& file)
{
    // The P is dropped only after a digit, and the channel part only at the end: ~A_12P_c3 yields
    // A_12.
    static const QRegularExpression cellFile(R"(^~(._.*?)(?:(?<=\d)P)?(?:_c\d+)?$)");
    return cellFile.match(NameWithoutExt(FileNameOnly(file))).captured(1);
}

CellPos CellOfFileName(const QString& file, int rowCount)
{
    return CellOfName(CellNameOfFile(file), rowCount);
}

bool IsFileOfCell(const QString& file, CellPos cell)
{
    const QString name = FileNameOnly(file);
    const QString base = CellFileBase(cell);
    // Row 0 has the bare base "~", which would match nearly any cell's file, hence the validity
    // test.
    return cell.IsValid() && name.startsWith(base, Qt::CaseInsensitive) &&
           (name.size() == base.size() || !name[base.size()].isDigit());
}

QString RenameToCell(CellPos cell, const QString& file)
{
    static const QRegularExpression cellPart(R"(^~[A-Za-z]_-?\d+)");
    const QString name = FileNameOnly(file);
    const QRegularExpressionMatch match = cellPart.match(name);
    if (!match.hasMatch())
        return file;
    // Moving ~A_3_c1.ana to B_2 keeps the tail and gives ~B_2_c1.ana.
    return FolderOf(UnquoteName(file)) + CellFileBase(cell) + name.mid(match.capturedLength());
}

} // namespace kv
