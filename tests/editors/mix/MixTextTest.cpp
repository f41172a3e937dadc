/*
 * Checks the text side of mixfiles: fields are padded into columns, lines are fitted to a sound's
 * channels, and times, sliders and gains are converted. One test follows a mixfile through a whole
 * round, from reading it, through a runnable copy whose names hold no blanks, to putting the
 * original names back into what a process made. The last test covers how a run's messages, its
 * output and its purpose decide whether it succeeded. Expected strings include their padding, so a
 * changed column width shows here.
 */
#include "editors/mix/list/MixText.h"
#include "editors/mix/list/MixList.h"
#include "editors/mix/list/MixRunKinds.h"
#include "platform/files/TextFile.h"
#include "tests/support/basics/Basics.h"

namespace kv::test {
namespace {

TEST(MixText, FieldsAreNormalisedIntoColumns)
{
    // Times are padded on the left to line up their points, and levels on the right. Pans keep a
    // column for the sign, so "1" and "-1" align. Digits past the third decimal are kept rather
    // than rounded.
    const struct {
        MixField Kind;
        QString Text;
        QString Expected;
    } cases[] = {
        {MixField::Time, "5", "  5.000"}, {MixField::Time, "12.5", " 12.500"}, {MixField::Time, "123.4567", "123.4567"},
        {MixField::Level, "1", "1.0  "},  {MixField::Level, "0.75", "0.75 "},  {MixField::Pan, "0.5", " 0.5 "},
        {MixField::Pan, "-1", "-1.0 "},   {MixField::Pan, "1", " 1.0 "},
    };
    for (const auto& [kind, text, expected] : cases)
        EXPECT_EQ(FormatMixField(kind, text), expected) << text.toStdString();

    // A pan of 0 stays a bare 0, while a level of 1 gains its decimal.
    EXPECT_EQ(NormaliseMixParams("5 1 1 0"), "  5.000  1   1.0     0");
    EXPECT_EQ(SplitFirstField("a.wav\t5\t1").First, "a.wav");
    EXPECT_EQ(SplitFirstField("  ; a comment").First, "");
}

TEST(MixText, ALineIsFittedToTheChannelsOfTheSoundItNames)
{
    // Going from stereo to mono takes the point midway between the pans: L is -1 and C is 0, which
    // gives -0.5. The level is not averaged, as 0.7 and 0.5 give 0.7. Going from mono to stereo
    // repeats level and pan for the second channel. A line that already fits, or that involves
    // more than two channels, comes back unchanged, without even being padded.
    const struct {
        QString Params;
        int Channels;
        QString Fitted;
    } cases[] = {
        {"0.5 2 0.7 -1 0.7 1", 1, "  0.500  1   0.7     0"},
        {"0.5 2 0.7 L 0.5 C", 1, "  0.500  1   0.7    -0.5 "},
        {"1 2 0.8", 1, "  1.000  1   0.8     0"},
        {"1.2 1 0.8 0.5", 2, "  1.200  2   0.8     0.5   0.8     0.5 "},
        {"0 1 1", 2, "  0.000  2   1.0     0  1.0     0"},
        {"0 1 1 -1", 1, "0 1 1 -1"},
        {"0 4 1", 1, "0 4 1"},
        {"0 1 1", 8, "0 1 1"},
    };
    for (const auto& [params, channels, fitted] : cases)
        EXPECT_EQ(FitMixParamsToChannels(params, channels), fitted) << params.toStdString() << " for " << channels;
}

TEST(MixText, StartTimesInMinutesAndSeconds)
{
    // Minutes and seconds join into seconds, 1 * 60 + 5.25 = 65.25. Bad input fills Error instead.
    EXPECT_EQ(ParseStartTime("1", "5.25").Seconds, "65.25");
    EXPECT_EQ(ParseStartTime("2", "5.5").Seconds, "125.5");
    EXPECT_EQ(ParseStartTime("0", ".5").Seconds, "0.5");
    EXPECT_EQ(ParseStartTime("x", "1").Error, "Start-time: \"MINS\" must be an integer number");
    EXPECT_EQ(ParseStartTime("0", "a").Error, "Start-time: \"SECS\" is not a number!");

    EXPECT_EQ(SecsToMinSec("65.25").Minutes, "1");
    EXPECT_EQ(SecsToMinSec("65.25").Seconds, "5.25");
    EXPECT_EQ(SecsToMinSec("30").Seconds, "30.0");
    EXPECT_EQ(MsToMinSec(900).Seconds, "0.900");
    // 65250 ms are 1 minute and 5.250 seconds; the seconds get no leading zero, but the
    // milliseconds keep three digits.
    EXPECT_EQ(FormatMixLength(65250), "1:5.250");
    EXPECT_EQ(FormatMixLength(5), "0:0.005");
}

TEST(MixText, SlidersAndGain)
{
    // Position 0 stands for level 1 and 1000 steps for a change of 1, so 0.5 lies at (0.5 - 1) *
    // 1000 = -500.
    EXPECT_EQ(SliderPosition(kLevelRow, 0.5), -500);
    EXPECT_DOUBLE_EQ(*SliderValue(kLevelRow, -250), 0.75);
    EXPECT_EQ(SliderValue(kStartTimeRow, 0), std::nullopt); // leaves the edit alone
    EXPECT_EQ(SliderPosition(kStartTimeRow, 0), 0);
    EXPECT_EQ(SliderValue(kPanRow, -100), std::nullopt);

    // Full gain needs no option. Otherwise the text starts with a blank, ready to be added to a
    // command, and has two decimals: 7 percent must give 0.07 and not 0.7.
    EXPECT_EQ(GainOption(100), "");
    EXPECT_EQ(GainOption(7), " -g0.07");
    EXPECT_EQ(GainOption(70), " -g0.70");
    EXPECT_EQ(GainValue(100), "1.0");
}

TEST(MixText, ParameterLinesNameEveryChannelInAFormTheMixReads)
{
    const MixLine mono = MakeMixLine({"1", "2", "1", "0.5", "", "", "", false}, 1);
    // The empty pan leaves blank padding and no warning.
    EXPECT_EQ(mono.Params, "  2.000  1   0.5         ");
    EXPECT_TRUE(mono.Warnings.isEmpty());

    // Without pans a stereo sound keeps its sides, as a level alone for each channel is no line the mix reads.
    const MixLine stereo = MakeMixLine({"2", "0", "2", "0.8", "", "0.6", "", false}, 1);
    EXPECT_EQ(stereo.Params, "  0.000  2   0.8    -1.0   0.6     1.0 ");

    // Unusable fields still give a complete line with start 0, one channel, level 1 and pan 0, and
    // the warnings tell what was wrong. The second argument is the sound's number in those
    // warnings.
    const MixLine guessed = MakeMixLine({"x2", "", "", "", "", "", "", true}, 3);
    EXPECT_EQ(guessed.Params, "  0.000  1   1.0     0.0 ");
    EXPECT_THAT(guessed.Warnings, testing::Contains(QString("WARNING: problem with channel value for Soundfile 3")));
    EXPECT_EQ(guessed.Warnings.size(), 5);
}

TEST(MixList, CommentsSurviveAndRunnableNamesHaveNoBlanks)
{
    ScratchFolder scratch;
    const QString temp = scratch.Folder("temp");
    const QString elsewhere = scratch.Folder("my sounds");
    // The two files differ in content, so that a copy can be told from its source below.
    ASSERT_TRUE(WriteLines(temp + "a.wav", {"x"}));
    ASSERT_TRUE(WriteLines(elsewhere + "b.wav", {"y"}));
    const QString mixfile = elsewhere + "two.mix";
    // One sound is named in full and the other by bare name, which is looked up in the folder of
    // the mixfile and not in the temporary one.
    ASSERT_TRUE(WriteLines(mixfile, {"; two sounds", temp + "a.wav 0 1 1", "b.wav 1.5 1 0.5 -1"}));

    const std::optional<MixList> list = ReadMixfile(mixfile, temp);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Lines(), QStringList({"; two sounds", temp + "a.wav   0.000  1   1.0  ",
                                          elsewhere + "b.wav   1.500  1   0.5    -1.0 "}));
    // A mixfile saved here names the sound in full, blanks and all, and reads back whole.
    const QString saved = elsewhere + "saved.mix";
    ASSERT_TRUE(WriteLines(saved, list->Lines()));
    EXPECT_EQ(ReadMixfile(saved, temp)->Lines(), list->Lines());

