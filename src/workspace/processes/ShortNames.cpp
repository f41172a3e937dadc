/*
 * Translates between process numbers and names by searching the lines of Shortnames.txt, which are
 * requested again for each lookup.
 */
#include "workspace/processes/ShortNames.h"

#include "platform/files/TextFile.h"
#include "platform/text/TaggedText.h"
#include "platform/text/Text.h"

namespace kv {

namespace {

// The file name is appended as it is, so batDir must end in a separator.
QStringList ShortNameLines(const QString& batDir)
{
    return LinesOf(batDir + "Shortnames.txt");
}

} // namespace

QString ProcessShortName(const QString& batDir, int process)
{
    return process == 0 ? QString() : TaggedLine(ShortNameLines(batDir), process);
}

int ProcessNumberByName(const QString& batDir, const QString& name)
{
    const QString wanted = name.trimmed();
    if (wanted.isEmpty())
        return 0;
    for (const QString& rawLine : ShortNameLines(batDir)) {
        const QString line = rawLine.trimmed();
        // In "[12] Name" close is 3: the number is the two characters from 1, the name starts at
        // 4. The first line with the name decides, and a negative or unreadable number gives 0.
        const qsizetype close = line.indexOf(']');
        if (line.startsWith('[') && close > 0 &&
            line.mid(close + 1).trimmed().compare(wanted, Qt::CaseInsensitive) == 0)
            return qMax(0, ToInt(line.mid(1, close - 1)).value_or(0));
    }
    return 0;
}

} // namespace kv
