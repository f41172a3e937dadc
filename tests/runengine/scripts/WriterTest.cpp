/*
 * Checks the script writer mostly by what it writes: cell scripts are built without being run,
 * then script lines, messages to the user and the patch memory are compared. One test does run its
 * script, to see how an awkward file name fares. Builds act on the fixture's Engine, State and
 * User, so what one leaves is there for the next in the same test.
 */
#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"
#include "tests/support/scripts/ScriptTest.h"

#include <QDir>

namespace kv::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

using WriterTest = ScriptTest;

// The process number alone doesn't settle the kind: 4271 changes with the mode and 70 with the
// inputs. Nor do the sets, since with the same last argument of 2 the numbers 197, 1693 and 2017
// give three different kinds.
TEST(ScriptKindTest, DependsOnModeInputsAndSets)
{
    EXPECT_EQ(ScriptKindForProg(4271, 1), ScriptKind::DerivedData);
    EXPECT_EQ(ScriptKindForProg(4271, 2), ScriptKind::Spectral);
    EXPECT_EQ(ScriptKindForProg(70, 1, 1), ScriptKind::SpectralPair);
    EXPECT_EQ(ScriptKindForProg(70, 1, 2), ScriptKind::Spectral);
    EXPECT_EQ(ScriptKindForProg(197, 1, 0, 2), ScriptKind::ChannelSets);
    EXPECT_EQ(ScriptKindForProg(1693, 1, 0, 2), ScriptKind::Premix);
    EXPECT_EQ(ScriptKindForProg(2017, 1, 0, 2), ScriptKind::MonoSound);
}

TEST_F(WriterTest, EveryProcessWithAKindHasATemplate)
{
    for (int process = 1; process <= 7000; ++process) {
        if (ScriptKindForProg(process, 1) == ScriptKind::Unknown)
            continue;
        ScriptRequest request = RequestFor(process, "program", "1", 2);
        // Filled in for all processes, so that those needing a second input or a patch name are
        // not refused for want of one.
        request.Request.Infile2 = "~B_0.wav";
        request.SubPatchName = "patch";
        EXPECT_TRUE(Engine.Writer.BuildCellScript(request)) << process;
    }
}

TEST_F(WriterTest, HostileTextIsOneArgument)
{
    MakeSound("~A_0.wav", 2);
    // Were the & to end the command, copy would leave hit.wav in the folder, and the final list
    // would show it.
    const QString name = "~A_1/a b&copy ~A_0.wav hit.wav|%K%n%^(é){P}.brk";
    QDir(Temp()).mkdir("~A_1");
    ASSERT_TRUE(WriteLines(Temp(name), {"0 2", "1 4"}));
    Run(RequestFor(109, "distort reverse", '"' + QString(name).replace('/', '\\') + '"', 2));
    EXPECT_THAT(Files().keys(), ElementsAre("~A_0.wav", "~A_1.wav"));
}

