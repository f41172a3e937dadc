/*
 * Turns the bytes of a Standard MIDI File into lines of text, or into one sentence on why it
 * cannot. MidiFileAsText checks the header, then walks the chunks and hands each track's bytes to
 * ReadTrack, which adds up the delta times and writes one line for each tempo, track name and
 * note. Both read through a Reader, whose failed reads come back as nothing and are turned into
 * the problem text. Text from earlier tracks is dropped when a later one fails.
 */
#include "platform/midifile/MidiFile.h"

#include <algorithm>

namespace kv {
namespace {

constexpr std::uint8_t kMeta = 0xFF;
constexpr std::uint8_t kSysEx = 0xF0;
constexpr std::uint8_t kSysExContinued = 0xF7;
constexpr std::uint8_t kTempo = 0x51;
constexpr std::uint8_t kTrackName = 0x03;
constexpr std::uint8_t kEndOfTrack = 0x2F;
/// A delta time or length takes at most four bytes of seven bits.
constexpr int kLongestNumber = 4;

/// Reads forward through bytes; every read that would pass the end fails instead.
class Reader {
public:
    // The bytes are only viewed, so they must outlive the reader and the spans it hands out.
    explicit Reader(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}

    bool AtEnd() const { return m_place >= m_bytes.size(); }

