/*
 * Runs command-line sound programs on small files in a scratch folder and checks the samples, the
 * printed text and the files left. ProgramTest holds the shared steps: Try runs one line and
 * returns its text, Run also demands that the text holds no ERROR, and Result reads back out.wav.
 * The two fixtures derived from it differ in the folder they take programs from: the starter's
 * own, or the test doubles for CDP.
 */
#include "platform/files/FileOperations.h"
#include "platform/files/TextFile.h"
#include "platform/shell/Shell.h"
#include "starter/signal/SignalFile.h"
#include "tests/support/basics/Basics.h"

#include <cmath>
#include <complex>
#include <numbers>

namespace kv::test {
namespace {

using starter::Frame;
using starter::Signal;
using testing::AllOf;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

class ProgramTest : public testing::Test {
protected:
    // The folder has to end with a slash, because Try puts it straight before the program's name.
    explicit ProgramTest(QString folder) : m_folder(std::move(folder)) {}

    QString Try(const QString& line) const
    {
        CommandLine command = CommandLine::FromBatchText(line);
        command.Program.prepend(m_folder);
        return RunCaptured(command, Scratch.Path()).Text;
    }

    void Run(const QStringList& lines) const
    {
        for (const QString& line : lines)
            EXPECT_THAT(Try(line), testing::Not(Holds("ERROR"))) << line.toStdString();
    }

    /// The file out.wav that the lines make.
    Signal Result(const QStringList& lines) const
    {
        // A failed line would otherwise leave the previous case's out.wav to be read as this one's
        // result.
        EraseFile(Scratch.Path("out.wav"));
        Run(lines);
        return starter::ReadSignal(Scratch.Path("out.wav").toStdString());
    }

    /// At ten frames a second, so that times can be read off.
    void Write(const QString& name, int channels, std::vector<float> samples) const
    {
        // Made with no frames and then given its samples, which are interleaved, so their number
        // has to be a multiple of channels. At this rate a time of 0.1 is one frame.
        Signal sound({.Rate = 10, .Channels = channels, .Type = starter::SampleType::Float}, 0);
        sound.Samples = std::move(samples);
        starter::WriteSignal(Scratch.Path(name).toStdString(), sound);
    }

