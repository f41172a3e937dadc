/*
 * Pins down what is known about processes by their number: sets of numbers, file types, output
 * channels and short names, and the checks made before a process runs. The table tests call plain
 * functions with a number and, where it matters, a mode. The tests of the checks share a fixture:
 * they prepare State and the scripted answers, call Checks, then read the refusals from
 * User.Shown.
 */
#include "workspace/processes/ProcessTables.h"
#include "tests/support/basics/Basics.h"
#include "workspace/processchecks/ProcessChecks.h"
#include "workspace/processes/ProcessSet.h"
#include "workspace/processes/ShortNames.h"

namespace kv::test {
namespace {

using testing::ElementsAre;

TEST(ProcessSet, HoldsItsNumbersAndBothEndsOfARange)
{
    // Being constexpr, the set is parsed by the compiler, so its constructor must stay usable in
    // constant expressions.
    constexpr ProcessSet set{"5, 12-14, 1200"};
    QList<int> members;
    for (int process = -1; process < 1300; ++process) {
        if (set.Contains(process))
            members << process;
    }
    EXPECT_THAT(members, ElementsAre(5, 12, 13, 14, 1200));
}

// Counts the numbers from 1 to 7000 that have a known input type. A row added or removed on
// purpose must change 657 with it. A number without a row still gives an answer, with -1 as
// In2Code.
TEST(ProcessTables, NoRowOfFileTypesIsLostOrDoubled)
{
    int known = 0;
    for (int process = 1; process <= 7000; ++process)
        known += GetProcessFileTypes(process).InType != kUnknownFileType;
    EXPECT_EQ(known, 657);
    EXPECT_EQ(GetProcessFileTypes(9999).In2Code, -1);
}

TEST(ProcessTables, TheModeCanChangeFileTypesAndChannels)
{
    EXPECT_EQ(GetProcessFileTypes(174, 1).OutType, FileType::None);
    EXPECT_EQ(GetProcessFileTypes(174, 2).OutType, FileType::Text);
    EXPECT_EQ(GetProcessFileTypes(199, 7).In2Code, 11);
    EXPECT_EQ(GetProcessFileTypes(422, 6).OutType, FileType::Transposition);
    EXPECT_EQ(GetProcessFileTypes(422, 8).OutType, FileType::Pitch);

    // The second argument is the mode. For 2017 it decides between a fixed -4 and handing back the
    // 6 passed in.
    EXPECT_EQ(OutputChannelsOfProcess(2017, 1, 6, ChannelKind::ByParameter), -4);
    EXPECT_EQ(OutputChannelsOfProcess(2017, 2, 6, ChannelKind::ByParameter), 6);
    EXPECT_EQ(OutputChannelsOfProcess(2216, 1, 1, ChannelKind::ByParameter), 2);
    EXPECT_EQ(OutputChannelsOfProcess(2216, 2, 1, ChannelKind::ByParameter), -3);
    EXPECT_EQ(OutputChannelsOfProcess(179, 1, 1, ChannelKind::MixedToStereo), 1);
}

TEST(ShortNames, AreFoundByWholeNumberAndByNameInAnyCase)
{
    ScratchFolder bat;
    // Without the file the name is empty. That result must not stick, since the same lookup
    // succeeds once the file is written.
    EXPECT_EQ(ProcessShortName(bat.Path(), 12), "");
    // [123] stands before [12], so a search by leading digits would give "Drunk" for 12. Blanks
    // around names are ignored, and lines without a number in brackets yield 0.
    bat.Write("Shortnames.txt", "Zigzag\r\n [123] Drunk \r\n[12]Tune\r\n[x] Odd\r\n");
    EXPECT_EQ(ProcessShortName(bat.Path(), 12), "Tune");
    EXPECT_EQ(ProcessNumberByName(bat.Path(), " DRUNK"), 123);
    EXPECT_EQ(ProcessNumberByName(bat.Path(), "Zigzag"), 0);
    EXPECT_EQ(ProcessNumberByName(bat.Path(), "Odd"), 0);
}

class ProcessChecksTest : public testing::Test {
protected:
    WorkspaceState State;
    ScriptedDialogs User;
    // Declared last because members are built in this order and Checks is given the other two.
    ProcessChecks Checks{State, User};
};

TEST_F(ProcessChecksTest, RefusesChannelCountsThatAProcessCannotTake)
{
    // A null Refusal marks a count that is accepted. The same process can refuse for different
    // reasons: 2156 says one thing for 4 channels and another for 2.
    const struct {
        int Process;
        int Channels;
        const char* Refusal;
    } cases[] = {{2156, 4, "multi-channel file"}, {2156, 2, "MONO"},        {100, 0, "MONO"},
                 {2216, 4, "Stereo or Mono"},     {323, 1, "Stereo input"}, {215, 1, "Stereo or Multi"},
                 {1792, 2, "(>2 chans)"},         {215, 0, nullptr},        {2151, 1, nullptr},
                 {310, 4, "multi-channel file"},  {310, 2, nullptr}};
    for (const auto& [process, channels, refusal] : cases) {
        // Cleared for each row, so that a message from an earlier row can't satisfy this one.
        User.Shown.clear();
        EXPECT_EQ(Checks.CheckChannelCount(process, channels), !refusal) << process;
        EXPECT_THAT(User.Shown.join(' '), Holds(refusal ? refusal : "")) << process;
    }
    // Here the count leads to a question instead of a refusal: Yes stops the process and No lets
    // it go on.
    User.Answers = {Answer::Yes, Answer::No};
    EXPECT_FALSE(Checks.CheckChannelCount(2151, 2));
    EXPECT_TRUE(Checks.CheckChannelCount(2151, 2));
}

TEST_F(ProcessChecksTest, WarnsOfAMissingProgram)
{
    ScratchFolder cdp;
    // The folder is empty, so no program is found in it. Four numbers must still lead to just two
    // messages, in this order.
    State.Folders.CDPDir = cdp.Path();
    for (int process : {302, 7000, 1402, 2011})
        Checks.CheckProcessProgram(process);
    EXPECT_THAT(User.Shown, ElementsAre(Holds("grextend --> grainex"), Holds("program (modify)")));
}

TEST_F(ProcessChecksTest, ASelectionOfDataNeedsTheSoundItCameFrom)
{
    ScratchFolder temp;
    State.Folders.TempDir = temp.Path();
    // This is the one file present. ~A_1_c1.frq is accepted because it shares that name up to the
    // ending, while ~A_1 and ~A_2 have nothing to go back to.
    temp.Write("~A_1_c1.ana");
    EXPECT_TRUE(Checks.SelectionSuitable(420, "~A_1_c1.frq"));
    EXPECT_FALSE(Checks.SelectionSuitable(155, "~A_1.evl"));
    EXPECT_FALSE(Checks.SelectionSuitable(420, "~A_2.frq"));
    EXPECT_FALSE(Checks.SelectionSuitable(156, "~A_1.env"));
}

} // namespace
} // namespace kv::test
