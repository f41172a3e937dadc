// mf2t MIDIFILE TEXTFILE: writes the header, then each track between "MTrk" and "TrkEnd", one event to a line that
// begins with its absolute time in ticks:
//   MFile <format> <tracks> <ticks per quarter note>
//   <tick> Tempo <microseconds per quarter note>
//   <tick> On ch=<1-16> n=<note> v=<velocity>        and the same with Off
//   <tick> Meta TrkName "<name>"
// Other events are left out: nothing that reads the text needs them.

// The library includes glib inside its C block, which glib itself must not be.
#include <glib.h>
#include <smf.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

struct SmfCloser {
    void operator()(smf_t* smf) const { smf_delete(smf); }
};

std::string Quoted(const smf_event_t& event)
{
    std::unique_ptr<char, decltype(&g_free)> text(smf_event_extract_text(&event), &g_free);
    std::string quoted = "\"";
    for (const char* c = text ? text.get() : ""; *c; ++c) {
        if (*c == '"' || *c == '\\')
            quoted += '\\';
        quoted += (*c == '\n' || *c == '\r') ? ' ' : *c;
    }
    return quoted + "\"";
}

void WriteEvent(std::FILE* out, const smf_event_t& event)
{
    const unsigned char* bytes = event.midi_buffer;
    const int length = event.midi_buffer_length;
    const int tick = event.time_pulses;
    if (length >= 6 && bytes[0] == 0xFF && bytes[1] == 0x51) {
        std::fprintf(out, "%d Tempo %d\n", tick, (bytes[3] << 16) | (bytes[4] << 8) | bytes[5]);
    } else if (length >= 2 && bytes[0] == 0xFF && bytes[1] == 0x03) {
        std::fprintf(out, "%d Meta TrkName %s\n", tick, Quoted(event).c_str());
    } else if (length >= 3 && (bytes[0] & 0xE0) == 0x80) {
        // A note-on of velocity 0 is written as it is: the reader takes it for a note-off.
        const bool on = (bytes[0] & 0xF0) == 0x90;
        std::fprintf(out, "%d %s ch=%d n=%d v=%d\n", tick, on ? "On" : "Off", (bytes[0] & 0x0F) + 1, bytes[1],
                     bytes[2]);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "Usage: mf2t MIDIFILE TEXTFILE\n");
        return 2;
    }
    const std::unique_ptr<smf_t, SmfCloser> smf(smf_load(argv[1]));
    if (!smf) {
        std::fprintf(stderr, "mf2t: %s is not a Standard MIDI File\n", argv[1]);
        return 1;
    }
    std::FILE* out = std::fopen(argv[2], "w");
    if (!out) {
        std::fprintf(stderr, "mf2t: cannot write %s\n", argv[2]);
        return 1;
    }
    std::fprintf(out, "MFile %d %d %d\n", smf->format, smf->number_of_tracks, smf->ppqn);
    for (int number = 1; number <= smf->number_of_tracks; ++number) {
        smf_track_t* track = smf_get_track_by_number(smf.get(), number);
        std::fprintf(out, "MTrk\n");
        for (int index = 1; track && index <= track->number_of_events; ++index) {
            if (const smf_event_t* event = smf_track_get_event_by_number(track, index))
                WriteEvent(out, *event);
        }
        std::fprintf(out, "TrkEnd\n");
    }
    return std::fclose(out) == 0 ? 0 : 1;
}
