/*
 * Turns values and templates into lines of a batch. A value that cannot be quoted does not fail at
 * once: Literal puts kSpoiler in its place, the mark travels through FillTemplate with the rest of
 * the text, and IsWritable finds it in the finished lines. Callers therefore need to check only
 * once, before they write.
 */
#include "runengine/scripts/ScriptText.h"

#include "platform/command/CommandLine.h"
#include "platform/files/Paths.h"

#include <QRegularExpression>

#include <algorithm>

namespace kv {
namespace {

// Unlike a line feed, it does not start a new line of a template.
constexpr QChar kSpoiler = u'\r';

// Quotes may open inside a word, and an unclosed one runs to the end of the text: a"b c"d e is two
// words.
const QRegularExpression kWord(R"((?:"[^"]*"?|[^\s"])+)");
const QRegularExpression kPlaceholder(R"(\{(\w+)\})");
// Such a word reads the same in a script, so it keeps its quotes where they were put.
const QRegularExpression kHarmlessWord(R"(^(?:[-+.:~\w/\\#]|"[-+.:~\w/\\# ]+")+$)");

// Replaced text is not searched again, so braces inside a value stay as they are.
template <typename Replacement>
QString ReplaceEach(const QString& text, const QRegularExpression& pattern, Replacement replacement)
{
    QString result;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text)) {
        result += QStringView(text).sliced(done, match.capturedStart() - done);
        result += replacement(match);
        done = match.capturedEnd();
    }
    return result + text.sliced(done);
}

QString DriveOf(const QString& folder)
{
    // A folder without a drive letter gives an empty line in the header.
    return folder.size() > 1 && folder[1] == ':' ? folder.left(2) : QString();
}

} // namespace

QStringList CommonHeader(const WorkspaceState& state, SearchPath path)
{
    QStringList lines{"echo off", DriveOf(state.Folders.TempDir), "cd " + Literal(state.Folders.TempDir)};
    if (path == SearchPath::Cdp)
        lines << PathLine({state.Folders.CDPDir});
    lines << "SET CDP_SOUND_EXT=wav";
    if (state.Settings.Memsize > kDefaultMemsize)
        lines << "SET CDP_MEMORY_BBSIZE=" + QString::number(state.Settings.Memsize);
    return lines << QString();
}

QString Literal(const QString& value)
{
    return QuoteArgument(value).value_or(kSpoiler);
}

bool IsWritable(const QStringList& lines)
{
    return std::ranges::none_of(lines,
                                [](const QString& line) { return line.contains(kSpoiler) || line.contains('\n'); });
}

QString PathLine(const QStringList& folders)
{
    QStringList quoted;
    for (const QString& folder : folders)
        quoted << (folder.isEmpty() ? folder : Literal(folder));
    return "PATH " + quoted.join(';');
}

QStringList FillTemplate(const QString& lines, const Placeholders& values)
{
    QString text = ReplaceEach(lines, kPlaceholder, [&](const QRegularExpressionMatch& match) {
        Q_ASSERT_X(values.contains(match.captured(1)), "FillTemplate", qPrintable(match.captured()));
        return values.value(match.captured(1));
    });
    // Raw string templates open and close with a line feed, which would add blank lines. The test
    // looks at the template, not at the filled text, so a value cannot trigger it.
    if (lines.startsWith('\n'))
        text.remove(0, 1);
    if (lines.endsWith('\n'))
        text.chop(1);
    return text.split('\n');
}

QStringList TokenizeCommandLine(const QString& text)
{
    QStringList words;
    // A pair of quotes with nothing between them still counts as a word, an empty one.
    for (const QRegularExpressionMatch& match : kWord.globalMatch(text))
        words << match.captured().remove('"');
    return words;
}

QString EscapeWords(const QString& text)
{
    // Outside quotes kSpoiler counts as a blank, so ReplaceEach copies it into the result for
    // IsWritable to find. A line feed left as it was would split the command in FillTemplate.
    return ReplaceEach(QString(text).replace('\n', kSpoiler), kWord, [](const QRegularExpressionMatch& match) {
        QString word = match.captured();
        // -b2.5 passes unchanged, while 50% holds a character outside the pattern and goes through
        // Literal.
        return kHarmlessWord.match(word).hasMatch() ? word : Literal(NativePath(word.remove('"')));
    });
}

} // namespace kv
