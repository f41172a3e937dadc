/*
 * Checks how the text reports of the CDP programs become figures, and how the engine asks for,
 * keeps and passes on those figures. The ParseFileInfo tests feed in fixed reports and need no
 * programs. The FileInfo tests go through the engine with files written on the spot, and look at
 * cached answers, a script that cannot be written and the cells that receive the figures.
 */
#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"
#include "tests/support/cells/Cells.h"

namespace kv::test {
namespace {

constexpr const char* kSoundReport = R"(CDP Release 7.1 2016
A soundfile
DURATION: 2 mins 5.250000 secs samples 12024000


CDP Release 7.1 2016
A SOUND file.
samples: ............ 12024000
file type: ........... SOUND
sample rate: ........ 48000
channels: ........... 2
sample type:  24bit packed
PEAK data at: Sat Dec 26 17:12:12 2026

CH 1:	amp = 0.7099 (-2.98 dB)	Frame 37279
CH 2:	amp = 0.7094 (-2.98 dB)	Frame 47043


Properties of PITCH ANALYSIS.wav:
Format         :  MS WAVE-FORMAT-EXTENSIBLE
Channels       :  2
CH 0: 0.709869 (-2.98dB) at frame     37279:	0.8453 secs
)";

// The channels line counts floats per window, 1233 windows of 1026 making 1265058. The sample rate
// line holds the window rate, so the rate of the sound has to come from the original sample rate.
constexpr const char* kAnalysisReport = R"(CDP Release 7.1 2016
An analysis data file
DURATION: 3.578775 secs windows 1233 : floats 1265058

CDP Release 7.1 2016
An ANALYSIS file.
samples: ............ 1265058
sample rate: ........ 344
channels: ........... 1026
original sampsize: .. 0
original sample rate: 44100
analysis rate: ...... 344.531250
decimation factor: .. 128
)";

// The duration line says 0 windows here, so the window count has to come from the 613 samples.
constexpr const char* kEnvelopeReport = R"(A binary envelope file
DURATION: 3.558458 secs windows 0 : floats 613
A binary ENVELOPE file.
samples: ............ 613
sample rate: ........ 172
channels: ........... 1
)";

TEST(ParseFileInfo, FindsEachFigureByItsKeyWithOrWithoutBanners)
{
    // Taking out the banners shifts the lines, so a figure can be found by its key but not by its
    // place.
    for (const QString& report : {QString(kSoundReport), QString(kSoundReport).remove("CDP Release 7.1 2016\n")}) {
        const SoundFileInfo sound = ParseFileInfo(report).value();
        EXPECT_EQ(std::tuple(sound.Type, sound.LengthText, sound.LengthMs, sound.Channels, sound.SampleRate),
                  std::tuple(FileType::Sound, QString("125.250000"), 125'250, 2, 48'000));
        EXPECT_EQ(sound.Peaks, (QStringList{"0.7099", "0.7094"}));
        EXPECT_TRUE(sound.Extensible);
    }

    // 1026 floats are reported as 1024 analysis channels of a single sound channel.
    const SoundFileInfo spectrum = ParseFileInfo(kAnalysisReport).value();
    EXPECT_EQ(std::tuple(spectrum.Type, spectrum.Channels, spectrum.AnalChannels, spectrum.SampleRate,
                         spectrum.DecimationFactor, spectrum.WindowCount),
              std::tuple(FileType::Analysis, 1, 1024, 44'100, 128, 1233));

    const SoundFileInfo envelope = ParseFileInfo(kEnvelopeReport).value();
    EXPECT_EQ(std::tuple(envelope.Type, envelope.WindowCount, envelope.SampleRate),
              std::tuple(FileType::Envelope, 613, 172));
}

TEST(ParseFileInfo, ReadsHoursAndFailsWithoutADuration)
{
    // 3600 + 120 + 3.5 seconds; the next report leaves out the minutes between hours and seconds.
    EXPECT_EQ(ParseFileInfo("DURATION: 1 hrs 2 mins 3.500000 secs samples 9").value().LengthText, "3723.500000");
    EXPECT_EQ(ParseFileInfo("DURATION: 2 hrs 0.290000 secs samples 9").value().LengthMs, 7'200'290);
    // A duration that is not a number gives no result at all, rather than one of 3 seconds.
    EXPECT_FALSE(ParseFileInfo("DURATION: many mins 3 secs"));
    EXPECT_FALSE(ParseFileInfo("CDP Release 7.1 2016\nERROR: INVALID DATA\n"));
}

using FileInfo = EngineTest;

TEST_F(FileInfo, AnAnswerIsKeptUntilItsFileChanges)
{
    const QString sound = WriteLevels(Scratch.Path("a.wav"), 2);
    const QString result = State.Folders.RunFilesDir() + "sflen.txt";
    EXPECT_EQ(Engine.InfoFm.QuerySoundFileInfo(sound).Channels, 2);
    // With the result file erased, a second run of the program would write it again; its absence
    // afterwards shows that the answer came from memory.
    EraseFile(result);
    EXPECT_EQ(Engine.InfoFm.QuerySoundFileInfo(sound).Channels, 2);
    EXPECT_FALSE(FileExists(result));

    // Same path, new contents: the kept answer must not be used.
    WriteLevels(sound, 4);
    EXPECT_EQ(Engine.InfoFm.QuerySoundFileInfo(sound).Channels, 4);
}

TEST_F(FileInfo, AScriptThatCannotBeWrittenIsNamed)
{
    const QString sound = WriteLevels(Scratch.Path("a.wav"), 2);
    // A folder with the script's name stands in the way of writing the script.
    ASSERT_TRUE(EnsureFolder(State.Folders.TempDir + "~fileinfo.bat"));
    EXPECT_EQ(Engine.InfoFm.QuerySoundFileInfo(sound).Channels, 0);
    EXPECT_THAT(User.Shown, testing::ElementsAre(Holds("ERROR: Missing Script: ~fileinfo.bat")));
}

TEST_F(FileInfo, OneFilesFiguresNeverEndUpInAnotherCell)
{
    Engine.Loader.LoadFile(LoadKind::RowSource, WriteLevels(Scratch.Path("a.wav"), 2, 3));
    // A copy, so the comparison below covers the whole record as it was before the second file was
    // asked about.
    const TCellRec source = Engine.Grid.Cell({1, 0});
    Engine.File.GetFileInfo(WriteLevels(Scratch.Path("b.wav"), 4, 2));
    EXPECT_EQ(Engine.Grid.Cell({1, 0}), source);

    const QString broken = Scratch.Write("broken.wav", "not a sound");
    Engine.Loader.LoadFile(LoadKind::CellOutput, broken);
    // A file that gives no figures still leaves usable values in its cell, one second and one
    // channel, and the reason goes to the status line.
    EXPECT_EQ(Engine.Grid.Cell({1, 1}).Length, "1.000000");
    EXPECT_EQ(Engine.Grid.Cell({1, 1}).Channels, "1");
    EXPECT_EQ(State.Status.State(), "CDP cannot get soundfile length.");
}

} // namespace
} // namespace kv::test
