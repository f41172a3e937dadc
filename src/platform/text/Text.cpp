/*
 * Converts between text, numbers, lines and bytes with functions that share no changing state.
 * ToInt and ToReal accept the text as a whole or return nothing, whereas LeadingInt takes what
 * stands in front and falls back to 0.
 */
#include "platform/text/Text.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QStringDecoder>

#include <cmath>

namespace kv {

std::optional<int> ToInt(QStringView text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

int LeadingInt(QStringView text)
{
    static const QRegularExpression number(R"(^\s*([+-]?)(?:(?:\$|0[xX])([0-9a-fA-F]+)|([0-9]+)))");
    const QRegularExpressionMatch match = number.match(text.toString());
    // Group 2 holds hexadecimal digits and group 3 decimal ones: "-$1F dB" gives -31 and "12abc"
    // gives 12. Without a match, or with a number too large for int, toInt yields 0.
    const int size = match.captured(2).isEmpty() ? match.captured(3).toInt() : match.captured(2).toInt(nullptr, 16);
    return match.captured(1) == "-" ? -size : size;
}

std::optional<double> ToReal(QStringView text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

QString Fixed(double value, int decimals, int width)
{
    return QString::number(value, 'f', decimals).rightJustified(width);
}

QString General(double value, int digits, int exponentDigits)
{
    if (value == 0 || !std::isfinite(value))
        return QString::number(value == 0 ? 0 : value);
    const auto shortest = [](QString number) {
        // Zeros go just after a decimal point, so "1000" stays whole.
        while (number.contains('.') && (number.endsWith('0') || number.endsWith('.')))
            number.chop(1);
        return number;
    };
    const QString scientific = QString::number(value, 'e', digits - 1);
    // Taken after rounding: 999.96 with 4 digits is 1.000e+03, so it is written "1000". 1234567
    // has exponent 6, too large for 4 digits, and becomes "1.235E006".
    const int exponent = scientific.section('e', 1).toInt();
    if (exponent >= -5 && exponent < digits)
        return shortest(QString::number(value, 'f', digits - 1 - exponent));
    return shortest(scientific.section('e', 0, 0)) + (exponent < 0 ? "E-" : "E") +
           QString::number(std::abs(exponent)).rightJustified(exponentDigits, '0');
}

QString DateAndTimeText()
{
    return QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm:ss");
}

QStringList SplitLines(const QString& text)
{
    // The pair goes first, or "\r\n" would count as two line ends.
    QStringList lines = QString(text).replace("\r\n", "\n").replace('\r', '\n').split('\n');
    // split returns at least one part, so last() exists; an empty text ends up with no lines.
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QStringList Words(const QString& line)
{
    return line.simplified().split(' ', Qt::SkipEmptyParts);
}

QString DecodeText(const QByteArray& bytes)
{
    // Stateless makes a character cut off at the end an error, instead of keeping it for a next
    // call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

} // namespace kv
