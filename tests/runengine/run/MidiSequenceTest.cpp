/*
 * Checks how the text form of a MIDI file becomes a list of timed notes, and how a MIDI file
 * becomes a sequence file through the engine. SequenceOfMidiText returns the lines and the
 * problems side by side, so one bad field does not hide the rest. A note line holds channel,
 * start, pitch, level and length, and the lines follow the order of the starts. The last test also
 * covers the clean-up and the question before overwriting.
 */
#include "runengine/tools/MidiSequence.h"

#include "platform/files/FileOperations.h"
#include "platform/files/TextFile.h"
#include "tests/support/engine/EngineTest.h"

namespace kv::test {
namespace {

TEST(MidiSequence, TimesNotesByEveryTempoChange)
{
    const QStringList text = {"MFile 1 2 480",
                              "MTrk",
                              "0 Meta TrkName \"On Off Tempo\"",
                              "0 Tempo 500000",
                              "480 Tempo 1000000",
                              "960 Tempo 0",
                              "TrkEnd",
                              "MTrk",
                              "0 On ch=2 n=60 v=127",
                              "0 On ch=2 n=60 v=64",    // two of one note end in the order they began
                              "240 On ch=1 n=70 v=100", // never ends, and holds back nothing
                              "480 Off ch=2 n=60 v=0",
                              "720 On ch=2 n=60 v=0",
                              "960 On ch=1 n=62 v=50",
                              "1440 Off ch=1 n=62 v=0",
                              "TrkEnd"};
    const MidiSequence sequence = SequenceOfMidiText(text);
    // With 480 ticks a beat, ticks 0 to 480 last 0.5 s and the later beats 1 s each. The first
    // note 60 ends at tick 480, after 0.5 s; the second at tick 720, after 0.5 + 0.5 = 1 s, by an
    // On with velocity 0. Note 62 starts at tick 960, at 1.5 s. Levels are velocity over 127: 64
    // gives 0.504.
    EXPECT_EQ(sequence.Lines, (QStringList{"60 60", "2 0.000000 60.00 1.000 0.500", "2 0.000000 60.00 0.504 1.000",
                                           "1 1.500000 62.00 0.394 1.000"}));
    // A tempo of 0 is reported and passed over, so the tempo before it still times the last note.
    EXPECT_EQ(sequence.Problems, QStringList{"Problem reading Tempo"});
    // A sequence without a finished note has no lines at all, not even the leading "60 60".
    EXPECT_THAT(SequenceOfMidiText({"MFile 0 1 768", "0 On ch=1 n=60 v=9"}).Lines, testing::IsEmpty());
}

TEST(MidiSequence, NamesTheFieldOfANoteThatCannotBeRead)
{
    // A field whose key is missing and a field whose value is not a number give different
    // messages.
    const std::pair<const char*, QStringList> cases[] = {
        {"0 On c=1 n=60 v=90", {"Problem reading MIDI Channel data"}},
        {"0 On ch=x n=60 v=90", {"Problem reading MIDI Channel value"}},
        {"0 On ch=1 60 v=90", {"Problem reading MIDI pitch"}},
        {"0 On ch=1 n=C4 v=90", {"Problem reading MIDI Pitch value"}},
        {"0 On ch=1 n=60", {"Problem reading MIDI Velocity"}},
        {"0 On ch=1 n=60 v=loud", {"Problem reading MIDI Velocity value"}},
        {"x On ch=1 n=60 v=90", {"Problem reading Tick value"}},
    };
    for (const auto& [line, problems] : cases)
        EXPECT_EQ(SequenceOfMidiText({"MFile 0 1 768", line}).Problems, problems) << line;
    // The fields that could be read still make the note.
    EXPECT_EQ(SequenceOfMidiText({"MFile 0 1 768", "0 On c=1 n=60 v=127", "768 Off ch=0 n=60 v=0"}).Lines,
              (QStringList{"60 60", "0 0.000000 60.00 1.000 0.500"}));
}

/// One track at 120 beats a minute, then 60: a note of a beat in each.
QByteArray MidiWithTempoChange()
{
    return QByteArray::fromHex("4d546864000000060000000101e0"
                               "4d54726b00000026"
                               "00ff510307a120"
                               "00903c64"
                               "8360803c40"
                               "00ff51030f4240"
                               "00903e64"
                               "8360803e00"
                               "00ff2f00");
}

using MidiConversionTest = EngineTest;

TEST_F(MidiConversionTest, Mf2tAndTheConversionGiveTheTimesOfTheTempoMap)
{
    const QString midi = Scratch.Write("tune.mid", MidiWithTempoChange());
    ASSERT_EQ(Engine.Midi.ConvertMidiToSequence(midi), Scratch.Path("tune.seq")) << User.Shown.join('\n').toStdString();
    EXPECT_EQ(LinesOf(Scratch.Path("tune.seq")),
              (QStringList{"60 60", "1 0.000000 60.00 0.787 0.500", "1 0.500000 62.00 0.787 1.000"}));
    // The text made on the way to the sequence must not stay in the temporary folder.
    EXPECT_THAT(FileNamesIn(State.Folders.TempDir, {"*.txt"}), testing::IsEmpty());

    // The sequence file exists by now, so converting again has to ask first. A No returns an empty
    // path and leaves the user's own lines untouched.
    ASSERT_TRUE(WriteLines(Scratch.Path("tune.seq"), {"mine"}));
    User.Answers = {Answer::No};
    EXPECT_EQ(Engine.Midi.ConvertMidiToSequence(midi), "");
    EXPECT_EQ(LinesOf(Scratch.Path("tune.seq")), QStringList{"mine"});
}

} // namespace
} // namespace kv::test
