/*
 * Works out the times of a Selection and the arguments and names that depend on them. Times stay
 * as text, so that they reach the script as they were given, and become numbers only to be
 * compared or subtracted.
 */
#include "runengine/scripts/ScriptRequest.h"

#include "platform/text/Text.h"
#include "runengine/scripts/ScriptText.h"
#include "workspace/processes/ProcessNumbers.h"

namespace kv {
namespace {

double Seconds(const QString& text)
{
    return ToReal(text).value_or(0.0);
}

} // namespace

void ScriptRequest::SetSelection(const QString& start, const QString& end, const QString& inputLength)
{
    SegmentMode = true;
    SegStart = start.trimmed().isEmpty() ? "0" : start.trimmed();
    SegEnd = ClampSelectionEnd(end, inputLength);
    // Uses the clamped end, so SegEnd must be set first.
    SegEndsAtFileEnd = SelectionReachesEnd(SegEnd, inputLength);
}

int ScriptRequest::Infile2Count() const
{
    return int(TokenizeCommandLine(Request.Infile2).size());
}

QString ClampSelectionEnd(const QString& end, const QString& inputLength)
{
    const double length = Seconds(inputLength);
    // A length that is empty or unreadable counts as 0 and clamps nothing. With a length of 2.5,
    // an end of 2.6 becomes "2.5".
    const bool beyond = length > 0 && Seconds(end) > length;
    return (beyond || end.trimmed().isEmpty() ? inputLength : end).trimmed();
}

bool SelectionReachesEnd(const QString& end, const QString& inputLength)
{
    return Seconds(end) >= Seconds(inputLength) - kSelectionEndMargin;
}

QString SelectionArguments(int process, const QString& start, const QString& end)
{
    // From 1.5 to 4, silence gets "1.5 2.5" and other processes "1.5 4".
    const QString last = process == process::OverwriteSilence ? SecondsText(Seconds(end) - Seconds(start)) : end;
    return " " + EscapeWords(start) + " " + EscapeWords(last);
}

QString WaitingOutputName(const QString& firstOutputCell, const QString& rowLetter, const QString& extension)
{
    return "~" + firstOutputCell + "_to" + rowLetter + extension;
}

} // namespace kv
