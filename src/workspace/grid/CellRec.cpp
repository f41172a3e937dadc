/*
 * Interprets the text fields of a cell record, turning stored channel codes, numbers, packed
 * values and peaks into usable ones, and keeps the loop in step with the sound's length.
 */
#include "workspace/grid/CellRec.h"

#include "platform/text/Text.h"
#include "workspace/grid/ChannelFiles.h"

#include <QHash>

namespace kv {

int ChannelCode(const QString& channelText)
{
    static const QHash<QString, int> letters{{"M", 1}, {"S", 2}, {"Q", 4}, {"O", 8}};
    // A number wins over the letters, which are matched in upper case only.
    return ToInt(channelText).value_or(letters.value(channelText));
}

QString FirstMultiValue(const QString& field)
{
    const QString text = field.trimmed();
    return text.startsWith('#') && text.contains('|') ? text.section('|', 1, 1) : text;
}

namespace {

/// A loop end is stored to the sample, a length to six decimals.
constexpr double kLoopEndTolerance = 1e-4;

} // namespace

bool TCellRec::LoopIsWhole(double length) const
{
    return LoopStart <= 0 && (LoopEnd < 0 || LoopEnd >= length - kLoopEndTolerance);
}

void TCellRec::TakeLength(const QString& seconds)
{
    // Must run before Length is overwritten, as it compares with the old sound. A loop from 0 to 4
    // of a 4-second sound becomes open-ended; one ending at 3 stays.
    if (LoopIsWhole(ToReal(Length).value_or(0)))
        LoopEnd = -1;
    Length = seconds;
}

std::optional<int> TCellRec::ProcessNo() const
{
    return ToInt(ProgId);
}

std::optional<int> TCellRec::ModeNo() const
{
    return ToInt(Mode);
}

QStringList TCellRec::PeakList() const
{
    QStringList peaks = Peaks.split('\t');
    // The closing tab leaves an empty last piece, and so does an empty field.
    peaks.removeLast();
    return peaks.mid(0, kMaxChannelFiles);
}

void TCellRec::SetPeakList(const QStringList& peaks)
{
    Peaks.clear();
    for (const QString& peak : peaks.mid(0, kMaxChannelFiles)) {
        if (peak.isEmpty())
            break;
        Peaks += peak + '\t';
    }
}

} // namespace kv
