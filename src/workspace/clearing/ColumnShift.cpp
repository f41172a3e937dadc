#include "workspace/clearing/ColumnShift.h"

#include <QRegularExpression>

namespace kv {
namespace {

/// Adds `offset` to every number from `first` on that directly follows `lead`.
QString ShiftNumbersAfter(const QString& lead, const QString& text, int first, int offset)
{
    const QRegularExpression number("(?<=" + QRegularExpression::escape(lead) + R"()\d{1,2}(?!\d))");
    QString result;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : number.globalMatch(text)) {
        const int column = match.captured().toInt();
        result += text.mid(copied, match.capturedStart() - copied);
        result += QString::number(column >= first ? column + offset : column);
        copied = match.capturedEnd();
    }
    return result + text.mid(copied);
}

} // namespace

QString ColumnShift::InText(const QString& text) const
{
    return ShiftNumbersAfter('~' + RowLetter(First.Row) + '_', text, First.Col, Offset);
}

QString ColumnShift::InCallLine(const QString& line, CellPos owner) const
{
    const QString letter = RowLetter(First.Row);
    // The first moved cell goes on reading whichever cell is on its left.
    const int firstInput = owner == First ? First.Col - 1 : First.Col;
    const QString withInput = ShiftNumbersAfter('~' + letter + ' ', InText(line), firstInput, Offset);
    return ShiftNumbersAfter(":: " + letter + '_', withInput, First.Col, Offset);
}

} // namespace kv
