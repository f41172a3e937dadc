/*
 * Turns the raw text of a run into lines and flags by searching for fixed words.
 */
#include "runengine/runner/RunReport.h"

#include "platform/text/Text.h"

#include <QRegularExpression>

namespace kv {
namespace {

// "0 min 5 sec ERROR: x" becomes "ERROR: x"; without a message the line turns empty but keeps its
// place.
QString WithoutProgress(const QString& line)
{
    if (!line.contains("min") || !line.contains("sec"))
        return line;
    static const QRegularExpression kMessage("(INTERNAL )?ERROR|WARNING");
    const qsizetype message = line.indexOf(kMessage);
    return message < 0 ? QString() : line.mid(message);
}

} // namespace

RunReport JudgeOutput(const QString& output, ProgressLines progress)
{
    // The flags are read from the raw text, before any blanking.
    RunReport report{.Lines = SplitLines(output),
                     .Finished = output.contains("CDP FINISHED"),
                     .ErrorSeen = output.contains("ERROR"),
                     .FileInfoFinished = output.contains("SFLEN FINISHED")};
    if (progress == ProgressLines::Blank) {
        for (QString& line : report.Lines)
            line = WithoutProgress(line);
    }
    return report;
}

} // namespace kv
