/*
 * Treats loose text as a table whose columns are counted over the numbers of its data lines alone.
 * One test decides what a data line is, and counting, reading and writing columns all go through
 * it, so values taken out of a table can be put back in the same order. The functions keep no
 * state and leave their arguments unchanged.
 */
#include "editors/datatext/DataTable.h"

#include "platform/text/Text.h"

#include <QRegularExpression>

namespace kv {
namespace {

bool IsBlank(const QString& line)
{
    return line.trimmed().isEmpty();
}

/// Where the field `column` stands among a line's words; -1 when there is none.
qsizetype WordOfColumn(const QStringList& words, int column)
{
    for (qsizetype i = 0; i < words.size(); ++i) {
        // The count falls at numbers alone: in "a 3 b 4" column 2 is reached at word 3. A column
        // below 1 never gets to zero and ends in -1.
        if (ToReal(words[i]) && --column == 0)
            return i;
    }
    return -1;
}

} // namespace

bool IsDataLine(const QString& line)
{
    static const QRegularExpression commentMark("[;#*\\[&'@]");
    return !IsBlank(line) && !line.contains(commentMark);
}

QStringList NumericFields(const QString& line)
{
    QStringList fields = Words(line);
    fields.removeIf([](const QString& word) { return !ToReal(word); });
    return fields;
}

int CountColumns(const QStringList& lines)
{
    std::optional<int> previous;
    for (const QString& line : lines) {
        if (!IsDataLine(line))
            continue;
        const int count = int(NumericFields(line).size());
        // An empty optional equals no number, so the first data line cannot end the loop. Counts
        // of 3, 2, 2 give 2.
        if (count == previous)
            break;
        previous = count;
    }
    return previous.value_or(0);
}

std::optional<QStringList> ExtractColumn(const QStringList& table, int column)
{
    QStringList values;
    for (const QString& line : table) {
        if (!IsDataLine(line))
            continue;
        // value() gives an empty string beyond the end, which is how a short line is noticed.
        values << NumericFields(line).value(column - 1);
        if (values.last().isEmpty())
            return std::nullopt;
    }
    return values;
}

std::optional<QStringList> PutColumn(const QStringList& table, int column, const QStringList& values)
{
    QStringList lines = table;
    qsizetype used = 0;
    for (QString& line : lines) {
        if (!IsDataLine(line))
            continue;
        QStringList words = Words(line);
        const qsizetype place = WordOfColumn(words, column);
        // This finds too few values; the test after the loop finds too many.
        if (place < 0 || used == values.size())
            return std::nullopt;
        words[place] = values[used++];
        line = words.join('\t');
    }
    return used == values.size() ? std::optional(lines) : std::nullopt;
}

QStringList FilledLines(const QStringList& lines)
{
    QStringList filled;
    for (const QString& line : lines) {
        if (!IsBlank(line))
            filled << line.trimmed();
    }
    return filled;
}

QStringList CloseGaps(const QStringList& lines)
{
    QStringList rest = lines.mid(1);
    rest.removeIf(IsBlank);
    return lines.mid(0, 1) + rest;
}

} // namespace kv
