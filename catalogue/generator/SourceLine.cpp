/*
 * Cuts the text of a catalogue file into keyword lines and records faults against the place of a
 * line, so that a reader can go on past the first fault.
 */
#include "catalogue/generator/SourceLine.h"

namespace kv::catalogue {

bool Faults::Require(bool holds, const SourceLine& line, const QString& text)
{
    if (!holds)
        Add(line, text);
    return holds;
}

QList<SourceLine> SplitSource(const QString& fileName, const QString& text)
{
    QList<SourceLine> lines;
    int number = 0;
    for (const QString& raw : text.split('\n')) {
        ++number;
        const QString content = raw.trimmed().replace('\t', ' ');
        if (content.isEmpty() || content.startsWith('#'))
            continue;
        SourceLine line;
        line.Place = fileName + ":" + QString::number(number);
        line.Keyword = content.section(' ', 0, 0);
        line.Rest = content.section(' ', 1).trimmed();
        for (const QString& field : line.Rest.split('|'))
            line.Fields << field.trimmed();
        // For "mode 1 | Fast" Words becomes {1} and Fields keeps {Fast}. An empty Rest still
        // splits into one empty field, so there is one to take.
        line.Words = line.Fields.takeFirst().split(' ', Qt::SkipEmptyParts);
        lines << line;
    }
    return lines;
}

} // namespace kv::catalogue
