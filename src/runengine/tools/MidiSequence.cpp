/*
 * Turns mf2t's text into sequence lines, one for each finished note: channel, start, pitch, level
 * and length. The text is read twice, first for the tick resolution that TempoMap needs, then for
 * tempo changes and notes. Times stay in ticks until the second reading is over, because a tempo
 * change may stand in a later track than the notes it affects. Unreadable data is noted in
 * Problems and reading goes on.
 */
#include "runengine/tools/MidiSequence.h"

#include "platform/text/Text.h"

#include <algorithm>
#include <map>
#include <vector>

namespace kv {
namespace {

// Ticks per quarter note, used when the text gives no usable value.
constexpr int kDefaultResolution = 768;
constexpr double kDefaultTempo = 500'000.0; ///< microseconds per quarter note: 120 beats a minute

// Start and End are in ticks. An End of -1 means that the note is still sounding.
struct Note {
    qint64 Start = 0;
    qint64 End = -1;
    int Channel = 0;
    int Number = 0;
    double Level = 0.0;
};

/// Seconds at each tick, from the tempo changes, which may stand in any track.
class TempoMap {
public:
    explicit TempoMap(int resolution) : m_resolution(resolution) {}

    // The map keeps the changes in tick order, whichever track they come from; a second change at
    // the same tick replaces the first.
    void Change(qint64 tick, double tempo) { m_changes[tick] = tempo; }

    // Adds up the stretches between changes, each at the tempo in force there. With resolution 480
    // and a change to 1,000,000 at tick 480, tick 960 lies at 0.5 + 1.0 = 1.5 seconds.
    double Seconds(qint64 tick) const
    {
        double seconds = 0.0;
        qint64 at = 0;
        double tempo = kDefaultTempo;
        for (const auto& [change, next] : m_changes) {
            if (change >= tick)
                break;
            seconds += double(change - at) * tempo / 1e6 / m_resolution;
            at = change;
            tempo = next;
        }
        return seconds + double(tick - at) * tempo / 1e6 / m_resolution;
    }

private:
    int m_resolution;
    std::map<qint64, double> m_changes;
};

/// The number after "name=" in a field. A field without the name, or without a number after it, is reported with
/// its own text; reading goes on with 0.
int FieldValue(const QString& field, const QString& name, const QString& missing, const QString& unreadable,
               QStringList& problems)
{
    if (!field.startsWith(name)) {
        problems << missing;
        return 0;
    }
    const std::optional<int> value = ToInt(QStringView(field).mid(name.size()));
    if (!value)
        problems << unreadable;
    return value.value_or(0);
}

} // namespace

MidiSequence SequenceOfMidiText(const QStringList& text)
{
    MidiSequence result;
    int resolution = kDefaultResolution;
    for (const QString& line : text) {
        const QStringList fields = line.simplified().split(' ');
        if (fields.value(0) == "MFile") {
            const std::optional<int> read = ToInt(fields.value(3));
            if (!read || *read <= 0)
                result.Problems << "Problem Reading Tick Resolution";
            // Seconds divides by the resolution, so zero must not get through.
            resolution = read && *read > 0 ? *read : kDefaultResolution;
        }
    }

    // Fields are compared whole, so that a track named "On" or "Tempo" is only a name.
    TempoMap tempi(resolution);
    std::vector<Note> notes;
    for (const QString& line : text) {
        const QStringList fields = line.simplified().split(' ');
        const QString kind = fields.value(1);
        if (kind != "Tempo" && kind != "On" && kind != "Off")
            continue;
        const std::optional<int> tick = ToInt(fields.value(0));
        if (!tick) {
            result.Problems << "Problem reading Tick value";
            continue;
        }
        if (kind == "Tempo") {
            const std::optional<double> tempo = ToReal(fields.value(2));
            if (tempo && *tempo > 0)
                tempi.Change(*tick, *tempo);
            else
                result.Problems << "Problem reading Tempo";
            continue;
        }
        QStringList& problems = result.Problems;
        const int channel = FieldValue(fields.value(2), "ch=", "Problem reading MIDI Channel data",
                                       "Problem reading MIDI Channel value", problems);
        const int number = FieldValue(fields.value(3), "n=", "Problem reading MIDI pitch",
                                      "Problem reading MIDI Pitch value", problems);
        const int velocity = FieldValue(fields.value(4), "v=", "Problem reading MIDI Velocity",
                                        "Problem reading MIDI Velocity value", problems);
        // In MIDI an On with velocity 0 ends a note, so it goes on to the search below like an
        // Off.
        if (kind == "On" && velocity > 0) {
            notes.push_back({.Start = *tick, .Channel = channel, .Number = number, .Level = velocity / 127.0});
            continue;
        }
        // Takes the first open note in reading order, so when the same note is struck twice before
        // an Off, the earlier one ends first. An Off that matches nothing is ignored.
        const auto sounding = std::ranges::find_if(
            notes, [&](const Note& note) { return note.End < 0 && note.Channel == channel && note.Number == number; });
        if (sounding != notes.end())
            sounding->End = *tick;
    }

    // A note that was never ended has no length to write.
    std::erase_if(notes, [](const Note& note) { return note.End < 0; });
    // Tracks are read one after another, so their notes have to be merged by time; those with the
    // same start keep their reading order.
    std::ranges::stable_sort(notes, {}, &Note::Start);
    int channels = 1;
    for (const Note& note : notes) {
        const double start = tempi.Seconds(note.Start);
        // Channel 1, note 60, velocity 64, from tick 480 to 960 at resolution 480 and the default
        // tempo, gives: 1 0.500000 60.00 0.504 0.500
        result.Lines << QString::number(note.Channel) + " " + Fixed(start, 6) + " " + QString::number(note.Number) +
                            ".00 " + Fixed(note.Level, 3) + " " + Fixed(tempi.Seconds(note.End) - start, 3);
        channels = std::max(channels, note.Channel);
    }
    // The heading holds one 60 for each channel up to the highest used, and at least two: notes on
    // channels 1 and 4 give 60 60 60 60. With no notes there is no heading either.
    if (!result.Lines.isEmpty())
        result.Lines.prepend(QStringList(std::max(channels, 2), "60").join(' '));
    return result;
}

} // namespace kv
