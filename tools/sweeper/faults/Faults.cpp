/*
 * Turns the text list of CDP's faults into entries that can be looked up by process and mode.
 * Reading a file hands its lines to the parser, which makes an entry or a problem of each line
 * that holds text, so that one bad line does not hide the others.
 */
#include "Faults.h"

#include "platform/files/TextFile.h"

#include <QRegularExpression>

namespace kv::sweep {

const CdpFault* CdpFaults::Find(int process, int mode) const
{
    // An entry for the whole process is kept only as a fallback while the search goes on: with 12
    // and then 12/3 listed, mode 3 gets the second and mode 4 the first. The pointer leads into
    // Entries, so it holds only until that list changes.
    const CdpFault* found = nullptr;
    for (const CdpFault& fault : Entries) {
        if (fault.Process == process && fault.Mode == mode)
            return &fault;
        if (fault.Process == process && fault.Mode == 0)
            found = &fault;
    }
    return found;
}

CdpFaults ParseCdpFaults(const QStringList& lines)
{
    static const QRegularExpression runs(R"(^(\d+)(?:/(\d+))?$)");
    CdpFaults faults;
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const QString line = lines[index].trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QString where = QString("line %1: ").arg(index + 1);
        // The command line comes last, so that it may hold any character.
        const qsizetype first = line.indexOf('|');
        const qsizetype second = first < 0 ? -1 : line.indexOf('|', first + 1);
        if (second < 0) {
            faults.Problems << where + "needs PROCESS[/MODE] | reason | command line";
            continue;
        }
        const QRegularExpressionMatch match = runs.match(line.left(first).trimmed());
        const CdpFault fault{
            .Process = match.captured(1).toInt(),
            .Mode = match.captured(2).toInt(),
            .Reason = line.mid(first + 1, second - first - 1).trimmed(),
            .Command = line.mid(second + 1).trimmed(),
        };
        // A missing mode converts to 0, which stands for every mode, so a written "12/0" is
        // refused. A number too large for an int converts to 0 as well and is caught here.
        if (!match.hasMatch() || fault.Process <= 0 || (match.hasCaptured(2) && fault.Mode <= 0))
            faults.Problems << where + "\"" + line.left(first).trimmed() + "\" is not PROCESS or PROCESS/MODE";
        else if (fault.Reason.isEmpty() || fault.Command.isEmpty())
            faults.Problems << where + "needs a reason and the bare command line that fails";
        else
            faults.Entries << fault;
    }
    return faults;
}

CdpFaults ReadCdpFaults(const QString& file)
{
    if (!QFileInfo(file).isFile())
        return {.Problems = {file + " cannot be read"}};
    return ParseCdpFaults(LinesOf(file));
}

} // namespace kv::sweep