    ScratchFolder Scratch;

private:
    QString m_folder;
};

class StarterTest : public ProgramTest {
protected:
    StarterTest() : ProgramTest(BuildInstallation().StarterDir()) {}
};

/// The amplitude of one frequency in a tenth of a second of the first channel.
double LevelOf(const Signal& sound, double hertz, double from)
{
    const Frame length = sound.FrameAt(0.1);
    std::complex<double> sum;
    // The phase is counted from the start of the window and not of the sound; that turns the sum
    // but doesn't change its size, which is all that is used.
    for (Frame i = 0; i < length; ++i)
        sum += double{sound.Value(sound.FrameAt(from) + i, 0)} *
               std::polar(1.0, 2 * std::numbers::pi * hertz * sound.TimeOf(i));
    // A tone of amplitude 0.5 adds up to about 0.5 x 4410 / 2 = 1102.5 over 4410 frames, so twice
    // the sum over the length gives back 0.5.
    return 2 * std::abs(sum) / static_cast<double>(length);
}

TEST_F(StarterTest, MakesTheExpectedSamples)
{
    Write("m.wav", 1, {.1F, .2F, .3F, .4F});
    Write("s.wav", 2, {.1F, -.1F, .2F, .6F});
    Write("flat.wav", 1, {.8F, .8F, .8F, .8F});
    // Gain rises from 0 to 2 in two frames and then holds: 0, 1, 2, 2 turns .1 .2 .3 .4 into 0 .2
    // .6 .8.
    Scratch.Write("up.brk", "0 0\r\n0.2 2\r\n");
    // The second entry starts 0.3 s, or three frames, after the first, at half level. Frame 3
    // therefore holds .4 + .05 = .45 on the left and -.05 on the right.
    Scratch.Write("a.mix", "; two entries\nm.wav 1 1 1 L\ns.wav 1.3 2 -6.0206dB\n");
    // Stereo samples are interleaved, so the reversal swaps whole frames and keeps left and right
    // in place. In the join, -w200 overlaps two frames: .8 x .75 + .1 x .25 = .625, then .8 x .25
    // + .2 x .75 = .35.
    const std::pair<QStringList, std::vector<float>> cases[] = {
        {{"modify radical 1 s.wav out.wav"}, {.2F, .6F, .1F, -.1F}},
        {{"modify loudness 1 m.wav out.wav up.brk"}, {0, .2F, .6F, .8F}},
        {{"modify loudness 2 m.wav out.wav -20"}, {.01F, .02F, .03F, .04F}},
        {{"modify loudness 3 m.wav out.wav -l1"}, {.25F, .5F, .75F, 1}},
        {{"modify loudness 5 m.wav s.wav out.wav"}, {.15F, .3F, .45F, .6F}},
        {{"sfedit cut 1 m.wav out.wav 0.1 0.4 -w0"}, {.2F, .3F, .4F}},
        {{"sfedit excise 3 m.wav out.wav 1 3 -w0"}, {.1F, .4F}},
        {{"sfedit insert 1 m.wav m.wav out.wav 0.1 -w0 -l2"}, {.1F, .2F, .4F, .6F, .8F, .2F, .3F, .4F}},
        {{"sfedit join flat.wav m.wav out.wav -w200"}, {.8F, .8F, .625F, .35F, .3F, .4F}},
        {{"silend silend 1 s.wav out.wav 0.1"}, {.1F, -.1F, .2F, .6F, 0, 0}},
        {{"envel dovetail 1 flat.wav out.wav 0.2 0.1 0 1"}, {.2F, .6F, .8F, .2F}},
        {{"housekeep chans 2 s", "interlx out.wav s_c2.wav 0 s_c1.wav"}, {-.1F, 0, .1F, .6F, 0, .2F}},
        {{"housekeep chans 4 s.wav out.wav"}, {0, .4F}},
        {{"submix merge s.wav m.wav out.wav -s0.1 -e0.3"}, {.05F, -.05F, .15F, .35F, .1F, .1F}},
        {{"submix mergemany flat.wav flat.wav m.wav out.wav"}, {.85F, .9F, .95F, 1}},
        {{"submix mix a.mix out.wav"}, {.1F, 0, .2F, 0, .3F, 0, .45F, -.05F, .1F, .3F}},
        {{"copysfx -s1 m.wav x.aif", "copysfx x.aif out.wav"}, {.1F, .2F, .3F, .4F}},
    };
    for (const auto& [lines, expected] : cases)
        EXPECT_THAT(Result(lines).Samples, Pointwise(FloatNear(1e-4F), expected)) << lines.back().toStdString();
}

TEST_F(StarterTest, ChangesPitchAndTimeAsEachProcessShould)
{
    const Signal tone = Result({"synth wave 1 a.wav 44100 1 0.5 440 -a0.5", "copysfx a.wav out.wav"});
    EXPECT_NEAR(LevelOf(tone, 440, 0.2), 0.5, 0.01);

    const Signal octave = Result({"modify speed 2 a.wav out.wav 12"});
    EXPECT_NEAR(octave.Seconds(), 0.25, 0.001);
    EXPECT_NEAR(LevelOf(octave, 880, 0.1), 0.5, 0.01);

    // The loop also leaves a3.ana, which the stretch below reads.
    for (const QString overlap : {"1", "3"}) {
        const Signal back = Result(
            {"pvoc anal 1 a.wav a" + overlap + ".ana -c1024 -o" + overlap, "pvoc synth a" + overlap + ".ana out.wav"});
        // Just the tone's own frames are compared, so extra ones at the end don't matter. Value
        // gives a bool, which keeps a failure from printing 22050 samples.
        EXPECT_TRUE(testing::Value(back.Slice(0, tone.Frames()).Samples, Pointwise(FloatNear(0.002F), tone.Samples)));
    }

    const Signal longer = Result({"stretch time 1 a3.ana long.ana 3", "pvoc synth long.ana out.wav"});
    EXPECT_NEAR(longer.Seconds(), 1.5, 0.05);
    EXPECT_NEAR(LevelOf(longer, 440, 1.2), 0.5, 0.1);

    // Blurring smears the tone's end into the silence after it.
    const Signal blurred =
        Result({"synth wave 3 b.wav 44100 1 0.5 440", "silend silend 1 b.wav gap.wav 1", "pvoc anal 1 gap.wav gap.ana",
                "blur blur gap.ana blur.ana 150", "pvoc synth blur.ana out.wav"});
    // The tone stops at 0.5 s and silence follows, so what sounds from 0.6 s on comes from the
    // blur.
    EXPECT_GT(blurred.Slice(blurred.FrameAt(0.6), blurred.Frames()).Loudest(), 0.02);
}

TEST_F(StarterTest, ReportsLengthChannelsAndPeaks)
{
    // 625 stereo frames at 10 a second are 62.5 s, or 1 min 2.5 s. Sample 7 is 3 x 2 + 1, so the
    // peak is at frame 3 of the second channel, and 0.5 is -6.02 dB.
    std::vector<float> samples(std::size_t{2} * 625);
    samples[7] = -0.5F;
    Write("a.wav", 2, samples);
    Run({"copysfx -s1 -t1 a.wav b.wav"});
    EXPECT_THAT(Try("sndinfo len b.wav"), Holds("DURATION: 1 mins 2.500000 secs samples 1250\n"));
    EXPECT_THAT(Try("sndinfo props b.wav"),
                AllOf(Holds("channels: ........... 2\n"), Holds("CH 2:\tamp = 0.5000 (-6.02 dB)\tFrame 3\n")));
    EXPECT_THAT(Try("sfprops b.wav"),
                AllOf(Holds("EXTENSIBLE\nSPEAKER CONFIGURATION:\tStereo\nSpeaker Mask = 3 (0x3)\n"
                            "Channel 1: Front Left\nChannel 2: Front Right\nSample Rate    :  10\n"),
                      Holds("sample type:   :  16-bit\n")));
    Write("m.wav", 1, samples);
    Run({"copysfx -s1 m.wav n.wav", "pvoc anal 1 n.wav n.ana"});
    EXPECT_THAT(Try("sfprops n.ana"), Holds("sample type:   :  32-bit (float)\n"));
    EXPECT_THAT(Try("sndinfo props n.ana").toStdString(), ContainsRegex("decimation factor: \\.\\. [0-9]+\nDate: "));
}

TEST_F(StarterTest, WorksOnColumns)
{
    Scratch.Write("in.txt", "69\n57\n");
    // }60 limits the addition to values above 60, so 57 stays. M and h are MIDI notes and hertz,
    // and their order gives the direction: -Mh makes note 69 into 440, while -hM takes 69 as hertz
    // and gives note 36.93.
    const std::pair<QString, QStringList> cases[] = {{"-a5 }60", {"74.000000", "57.000000"}},
                                                     {"-m-2", {"-138.000000", "-114.000000"}},
                                                     {"-o", {"57.000000", "69.000000"}},
                                                     {"-Mh", {"440.000000", "220.000000"}},
                                                     {"-hM", {"36.925977", "33.618364"}}};
    for (const auto& [operation, expected] : cases) {
        Run({"columns in.txt out.txt " + operation});
        EXPECT_EQ(LinesOf(Scratch.Path("out.txt")), expected);
    }
}

TEST_F(StarterTest, RefusesWhatItCannotDoAndLeavesNoOutput)
{
    Write("m.wav", 1, {.1F, .2F, .3F, .4F});
    Scratch.Write("broken.wav", "RIFF");
    Scratch.Write("in.txt", "1\n");
    for (const char* line :
         {"modify radical 2 m.wav out.wav 4 0.2", "blur chorus 1 m.ana out.ana 2", "columns in.txt out.txt -mM5"})
        EXPECT_THAT(Try(line), AllOf(Holds("ERROR"), Holds("needs CDP"))) << line;
    // Here the request itself is at fault: 0.401 lies past the end of a 0.4 s sound, and the last
    // line names no output.
    for (const char* line :
         {"modify radical 1 m.wav broken.wav", "copysfx broken.wav out.wav", "pvoc synth m.wav out.wav",
          "sfedit cut 1 m.wav out.wav 0 0.401", "modify loudness 2 m.wav out.wav 500", "modify speed 1 m.wav"})
        EXPECT_THAT(Try(line), Holds("ERROR")) << line;
    EXPECT_THAT(FileNamesIn(Scratch.Path()), ElementsAre("broken.wav", "in.txt", "m.wav"));
}

class DoubleTest : public ProgramTest {
protected:
    DoubleTest() : ProgramTest(BuildInstallation().Prefix + "tests/cdp/") {}
};

// A double that accepted everything would let every test of the scripts pass.
TEST_F(DoubleTest, IsAsStrictAsTheRealPrograms)
{
    Write("m.wav", 1, {.1F, .2F, .3F, .4F});
    Write("s.wav", 2, {.1F, .2F, .3F, .4F});
    // The mistakes differ from line to line: an input that is absent, a stereo sound where mono is
    // needed, an output that exists already, a sound given as a spectrum.
    for (const char* line :
         {"distort average absent.wav out.wav 2", "distort average s.wav out.wav 2", "distort average m.wav s.wav 2",
          "distort average m.wav out.wav", "distort average m.wav out.wav absent.brk", "blur avrg m.wav out.ana 3",
          "sfedit join m.wav m.wav out.wav -e -w0", "submix merge s.wav s.wav out.wav"})
        EXPECT_THAT(Try(line), Holds("ERROR")) << line;

    EXPECT_EQ(Result({"mton mton m.wav out.wav 6"}).Channels, 6);
    // The name given is a stem: x_.wav with a count of 2 becomes x_001.wav and x_002.wav, and no
    // x_.wav appears.
    Run({"submix inbetween 1 m.wav m.wav x_.wav 2"});
    EXPECT_THAT(FileNamesIn(Scratch.Path()), ElementsAre("m.wav", "out.wav", "s.wav", "x_001.wav", "x_002.wav"));
}

} // namespace
} // namespace kv::test