    QHash<QString, QString> names;
    // a.wav already lies in the temporary folder and needs only its bare name. b.wav lies under a
    // folder with a blank, so it is copied in under the given prefix. The hash keeps what
    // RestoreMixfileNames needs to undo both.
    ASSERT_TRUE(WriteRunnableMixfile(*list, temp, temp + "~run.mix", "~copy_", &names));
    EXPECT_EQ(LinesOf(temp + "~run.mix"),
              QStringList({"; two sounds", "a.wav   0.000  1   1.0  ", "~copy_1.wav   1.500  1   0.5    -1.0 "}));
    EXPECT_EQ(LinesOf(temp + "~copy_1.wav"), QStringList{"y"});
    // The source must still be there: it is copied, not moved.
    EXPECT_EQ(LinesOf(elsewhere + "b.wav"), QStringList{"y"});

    // What a mixfile process makes of it names the sounds as they were, blanks and all, rather than by copies that the
    // next start erases.
    const QString made = elsewhere + "made.mix";
    // The lines are in another order than in the runnable mixfile, so names have to be restored by
    // name and not by position.
    ASSERT_TRUE(WriteLines(made, {"a.wav 2 1 1", "~copy_1.wav 0 1 1"}));
    ASSERT_TRUE(RestoreMixfileNames(made, names));
    EXPECT_EQ(LinesOf(made), QStringList({temp + "a.wav 2 1 1", elsewhere + "b.wav 0 1 1"}));
    EXPECT_EQ(ReadMixfile(made, temp)->Sounds, QStringList({temp + "a.wav", elsewhere + "b.wav"}));
}

TEST(MixText, AMixfileRunIsJudgedByItsLinesItsOutputAndWhatItWasFor)
{
    const QStringList clean{"", "  CDP FINISHED  "};
    const QStringList warned{"WARNING: sounds clip", "CDP FINISHED"};
    // Success needs more than the finishing message: a warning fails the run even with an output
    // made, and so does a missing output unless only the level was wanted. A plain success shows
    // nothing.
    const struct {
        QStringList Lines;
        bool ErrorSeen;
        bool LevelOnly;
        bool Made;
        bool Ok;
        QStringList Shown;
    } cases[] = {
        {clean, false, false, true, true, {}},
        {clean, false, true, false, true, {"CDP FINISHED"}}, // a level test shows its report and writes nothing
        {clean, false, false, false, false, {"CDP FINISHED", "No output was made: out.mix"}},
        {warned, false, false, true, false, warned},
        {{"ERROR: bad line"}, true, false, true, false, {"ERROR: bad line"}},
    };
    for (const auto& [lines, errorSeen, levelOnly, made, ok, shown] : cases) {
        const MixfileRunOutcome outcome = JudgeMixfileRun(lines, errorSeen, 0, levelOnly, "out.mix", made);
        EXPECT_EQ(outcome.Ok, ok) << lines.join('|').toStdString();
        EXPECT_EQ(outcome.Shown, shown) << lines.join('|').toStdString();
        // Finished depends on the message alone, so it is true for failed runs that printed it.
        EXPECT_EQ(outcome.Finished, lines.join(' ').contains("CDP FINISHED"));
    }
}

} // namespace
} // namespace kv::test
