/*
 * Runs the conversions that turn a cell's sound into what a process reads: analysis, pitch,
 * envelope and single-channel files, paste files and cut selections. Each test first fills cell
 * A_0 with PutSound or PutAnalysis, then calls Convert and looks at the returned name, the files
 * in the temporary folder and the messages. The cell's OutFile and Channels must agree with the
 * file on disk, since the conversions work from the cell.
 */
#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"
#include "tests/support/scripts/ScriptTest.h"

namespace kv::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr CellPos kCell{1, 0};

class ConversionsTest : public ScriptTest {
protected:
    void PutSound(int channels)
    {
        MakeSound("~A_0.wav", channels);
        TCellRec& cell = Engine.Grid.Edit(kCell);
        cell.OutFile = Temp("~A_0.wav");
        cell.Channels = QString::number(channels);
        cell.Length = "1.000000";
    }

    void PutAnalysis(int channels)
    {
        PutSound(channels);
        // The analysis is made from the sound that PutSound left, so the sound may be erased only
        // after this; what needs samples later has to synthesise them again.
        Engine.Grid.Edit(kCell).OutFile = Temp(Convert.AutoConvertInput(31, 1, kCell));
        EraseFile(Temp("~A_0.wav"));
    }

    Conversions& Convert = Engine.Convert;
};

TEST_F(ConversionsTest, MakesTheInputThatAProcessNeeds)
{
    PutSound(2);
    const std::tuple<int, int, const char*> cases[] = {
        {31, 1, "~A_0_c1.ana"},   {427, 1, "~A_0_c1.frq"}, {65, 2, "~A_0_c1.for"},  {1522, 2, "~A_0_c1.evl"},
        {1523, 2, "~A_0_c1.env"}, {401, 2, "~A_0_c1.pch"}, {520, 1, "~A_0_c1.pch"},
    };
    // The cases share one cell and one folder, so later conversions meet the files of earlier
    // ones.
    for (const auto& [process, input, file] : cases) {
        EXPECT_EQ(Convert.AutoConvertInput(process, input, kCell), file);
        EXPECT_TRUE(FileExists(Temp(file))) << file;
        EXPECT_FALSE(Engine.Runner.CdpErrorSeen) << file;
    }
    EXPECT_EQ(Engine.Writer.PatchMemo.Lines().first(), "call pva.bat 2 ~A 0 :: A_1");
    EXPECT_THAT(User.Shown, IsEmpty());
    EXPECT_EQ(Engine.State.Status.Caption(), kCaptionBase) << "no run goes on";

    // A conversion that is refused returns the full path of the cell's own file, where a
    // successful one returns a bare name.
    EXPECT_EQ(Convert.AutoConvertInput(1524, 2, kCell), Temp("~A_0.wav")) << "decibels cannot be extracted";
    EXPECT_THAT(User.Shown, ElementsAre(Holds("not possible")));
}

TEST_F(ConversionsTest, SplitsOnlyMultichannelSoundsAndSynthesisesThemFirst)
{
    PutAnalysis(4);
    EXPECT_EQ(Convert.SplitChannels(kCell), 4);
    EXPECT_EQ(ChannelsOf("~A_0.wav"), 4);
    EXPECT_EQ(ChannelsOf("~A_0_c4.wav"), 1);

    // Now the cell claims two channels, and the split is refused with a message and a result of 1.
    Engine.Grid.Edit(kCell).Channels = "2";
    EXPECT_EQ(Convert.SplitChannels(kCell), 1);
    EXPECT_THAT(User.Shown, ElementsAre(Holds("Multi-channel input")));
}

TEST_F(ConversionsTest, ThePasteFileHasRoomForThePasteWhereverTheSpanLies)
{
    PutSound(2);
    State.Process.ProcessNo = 2113;
    const std::tuple<const char*, const char*, double> spans[] = {
        {"0.25", "0.5", 0.75}, {"0.5", "1.001", 0.525}, {"0", "1", 0.025}, {"0.5", "0.5", 1}};
    // The length is the second of sound less the span, plus 0.025 when the span reaches the end:
    // 0.5 to 1.001 is cut back to 1 and gives 0.5 + 0.025. An empty span keeps the whole second.
    // The tolerance of 0.016 is below 0.025, so a missing or needless extra still fails.
    for (const auto& [start, end, length] : spans) {
        EXPECT_EQ(Convert.SavePasteFile(kCell, start, end), Temp("~A_0P.wav"));
        EXPECT_NEAR(LengthOf("~A_0P.wav"), length, 0.016) << start << " to " << end;
    }
    EXPECT_THAT(Files().keys(), ElementsAre("~A_0.wav", "~A_0P.wav"));
}

TEST_F(ConversionsTest, ANewSelectionReplacesTheLastCutAndItsData)
{
    PutAnalysis(2);
    ScriptRequest count = RequestFor(76, "specinfo windowcnt", "", 2);
    // The selection is returned without its column, so "_0" makes the cell name Q_0.
    count.Request.CellName = Convert.PrepareSelection(76, "0", "0.5") + "_0";
    Run(count);

    EXPECT_EQ(Convert.PrepareSelection(76, "0.75", "1.4"), "Q");
    EXPECT_THAT(Files().keys().filter("~Q"), ElementsAre("~Q_0.wav"));
    // The end of 1.4 lies past the sound, so 0.75 to 1 remains.
    EXPECT_NEAR(LengthOf("~Q_0.wav"), 0.25, 0.001);

    // For this process the selection is not cut: the answer is the row itself, and the switch is
    // turned off.
    State.Patch.UseSelection = true;
    EXPECT_EQ(Convert.PrepareSelection(2252, "0", "0.5"), "A");
    EXPECT_FALSE(State.Patch.UseSelection());
}

} // namespace
} // namespace kv::test