    std::optional<std::uint8_t> Byte()
    {
        if (AtEnd())
            return std::nullopt;
        return m_bytes[m_place++];
    }
    // The highest byte comes first: 00 00 01 E0 gives 480. A count above 4 would push the first
    // bytes out of the value.
    std::optional<std::uint32_t> Fixed(int count)
    {
        std::uint32_t value = 0;
        for (int i = 0; i < count; ++i) {
            const std::optional<std::uint8_t> byte = Byte();
            if (!byte)
                return std::nullopt;
            value = value << 8 | *byte;
        }
        return value;
    }
    std::optional<std::uint32_t> Variable()
    {
        std::uint32_t value = 0;
        for (int i = 0; i < kLongestNumber; ++i) {
            const std::optional<std::uint8_t> byte = Byte();
            if (!byte)
                return std::nullopt;
            // Seven bits come from each byte, and a set top bit says that more follow: 83 60 gives
            // 3 * 128 + 96 = 480. A fourth byte that still has the bit set makes the number
            // invalid.
            value = value << 7 | (*byte & 0x7F);
            if (!(*byte & 0x80))
                return value;
        }
        return std::nullopt;
    }
    /// At most `count` bytes: as many as are left.
    std::span<const std::uint8_t> TakeUpTo(std::uint32_t count)
    {
        // The place never passes the end, so this difference cannot wrap below zero.
        const size_t taken = std::min<size_t>(count, m_bytes.size() - m_place);
        m_place += taken;
        return m_bytes.subspan(m_place - taken, taken);
    }
    std::optional<std::span<const std::uint8_t>> Take(std::uint32_t count)
    {
        // Comparing with what is left, instead of adding the count to the place, keeps a huge
        // count from overflowing.
        if (count > m_bytes.size() - m_place)
            return std::nullopt;
        const std::span<const std::uint8_t> taken = m_bytes.subspan(m_place, count);
        m_place += count;
        return taken;
    }
    std::optional<std::string> Tag()
    {
        const std::optional<std::span<const std::uint8_t>> tag = Take(4);
        if (!tag)
            return std::nullopt;
        return std::string(tag->begin(), tag->end());
    }

private:
    std::span<const std::uint8_t> m_bytes;
    size_t m_place = 0;
};

// Makes a name fit on one line between quotes: line ends become spaces, quotes and backslashes get
// a backslash before them, and a zero byte ends the text.
std::string Quoted(std::span<const std::uint8_t> text)
{
    std::string quoted = "\"";
    for (const std::uint8_t c : text) {
        if (c == 0)
            break;
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += (c == '\n' || c == '\r') ? ' ' : char(c);
    }
    return quoted + "\"";
}

std::string Line(std::uint64_t tick, const std::string& rest)
{
    return std::to_string(tick) + ' ' + rest + '\n';
}

/// The events of one track chunk; a problem ends the whole file, as a track read in part would mislead.
std::optional<std::string> ReadTrack(std::span<const std::uint8_t> chunk, std::string& problem)
{
    // This reader sees one chunk alone, so an event with a wrong length cannot run on into the
    // next track.
    Reader track(chunk);
    std::string text = "MTrk\n";
    // Ticks count from the start of the track. The sum has 64 bits because many deltas of up to 28
    // bits may add up to more than 32.
    std::uint64_t tick = 0;
    // The last channel status, or 0 while there is none to repeat.
    std::uint8_t running = 0;
    const auto fail = [&problem](const char* why) -> std::optional<std::string> {
        problem = why;
        return std::nullopt;
    };
    while (!track.AtEnd()) {
        const std::optional<std::uint32_t> delta = track.Variable();
        std::optional<std::uint8_t> first = track.Byte();
        if (!delta || !first)
            return fail("a track ends inside an event");
        tick += *delta;
        std::uint8_t status = *first;
        if (status < 0x80) {
            // Running status: the byte is the first data byte of a message like the last one.
            if (!running)
                return fail("a track has data where a status byte belongs");
            status = running;
        } else {
            // From here on `first` has a value only under running status, when it is a data byte
            // already read.
            first = std::nullopt;
        }

        if (status == kMeta) {
            // A meta event ends running status, so the next event must bring its own status byte.
            running = 0;
            const std::optional<std::uint8_t> type = track.Byte();
            // Each read depends on the one before it, so the single test of `data` covers a
            // missing type, length or content.
            const std::optional<std::uint32_t> length = type ? track.Variable() : std::nullopt;
            const auto data = length ? track.Take(*length) : std::nullopt;
            if (!data)
                return fail("a meta event is longer than its track");
            // Three bytes, highest first, give microseconds per quarter note: 07 A1 20 is 500000,
            // or 120 beats a minute. A tempo of another length is skipped, as are the meta types
            // not named here. The end-of-track event leaves the loop, so bytes after it in the
            // chunk are not read.
            if (*type == kTempo && data->size() == 3)
                text += Line(tick, "Tempo " + std::to_string((*data)[0] << 16 | (*data)[1] << 8 | (*data)[2]));
            else if (*type == kTrackName)
                text += Line(tick, "Meta TrkName " + Quoted(*data));
            else if (*type == kEndOfTrack)
                break;
        } else if (status == kSysEx || status == kSysExContinued) {
            running = 0;
            // The content is skipped by its length, without a line in the text.
            const std::optional<std::uint32_t> length = track.Variable();
            if (!length || !track.Take(*length))
                return fail("a system exclusive message is longer than its track");
        } else if (status >= 0xF0) {
            return fail("a track holds a message that belongs only on a wire");
        } else {
            running = status;
            // The mask joins the statuses C0 to DF, program change and channel pressure, which
            // carry one data byte; the other channel messages carry two.
            const int dataCount = (status & 0xE0) == 0xC0 ? 1 : 2;
            std::uint8_t data[2] = {0, 0};
            for (int i = 0; i < dataCount; ++i) {
                // Under running status the first data byte is the one already taken. After 00 90
                // 3C 40, the bytes 60 3C 00 mean delta 96 and the same note with velocity 0,
                // written as "96 On ch=1 n=60 v=0".
                const std::optional<std::uint8_t> byte = (i == 0 && first) ? first : track.Byte();
                if (!byte || *byte >= 0x80)
                    return fail("a channel message is cut short");
                data[i] = *byte;
            }
            // A note-on of velocity 0 is written as it is: the reader takes it for a note-off.
            if ((status & 0xE0) == 0x80) {
                // 80 to 9F are the note messages, and the low four bits hold the channel from 0:
                // 93 is a note-on for ch=4. Other channel messages are read to keep the place but
                // not written.
                const bool on = (status & 0xF0) == 0x90;
                text += Line(tick, std::string(on ? "On" : "Off") + " ch=" + std::to_string((status & 0x0F) + 1) +
                                       " n=" + std::to_string(data[0]) + " v=" + std::to_string(data[1]));
            }
        }
    }
    // Also reached when the chunk ends between two events without an end-of-track event, which is
    // accepted.
    return text + "TrkEnd\n";
}

} // namespace

MidiText MidiFileAsText(std::span<const std::uint8_t> bytes)
{
    Reader file(bytes);
    // A file shorter than four bytes gives no tag, which also counts as different.
    if (file.Tag() != "MThd")
        return {{}, "it does not begin as a Standard MIDI File"};
    const std::optional<std::uint32_t> headerLength = file.Fixed(4);
    // A header longer than six bytes is taken whole, so that the first chunk is looked for after
    // it; the extra bytes are ignored.
    const auto header = headerLength && *headerLength >= 6 ? file.Take(*headerLength) : std::nullopt;
    if (!header)
        return {{}, "its header is cut short"};
    const std::uint32_t format = (*header)[0] << 8 | (*header)[1];
    const std::uint32_t declaredTracks = (*header)[2] << 8 | (*header)[3];
    const std::uint32_t division = (*header)[4] << 8 | (*header)[5];
    if (format > 2)
        return {{}, "its format " + std::to_string(format) + " is not one of 0, 1 and 2"};
    // With the top bit clear, the division is the number of ticks per quarter note, which the
    // output passes on.
    if (division & 0x8000)
        return {{}, "it counts time in frames of SMPTE time code, not in parts of a beat"};
    if (division == 0)
        return {{}, "it gives no number of ticks per quarter note"};

    std::string tracks;
    std::uint32_t found = 0;
    // Stops at the declared number of tracks, leaving later bytes unread, or at the end of a file
    // that holds fewer.
    while (found < declaredTracks && !file.AtEnd()) {
        const std::optional<std::string> tag = file.Tag();
        const std::optional<std::uint32_t> length = tag ? file.Fixed(4) : std::nullopt;
        if (!length)
            return {{}, "a chunk is cut short before its length"};
        // Writers often get the length of the last track wrong; its events tell whether it is whole.
        const std::span<const std::uint8_t> chunk = file.TakeUpTo(*length);
        // Chunks of other kinds are for other readers.
        if (*tag != "MTrk")
            continue;
        std::string problem;
        const std::optional<std::string> track = ReadTrack(chunk, problem);
        if (!track)
            return {{}, problem};
        tracks += *track;
        // Only track chunks count, so a skipped chunk does not use up one of the declared tracks.
        ++found;
    }
    if (found == 0)
        return {{}, "it holds no track"};
    // The first line carries the number of tracks found, not the declared one: format 1 with two
    // tracks at 480 ticks gives "MFile 1 2 480".
    return {"MFile " + std::to_string(format) + ' ' + std::to_string(found) + ' ' + std::to_string(division) + '\n' +
                tracks,
            {}};
}

} // namespace kv