TEST_F(WriterTest, RefusesWhatCannotRunAndRecordsNothing)
{
    const auto with = [](ScriptRequest request, auto change) {
        change(request);
        return request;
    };
    ASSERT_TRUE(WriteLines(Temp("~B_0.pch"), {"0 220", "1 230"}));
    // Buildable as it stands, as the next test shows, so each case made from it is refused for its
    // one changed field.
    const ScriptRequest gain = RequestFor(195, "modify loudness 1", "2", 1);
    // Numbers decide some refusals: channelx asks for channel 3 of 2, transit doplfilt has 1 + 1 =
    // 2 sounds where four are needed, and transit sequence has 1 + 3 = 4, an even number.
    const std::pair<ScriptRequest, const char*> cases[] = {
        {RequestFor(9999, "", "", 1), "NO SCRIPT TYPE IDENTIFIED"},
        {with(gain, [](auto& r) { r.Request.CellName = "A_x"; }), "Cellcol"},
        {with(gain, [](auto& r) { r.Request.Params = "2\ndel *.*"; }), "line break"},
        {with(RequestFor(7000, "", "", 1), [](auto& r) { r.SubPatchName = ".."; }), "plain file name"},
        {with(RequestFor(3510, "", "", 1), [](auto& r) { r.CsoundInput = "../~A_0.wav"; }), "plain file name"},
        {with(RequestFor(403, "repitch combine 2", "", 1), [](auto& r) { r.Request.Infile2 = "~B_0.pch"; }), "ratios"},
        {RequestFor(309, "channelx", "3", 2), "at least one channel"},
        {with(RequestFor(2223, "transit doplfilt 1", "1 2 12 80 0.8 0.8", 1),
              [](auto& r) { r.Request.Infile2 = "~B_0.wav"; }),
         "four sounds or more"},
        {with(RequestFor(2224, "transit sequence 1", "1 2 80 0.8", 1),
              [](auto& r) { r.Request.Infile2 = "~B_0.wav ~C_0.wav ~D_0.wav"; }),
         "odd number of sounds"},
        {RequestFor(1777, "transit list 1", "1 2 80 0.8", 1), "odd number of sounds"},
    };
    for (const auto& [request, message] : cases) {
        User.Shown.clear();
        EXPECT_FALSE(Engine.Writer.BuildCellScript(request)) << message;
        EXPECT_THAT(User.Shown, ElementsAre(Holds(message)));
    }
    EXPECT_FALSE(FileExists(Temp(kRunScript)));
    EXPECT_TRUE(Engine.Writer.PatchMemo.IsEmpty());
}

TEST_F(WriterTest, NewSettingsReachTheNextRun)
{
    const ScriptRequest request = RequestFor(195, "modify loudness 1", "2", 1);
    ASSERT_TRUE(Engine.Writer.BuildCellScript(request));
    EXPECT_THAT(LinesOf(Temp(kRunScript)), Not(Contains(Holds("BBSIZE"))));

    State.Settings.Memsize = 1001;
    // The values to find again below: 2048 as -c2048, the third pitch value as -s60, and the
    // envelope window as the 20 after .env.
    State.Analysis = {.PvocPoints = 2048, .Pitch = {"1", "2", "60", "5", "10", "2750"}, .EnvWindow = "20"};
    ASSERT_TRUE(Engine.Writer.BuildCellScript(request));
    EXPECT_THAT(LinesOf(Temp(kRunScript)), Contains("SET CDP_MEMORY_BBSIZE=1001"));
    EXPECT_THAT(LinesOf(Temp("pva.bat")), Contains(Holds("-c2048 -o3")));
    EXPECT_THAT(LinesOf(Temp("getfrq.bat")), Contains(Holds(".frq -s60")));
    EXPECT_THAT(LinesOf(Temp("getenv.bat")), Contains(Holds(".env 20 -d0.5")));
}

TEST_F(WriterTest, ThePatchScriptFollowsTheCells)
{
    const auto build = [&](const char* input, int process, int inChans = 0) {
        ScriptRequest request = RequestFor(process, "program", "", 1);
        request.Request.CellName = input;
        request.InChansSetting = inChans;
        if (process == 2123)
            request.SetSelection("0.5", "0.75", "2");
        ASSERT_TRUE(Engine.Writer.BuildCellScript(request));
    };
    // The order matters. Input A_0 gives the line for A_1, A_9 that for A_10 and A_10 that for
    // A_11; the last build then replaces the A_1 line where it stands.
    build("A_0", 195);
    build("A_9", 195);
    build("A_10", 195, 2);
    build("X_-1", 195); // a preview
    build("A_0", 2123); // edited in place
    PatchScript& patch = Engine.Writer.PatchMemo;
    patch.RemovePatchScriptLines("A_11");

    // 0.250000 is the selection's length, 0.75 - 0.5. A_1 keeps its first place though it was
    // built last, and neither replacing A_1 nor removing A_11 touches A_10, whose name begins
    // alike.
    EXPECT_THAT(patch.Lines(), ElementsAre("call ~A_1.bat %inchans% ~A 0 0.5 0.250000 :: A_1",
                                           "call ~A_10.bat %inchans% ~A 9 :: A_10"));
    EXPECT_EQ(patch.LastOutputCell(), "A_10");
}

} // namespace
} // namespace kv::test
