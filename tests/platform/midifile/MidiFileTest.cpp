/*
 * Builds Standard MIDI Files byte by byte and checks the text, or the reason for refusal, that
 * MidiFileAsText gives for them. Chunk and Header supply the framing, and TwoTracks the larger
 * sample, whose mutated copies also go through the mf2t program. There the result in memory
 * decides which exit code the program must give.
 */
#include "platform/midifile/MidiFile.h"

#include "platform/files/Installation.h"
#include "platform/process/ChildProcess.h"
#include "tests/support/basics/Basics.h"

#include <QFile>

#include <random>
#include <string>
#include <vector>

namespace kv::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes operator+(Bytes first, const Bytes& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

Bytes Chunk(const char* tag, const Bytes& data)
{
    // The length is stored with its highest byte first, as the format demands: the 6 bytes of a
    // header give 0, 0, 0, 6.
    const auto size = std::uint32_t(data.size());
    return Bytes(tag, tag + 4) +
           Bytes{std::uint8_t(size >> 24), std::uint8_t(size >> 16), std::uint8_t(size >> 8), std::uint8_t(size)} +
           data;
}

// Format and track count must fit in one byte, as their high byte is fixed at 0. A division of
// 480, or 0x01E0, becomes 0x01 and 0xE0.
Bytes Header(int format, int tracks, int division)
{
    return Chunk("MThd", {0, std::uint8_t(format), 0, std::uint8_t(tracks), std::uint8_t(division >> 8),
                          std::uint8_t(division)});
}

// An event time of 0, then the end-of-track event with a length of 0.
const Bytes kEnd{0x00, 0xFF, 0x2F, 0x00};

/// A tempo map, and a piano track with a foreign chunk before it, running status, a note-on of velocity 0, a program
/// change, a system exclusive message, a controller and a pitch bend between its notes.
Bytes TwoTracks()
{
    const Bytes name{'T', 'e', 'm', 'p', 'o', ' ', '"', 'm', 'a', 'p', '"'};
    // The three bytes 07 A1 20 are the tempo: 7*65536 + 161*256 + 32 = 500000 microseconds per
    // quarter note.
    const Bytes tempoMap =
        Bytes{0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, 0x00, 0xFF, 0x03, std::uint8_t(name.size())} + name +
        Bytes{0x00, 0xFF, 0x58, 0x04, 0x04, 0x02, 0x18, 0x08} + kEnd;
    // Times hold seven bits to a byte, and the high bit says that another byte follows: 81 48 is
    // 1*128 + 72 = 200 and 83 60 is 3*128 + 96 = 480. The exclusive message comes 10 ticks after
    // 192, so the next notes fall on 192 + 10 + 200 = 402 and 402 + 480 = 882.
    const Bytes piano = Bytes{0x00, 0xFF, 0x03, 0x0B, 'P',  'i',  'a',  'n',  'o',  '\n', 'r',  'i',  'g',  'h',  't',
                              0x00, 0xC0, 0x05, 0x00, 0x90, 0x3C, 0x64, 0x60, 0x3E, 0x50, 0x60, 0x80, 0x3C, 0x40, 0x00,
                              0x90, 0x3E, 0x00, 0x0A, 0xF0, 0x03, 0x7E, 0x09, 0x01, 0x00, 0xB0, 0x07, 0x64, 0x00, 0xE0,
                              0x00, 0x40, 0x81, 0x48, 0x91, 0x40, 0x7F, 0x83, 0x60, 0x81, 0x40, 0x00} +
                        kEnd;
    return Header(1, 2, 480) + Chunk("MTrk", tempoMap) + Chunk("XFIH", {0, 1}) + Chunk("MTrk", piano);
}

TEST(MidiFile, WritesTempiNotesAndNamesAtTheirTicks)
{
    // Events without a line of their own still move the time on. The quotes in a name are escaped,
    // and its line end becomes a space.
    EXPECT_EQ(MidiFileAsText(TwoTracks()).Text, "MFile 1 2 480\n"
                                                "MTrk\n"
                                                "0 Tempo 500000\n"
                                                "0 Meta TrkName \"Tempo \\\"map\\\"\"\n"
                                                "TrkEnd\n"
                                                "MTrk\n"
                                                "0 Meta TrkName \"Piano right\"\n"
                                                "0 On ch=1 n=60 v=100\n"
                                                "96 On ch=1 n=62 v=80\n"
                                                "192 Off ch=1 n=60 v=64\n"
                                                "192 On ch=1 n=62 v=0\n"
                                                "402 On ch=2 n=64 v=127\n"
                                                "882 Off ch=2 n=64 v=0\n"
                                                "TrkEnd\n");
    // A track may end without its end-of-track event, and the last one may claim more bytes than the file holds.
    EXPECT_EQ(MidiFileAsText(Header(0, 1, 96) + Chunk("MTrk", {0x00, 0x90, 0x40, 0x40, 0x30, 0x40, 0x00})).Text,
              "MFile 0 1 96\nMTrk\n0 On ch=1 n=64 v=64\n48 On ch=1 n=64 v=0\nTrkEnd\n");
    // These are 11 bytes, but the length put before them below says 0x26, which is 38.
    const Bytes track{0x00, 0x90, 0x40, 0x40, 0x30, 0x40, 0x00, 0x00, 0xFF, 0x2F, 0x00};
    EXPECT_EQ(MidiFileAsText(Header(0, 1, 96) + Bytes{'M', 'T', 'r', 'k', 0, 0, 0, 0x26} + track).Text,
              "MFile 0 1 96\nMTrk\n0 On ch=1 n=64 v=64\n48 On ch=1 n=64 v=0\nTrkEnd\n");
}

TEST(MidiFile, RefusesWhatItCannotReadAndSaysWhy)
{
    const Bytes header = Header(0, 1, 96);
    // In 0xE728 the high bit of the division is set, which marks time code. The length 8F FF FF 7F
    // is 33554431, far more than the track holds. In "0x90, 0x40, 0x80" a status byte stands in
    // the place of the second data byte.
    const std::vector<std::pair<Bytes, std::string>> cases{
        {{}, "it does not begin as a Standard MIDI File"},
        {Chunk("MThd", {0, 0, 0, 1, 0}), "its header is cut short"},
        {Header(3, 1, 96), "its format 3 is not one of 0, 1 and 2"},
        {Header(0, 1, 0xE728), "it counts time in frames of SMPTE time code, not in parts of a beat"},
        {Header(0, 1, 0), "it gives no number of ticks per quarter note"},
        {header, "it holds no track"},
        {header + Chunk("MTrk", {0x00, 0x40, 0x40}), "a track has data where a status byte belongs"},
        {header + Chunk("MTrk", {0x00, 0x90, 0x40}), "a channel message is cut short"},
        {header + Chunk("MTrk", {0x00, 0x90, 0x40, 0x80}), "a channel message is cut short"},
        {header + Chunk("MTrk", {0x00, 0xFF, 0x03, 0x7F, 'a'}), "a meta event is longer than its track"},
        {header + Chunk("MTrk", {0x00, 0xF0, 0x8F, 0xFF, 0xFF, 0x7F}),
         "a system exclusive message is longer than its track"},
        {header + Chunk("MTrk", {0x00, 0xF8}), "a track holds a message that belongs only on a wire"},
        {header + Chunk("MTrk", {0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0x90, 0x40, 0x40}), "a track ends inside an event"},
        {header + Bytes{'M', 'T', 'r', 'k', 0x7F, 0xFF, 0xFF, 0xFF, 0x00}, "a track ends inside an event"},
        {header + Bytes{'M', 'T', 'r', 'k', 0x00}, "a chunk is cut short before its length"},
    };
    for (const auto& [bytes, problem] : cases) {
        const MidiText midi = MidiFileAsText(bytes);
        // The text must stay empty even where the header could be read.
        EXPECT_EQ(std::pair(midi.Text, midi.Problem), std::pair(std::string(), problem));
    }
}

/// Files with a few bytes changed, or cut short, as a damaged or hostile file would be.
std::vector<Bytes> MutatedFiles(const Bytes& original, int count)
{
    // A fixed seed gives the same files on each run, so a failure can be repeated.
    std::mt19937 random(21);
    std::vector<Bytes> files;
    for (int i = 0; i < count; ++i) {
        Bytes file = original;
        const int changes = 1 + int(random() % 4);
        for (int change = 0; change < changes; ++change)
            file[random() % file.size()] = std::uint8_t(random());
        // About one file in four is cut, to anything from no bytes to one less than its size.
        if (random() % 4 == 0)
            file.resize(random() % file.size());
        files.push_back(file);
    }
    return files;
}

TEST(MidiFile, ADamagedFileIsReadOrRefusedAndTheProgramNeverCrashes)
{
    ScratchFolder scratch;
    const QString midi = scratch.Path("damaged.mid");
    const QString text = scratch.Path("damaged.txt");
    const std::string program = (BuildInstallation().ShippedDataDir() + "BIN/mf2t").toStdString();
    int read = 0;
    std::vector<std::string> crashes;
    for (const Bytes& file : MutatedFiles(TwoTracks(), 1000)) {
        const MidiText inMemory = MidiFileAsText(file);
        // Exactly one of the two is empty: a file is either read or refused with a reason.
        EXPECT_NE(inMemory.Text.empty(), inMemory.Problem.empty());
        read += inMemory.Problem.empty();

        QFile out(midi);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(reinterpret_cast<const char*>(file.data()), qint64(file.size()));
        out.close();
        const Descriptor quiet = Descriptor::OpenNull();
        ChildProcess mf2t({.Program = program,
                           .Arguments = {midi.toStdString(), text.toStdString()},
                           .Io = {quiet.Number(), quiet.Number(), quiet.Number()}});
        const ProcessExit exit = mf2t.Wait();
        // The program must agree with the reading in memory: code 0 for a file that was read, 1
        // for a refused one.
        if (!exit.Crash.empty() || exit.Code != (inMemory.Problem.empty() ? 0 : 1))
            crashes.push_back(exit.Crash + " " + std::to_string(exit.Code));
    }
    EXPECT_THAT(crashes, testing::IsEmpty());
    // Without enough readable files the loop would test little more than the refusals.
    EXPECT_GT(read, 100) << "the changes should not spoil every file";
}

} // namespace
} // namespace kv::test
