// mf2t MIDIFILE TEXTFILE: writes a Standard MIDI File as text, for the program's conversion into sequences.

#include "platform/midifile/MidiFile.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

constexpr const char* kUsage = "Usage: mf2t MIDIFILE TEXTFILE\n"
                               "Writes the header, tempi, notes and track names of a Standard MIDI File as text.\n";

} // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    // The count is tested first, so argv[1] exists when its first character is read. A leading "-"
    // is taken for an unknown option. Wrong usage exits with 2, a failed conversion with 1.
    if (argc != 3 || argv[1][0] == '-') {
        std::fputs(kUsage, stderr);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "mf2t: cannot read %s\n", argv[1]);
        return 1;
    }
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const kv::MidiText midi = kv::MidiFileAsText(bytes);
    // The text is complete before the output is opened, so a MIDI file that cannot be read leaves
    // an existing TEXTFILE as it was.
    if (!midi.Problem.empty()) {
        std::fprintf(stderr, "mf2t: %s is not a Standard MIDI File that can be read: %s\n", argv[1],
                     midi.Problem.c_str());
        return 1;
    }
    std::FILE* out = std::fopen(argv[2], "w");
    if (!out) {
        std::fprintf(stderr, "mf2t: cannot write %s\n", argv[2]);
        return 1;
    }
    std::fputs(midi.Text.c_str(), out);
    // Buffered text may reach the disk only now, so the result of closing decides the exit code.
    return std::fclose(out) == 0 ? 0 : 1;
}
