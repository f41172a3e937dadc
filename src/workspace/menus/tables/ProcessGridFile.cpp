/*
 * Turns the lines of a process grid file into rows of numbered cells, each row opened by a heading
 * line.
 */
#include "workspace/menus/tables/ProcessGridFile.h"

#include "platform/text/Text.h"

namespace kv {
namespace {

constexpr int kMostRows = 21;
constexpr int kMostColumns = 20;

ProcessGridCell ParseCell(const QString& line)
{
    // "[206] Cut;" has its bracket at 4, which gives 206 and, less the closing semicolon, "Cut".
    const qsizetype end = line.indexOf(']');
    QString name = line.mid(end + 1).trimmed();
    name.chop(1);
    return {end > 0 ? ToInt(line.mid(1, end - 1)).value_or(0) : 0, name};
}

} // namespace

QString ProcessGridFileName(int group)
{
    return QString("ProcessGrid%1.txt").arg(group);
}

QList<ProcessGridRow> ParseProcessGrid(const QStringList& lines)
{
    QList<ProcessGridRow> rows(1);
    for (const QString& line : lines) {
        const bool opensRow = line.contains('*');
        // The unheaded first row comes on top of the 21. A 21st cell in a row ends all reading.
        if (opensRow ? rows.size() > kMostRows : rows.last().Cells.size() == kMostColumns)
            break;
        if (opensRow)
            rows.append({line.mid(1).trimmed(), {}});
        else
            rows.last().Cells << ParseCell(line);
    }
    return rows;
}

} // namespace kv
