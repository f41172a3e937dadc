/*
 * Turns the lines of a breakpoint file into points and back, keeping the numbers as text. Parsing
 * first reads a single column as X and then decides whether it must be Y.
 */
#include "editors/breakpoint/model/BreakpointText.h"

#include "platform/text/Text.h"

#include <algorithm>

namespace kv {
namespace {

QString WithoutTrailingZeros(QString number)
{
    // "1.500" becomes "1.5" and "2.000" becomes "2.0". Whole numbers and exponents stay as they
    // are, since cutting the zeros of "100" or "1e10" would change the value.
    if (!number.contains('.') || number.contains('e', Qt::CaseInsensitive))
        return number;
    while (number.endsWith('0'))
        number.chop(1);
    return number.endsWith('.') ? number + '0' : number;
}

/// Lists of splice times name one of two sounds with a letter beside each time.
QString WithoutSoundLetters(QString line)
{
    for (const char letter : {'a', 'b'}) {
        if (const qsizetype at = line.indexOf(letter); at >= 0)
            line[at] = ' ';
    }
    return line;
}

bool RunsForward(const GraphPoints& points)
{
    return points.isEmpty() || (points.first().X() >= 0 && std::ranges::is_sorted(points, {}, &GraphPoint::X));
}

} // namespace

std::optional<BreakpointFile> ParseBrkLines(const QStringList& lines, Columns listColumn)
{
    BreakpointFile file;
    bool isList = true;
    for (const QString& line : lines) {
        const QString data = line.section(';', 0, 0).trimmed();
        if (data.isEmpty())
            continue;
        const QStringList fields = Words(WithoutSoundLetters(data));
        // A line with nothing but sound letters ends the reading; the points before it are kept.
        if (fields.isEmpty())
            break;
        const QString y = fields.value(1, "0");
        if (fields.size() > 2 || !ToReal(fields[0]) || !ToReal(y))
            return std::nullopt;
        isList &= fields.size() == 1;
        file.Points << GraphPoint{WithoutTrailingZeros(fields[0]), WithoutTrailingZeros(y)};
    }

    // The list 5, 3 decreases, so it cannot be times and is taken as Y. The swap then leaves "0"
    // as each X, which passes the last test.
    if (isList)
        file.Holds = RunsForward(file.Points) ? listColumn : Columns::YOnly;
    if (file.Holds == Columns::YOnly) {
        for (GraphPoint& point : file.Points)
            std::swap(point.XText, point.YText);
    }
    return RunsForward(file.Points) ? std::optional(file) : std::nullopt;
}

QStringList BuildBrkLines(const GraphPoints& points, Columns columns)
{
    QStringList lines;
    for (const auto& [x, y] : points)
        lines << (columns == Columns::Both ? x + '\t' + y : columns == Columns::XOnly ? x : y);
    return lines;
}

int DecimalsOf(const QString& number)
{
    const QString lower = number.toLower();
    const int written = int(lower.section('e', 0, 0).section('.', 1).size());
    // The exponent moves the point: "1.5e-3" needs 1 + 3 = 4 decimals, "1.25e1" needs 2 - 1 = 1.
    return std::clamp(written - lower.section('e', 1).toInt(), 0, kMaxGraphDecimals);
}

} // namespace kv
