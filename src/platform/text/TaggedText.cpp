/*
 * Looks up entries by their bracketed number in a list of lines. Both lookups search with
 * FindHolding, and a miss gives an empty result.
 */
#include "platform/text/TaggedText.h"

#include <algorithm>

namespace kv {
namespace {

QStringList::const_iterator FindHolding(QStringList::const_iterator from, const QStringList& lines, const QString& text)
{
    return std::find_if(from, lines.end(), [&](const QString& line) { return line.contains(text); });
}

} // namespace

QString TagOf(int number)
{
    // The closing bracket keeps 19 from matching "[195]".
    return '[' + QString::number(number) + ']';
}

QString TaggedLine(const QStringList& lines, int number)
{
    const QString tag = TagOf(number);
    const auto line = FindHolding(lines.begin(), lines, tag);
    // The cut counts from the start of the trimmed line: "  [195]  Echo " becomes "Echo".
    return line == lines.end() ? QString() : line->trimmed().mid(tag.size()).trimmed();
}

QStringList TaggedSection(const QStringList& lines, int number)
{
    const auto heading = FindHolding(lines.begin(), lines, TagOf(number));
    if (heading == lines.end())
        return {};
    // Without a further "[" the section runs to the last line.
    return {heading + 1, FindHolding(heading + 1, lines, "[")};
}

} // namespace kv
