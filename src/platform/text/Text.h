#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace kv {

/// The whole number that the text is, blanks around it aside.
std::optional<int> ToInt(QStringView text);

/// The whole number that the text begins with (decimal, or hexadecimal after "$" or "0x"); 0 when there is none.
int LeadingInt(QStringView text);

/// The finite number that the text is, with "." as its decimal point.
std::optional<double> ToReal(QStringView text);

/// `value` with a fixed count of decimals, padded on the left to `width`.
QString Fixed(double value, int decimals, int width = 0);

/// `value` with at most so many significant digits and no trailing zeros. What is too large for them, or below
/// 0.00001, is written like "1.5E006".
QString General(double value, int digits, int exponentDigits = 3);

/// A time as the CDP programs are given it: six decimals.
inline QString SecondsText(double seconds)
{
    return Fixed(seconds, 6, 8);
}

/// The present moment, for headings: the date as yyyy-mm-dd, then the time.
QString DateAndTimeText();

/// The lines of a text with any kind of line end. A final line end adds no empty line.
QStringList SplitLines(const QString& text);

/// The fields of a line, separated by any run of blanks and tabs.
QStringList Words(const QString& line);

/// UTF-8 where the bytes are that, else the single-byte text of older files.
QString DecodeText(const QByteArray& bytes);

} // namespace kv
