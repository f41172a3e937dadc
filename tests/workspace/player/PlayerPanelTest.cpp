/*
 * Drives the player panel through its named widgets, keys and signals, and judges the result by
 * the frames that arrive at a test loudspeaker. SetUp loads a 16,000-frame sound into cell {1, 0}
 * before each test. The sound is written with Counting, and Hear turns what was played back into
 * frame positions, so an expectation can name the exact span and its repeats. Cell fields, labels,
 * the transport and the dialogs kept in User.Shown confirm the rest. The last tests swap the CDP
 * folder or the target cell and look at the command lines instead.
 */
#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"
#include "tests/support/application/ApplicationTest.h"
#include "tests/support/sound/Sounds.h"
#include "workspace/processes/ProcessNumbers.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

namespace kv::test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// The main window with a counting sound of 2 s at 8000 Hz in cell A_0.
class PlayerPanelTest : public ApplicationTest {
protected:
    PlayerPanelTest() : ApplicationTest(Cdp::Double) {}

    void SetUp() override
    {
        // Restart comes before everything else because State and Load both go through App.
        // Autoplay is turned off before the load, so each test decides for itself when playing
        // begins.
        Restart();
        State().Options.Autoplay = false;
        Load(WriteSound(Scratch.Path("count.wav"), {.Length = 16'000}, Counting));
    }

    // ASSERT_TRUE returns from Load alone, not from its caller. In SetUp that is enough, because
    // googletest skips the test body after a fatal failure there.
    void Load(const QString& path) { ASSERT_TRUE(App->Engine.Loader.LoadFile(LoadKind::RowSource, path)); }
    WorkspaceState& State() { return App->Engine.State; }
    // The column comes first: {1, 0} is A_0 and {1, 1} is A_1, the cell whose files are called
    // ~A_1 further down.
    TCellRec& Cell() { return App->Engine.Grid.Edit({1, 0}); }
    void Click(const QString& name) { test::Click(App->Launchfm, name); }
    // The key goes to whichever widget has the focus at that moment, so the shortcuts are tested
    // without aiming at the panel.
    void Press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }
    // Asks for a number of frames and gives back the stretches heard, each as a start and an end
    // that is not included.
    std::vector<Frames> Hear(size_t frames) { return CountedFrames(Speakers.Listen(frames)); }
    QString Label(const QString& name) { return Find<QLabel>(App->Launchfm, name).text(); }

    void SetMarkers(const QString& from, const QString& to)
    {
        Find<QLineEdit>(App->Launchfm, "FromEd").setText(from);
        Find<QLineEdit>(App->Launchfm, "ToEd").setText(to);
    }
};

TEST_F(PlayerPanelTest, LoopsTheSelectionOfTheCellUntilEsc)
{
    SetMarkers("0.5", "0.525");
    Click("SetLoopsBtn");
    EXPECT_EQ(App->Engine.Player.SelectionStartText(), "0.500000");
    EXPECT_EQ(App->Engine.Player.SelectionEndText(), "0.525000");
    EXPECT_EQ(Label("SegLenLbl"), "0.025000");
    EXPECT_FALSE(App->Engine.Player.LoopCoversWholeFile());

    Press(Qt::Key_Space);
    // At 8000 Hz the markers 0.5 and 0.525 are frames 4000 and 4200. Each pass is 200 frames long,
    // so 410 frames are two full passes and the first 10 frames of a third.
    EXPECT_EQ(Hear(410), Stretches({{4000, 4200}, {4000, 4200}, {4000, 4010}}));
    Press(Qt::Key_Escape);
    EXPECT_FALSE(Speakers.InUse());

    Click("LoopWholeBtn");
    EXPECT_TRUE(App->Engine.Player.LoopCoversWholeFile());
    EXPECT_THAT(User.Shown, IsEmpty());
}

// The span comes from two sources: the cell's loop points (0.1 and 0.2 s, frames 800 and 1600) and
// the markers (0.15 and 0.3 s, frames 1200 and 2400). Each radio button combines them differently.
TEST_F(PlayerPanelTest, WithoutLoopPlaysTheChosenSpanOnce)
{
    Cell().LoopStart = 0.1;
    Cell().LoopEnd = 0.2;
    SetMarkers("0.15", "0.3");
    Click("LoopChk");
    // RBLoop plays between the cell's points, RBStart from 0 to the cell's end, RBMrk from the
    // left marker to the cell's end, and RBMrks between the markers.
    const std::pair<const char*, std::pair<Frames, Frames>> cases[] = {
        {"RBLoop", {800, 1600}}, {"RBStart", {0, 1600}}, {"RBMrk", {1200, 1600}}, {"RBMrks", {1200, 2400}}};
    for (const auto& [choice, span] : cases) {
        Click(choice);
        Click("PlayBtn");
        // Asking for 16,000 frames, far more than any of the spans, would bring a second pass to
        // light.
        EXPECT_EQ(Hear(16'000), Stretches({span})) << choice;
    }

    // RBMrks is still chosen from the last case, so play starts at 1200. After 400 frames Space
    // pauses at 1600, and the next Space must go on from there to 2400.
    Click("PlayBtn");
    Hear(400);
    Press(Qt::Key_Space);
    EXPECT_FALSE(Speakers.InUse());
    Press(Qt::Key_Space);
    EXPECT_EQ(Hear(16'000), Stretches({{1600, 2400}})) << "after a pause, only the rest";
}

TEST_F(PlayerPanelTest, TheMouseSetsLoopPointsOnAScaleOfSixteenSeconds)
{
    auto& waveform = Find<QWidget>(App->Launchfm, "PB");
    const auto clickAt = [&](Qt::MouseButton button, double seconds) {
        // The full width stands for 16 s. Rounding to a pixel shifts a click by up to 8 / width
        // seconds, so the tolerance of 0.02 below needs a widget at least 400 pixels wide.
        QTest::mouseClick(&waveform, button, {}, {qRound(seconds / 16 * waveform.width()), 20});
    };
    // The left button sets the start and the right button the end. An end before the start is
    // stored as it is, and the label shows "< 0" instead of a length.
    clickAt(Qt::LeftButton, 1);
    clickAt(Qt::RightButton, 0.5);
    EXPECT_NEAR(Cell().LoopStart, 1, 0.02);
    EXPECT_NEAR(Cell().LoopEnd, 0.5, 0.02);
    EXPECT_EQ(Label("SegLenLbl"), "< 0");

    // A click at 8 s lies beyond the 2 s sound: the start then goes back to 0 and the end to the
    // length of the sound.
    clickAt(Qt::LeftButton, 8);
    clickAt(Qt::RightButton, 8);
    EXPECT_EQ(Cell().LoopStart, 0);
    EXPECT_EQ(Cell().LoopEnd, 2);
}

TEST_F(PlayerPanelTest, TheSpareFileLeavesTheSelectionOfTheCellAlone)
{
    State().Panels.SpareFile = WriteSound(Scratch.Path("spare.wav"), {.Length = 100}, Counting);
    State().Panels.UseSpareFile = true;
    Click("PlayBtn");
    // The spare file has 100 frames, so frame 101 is the first one of the next pass.
    EXPECT_EQ(Hear(101), Stretches({{0, 100}, {0, 1}}));
    Click("ToEndBtn");
    // This test never sets LoopEnd. With the spare file in use, ToEndBtn must not write its 0.0125
    // s length into the cell.
    EXPECT_EQ(Cell().LoopEnd, -1);
}

TEST_F(PlayerPanelTest, ASelectionKeptFromALongerSoundIsLimitedToThisOne)
{
    Cell().LoopStart = 0.5;
    Cell().LoopEnd = 5;
    // Opening the player applies the limit: an end of 5 becomes 2, and 2 - 0.5 leaves the 1.5 s in
    // the label.
    emit State().Player.OpenPlayer();
    EXPECT_EQ(Label("SegLenLbl"), "1.500000");
    EXPECT_EQ(App->Engine.Player.Transport.LoopEnd(), 2);
}

// With the file closed, the limit has to come from the length kept in the cell. The right marker
// is pulled back from 5 to that length too, not just the loop end.
TEST_F(PlayerPanelTest, SetsLoopsByTheLengthOfTheCellWhileClosed)
{
    Click("CloseSFile1");
    SetMarkers("1", "5");
    Click("SetLoopsBtn");
    EXPECT_EQ(Cell().LoopStart, 1);
    EXPECT_EQ(Cell().LoopEnd, 2);
    EXPECT_EQ(App->Engine.Player.GetMarkerTime(MarkerSide::Right), Cell().Length);
}

TEST_F(PlayerPanelTest, SaysWhyItCannotPlay)
{
    Speakers.Plugged = false;
    // The signal takes the auto-play route, which reports a failure in the status line alone.
    // PlayBtn below meets the same failure but shows a dialog.
    emit State().Player.Play();
    EXPECT_THAT(State().Status.State(), Holds("Can't initialize device"));
    EXPECT_THAT(User.Shown, IsEmpty()) << "auto-play does not interrupt";
    Click("PlayBtn");
    EXPECT_TRUE(App->Engine.Player.Transport.HasSound()) << "the waveform stays";

    Speakers.Plugged = true;
    Click("PlayBtn");
    // The file disappears while it is playing, so the error comes later, out of the running
    // playback. The wait ends as soon as playing stops and gives up after a minute.
    EraseFile(Cell().OutFile);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !State().Player.Playing(); }, 60'000));
    EXPECT_THAT(User.Shown, ElementsAre("Can't initialize device\nUnplugged.", Holds("Can't play file")));
}

TEST_F(PlayerPanelTest, AnAnalysisWithoutASoundGoesToPvplay)
{
    if (OnRealPrograms())
        GTEST_SKIP() << "the real programs have no pvplay on Linux";
    App->Engine.Runner.SetDesktop(nullptr);
    // Of the stored device just the leading number reaches the command, as -d3.
    State().Settings.WaveDevice = "3 Card";
    // The space and the ampersand must come through to the command line unchanged.
    const QString analysis = Scratch.Write("my & spectrum.ana");
    Cell().OutFile = analysis;
    Click("PlayBtn");
    EXPECT_THAT(TakeCommands(), Contains(AllOf(Holds("pvplay -d3 -i "), Holds(analysis))));
}

// CDP's players are not built everywhere; the program's own player stands in for them.
TEST_F(PlayerPanelTest, WithoutCdpsPlayersTheProgramsOwnPlaysAnalysesAndSounds)
{
    const QString cdp = Scratch.Folder("cdp without players");
    // Links every other program into the new folder, so that pvoc still runs and just the two
    // players are absent.
    for (const QString& name : FileNamesIn(State().Folders.CDPDir)) {
        if (name != "pvplay" && name != "paplay")
            QFile::link(State().Folders.CDPDir + name, cdp + name);
    }
    State().Folders.CDPDir = cdp;
    GridModel& grid = App->Engine.Grid;
    const QString analysis = App->Engine.Convert.AutoConvertInput(process::SpectralCut, 1, {1, 0});
    // The analysis made from A_0 is copied under the name of A_1, which gives that cell an
    // analysis as its output without running a process in it.
    QFile::copy(State().Folders.TempDir + FileNameOnly(analysis), State().Folders.TempDir + "~A_1.ana");
    grid.Edit({1, 1}).OutFile = State().Folders.TempDir + "~A_1.ana";
    grid.SetText({1, 1}, "Blur");
    grid.SetLastCol(1, 1);
    State().Options.AutoFFT = false;
    App->Engine.Navigator.SelectGridCell({1, 1});
    // Drops the commands recorded so far, so that the next check sees what PlayBtn starts.
    TakeCommands();

    Click("PlayBtn");
    // An analysis can't be played directly here: pvoc turns it into ~A_1.wav first, and the
    // program's own player opens that file.
    EXPECT_THAT(TakeCommands(), AllOf(Contains(Holds("pvoc synth ~A_1.ana ~A_1.wav")), Not(Contains(Holds("pvplay")))));
    EXPECT_EQ(App->Engine.Player.Transport.Path(), State().Folders.TempDir + "~A_1.wav");
    EXPECT_TRUE(Speakers.InUse());
    EXPECT_THAT(State().Status.Caption(), Not(Holds("PLAYING")));
    // Stopping here makes the later InUse check speak for the second playback alone.
    App->Engine.Player.Transport.Stop();

    App->Engine.Navigator.SelectGridCell({1, 0});
    EXPECT_TRUE(App->Engine.Dispatch.RunProcess(process::Play));
    EXPECT_EQ(App->Engine.Player.Transport.Path(), Cell().OutFile);
    EXPECT_TRUE(Speakers.InUse());
    EXPECT_THAT(TakeCommands(), Not(Contains(Holds("paplay"))));
    EXPECT_THAT(User.Shown, IsEmpty());
}

TEST_F(PlayerPanelTest, APasteFileGetsTheChannelsOfItsTarget)
{
    SegmentPaste& paste = App->Engine.Paste;
    App->Engine.Grid.Edit({2, 0}).Channels = "5";
    paste.PasteCell = {1, 0};
    // MatchPasteChannels replaces PasteFile, so each round begins with the cell's own file again.
    // The second round runs while the result of the first may still be around, and must also end
    // with 5 channels.
    for (int time = 0; time < 2; ++time) {
        paste.PasteFile = Cell().OutFile;
        paste.MatchPasteChannels({2, 0});
        EXPECT_EQ(SoundFile::Open(paste.PasteFile)->Format().Channels, 5);
    }
    // A path with a space is quoted and one without is left bare. Counts of 2 and 3 give an empty
    // command.
    EXPECT_EQ(BuildChannelMatchCommand("a b.wav", 2, 1, "q.wav"), "housekeep chans 4 \"a b.wav\" q.wav");
    EXPECT_EQ(BuildChannelMatchCommand("a.wav", 2, 3, "q.wav"), "");
}

} // namespace
} // namespace kv::test
