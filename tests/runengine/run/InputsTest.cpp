/*
 * Follows the second inputs of a process from the choice in the panel to the command and the
 * finished cell. Three sources are opened in rows A, B and C; RunWithInputs then asks for a
 * process on the current row and picks the given cells, while other tests call Run, fill the list
 * themselves and call Accept. The tests read the commands, the messages and the Infile2 kept in
 * the new cell. The last test does the same in the real window.
 */
#include "RunTest.h"

#include "tests/support/application/ApplicationTest.h"

#include <QComboBox>

namespace kv::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr int kMergeMany = 168;
constexpr int kCombinePitches = 400;

struct InputsTest : RunTest {
    void SetUp() override
    {
        RunTest::SetUp();
        // Row C is stereo. Row A is opened last, which leaves it as the current row that the
        // processes start from.
        OpenSource(3, 2);
        OpenSource(2);
        OpenSource(1);
    }

    SecondaryInputs& Inputs = Engine.Inputs;
};

TEST_F(InputsTest, ASingleInputIsRequiredTakenOnceAndKeptWithTheCell)
{
    // Without an input the request is refused but stays open, so the panel still shows.
    RunWithInputs(process::MergeTwo, {});
    EXPECT_TRUE(State.Panels.InputsShowing());
    // The second pick is turned down with a message, and the run goes on with B alone.
    RunWithInputs(process::MergeTwo, {{2, 0}, {3, 0}});
    EXPECT_THAT(User.Shown, ElementsAre(Holds("requires a second Input"), "Second Infile (of 2) already chosen!"));

    EXPECT_THAT(Commands(),
                ElementsAre(Holds("submix merge ~A_0.wav ~B_0.wav ~A_1M.wav"), Holds("copysfx ~A_1M.wav ~A_1.wav")));
    // The input list has moved into the folder of the finished cell, so the next request starts
    // without one.
    EXPECT_THAT(LinesOf(Temp("~A_1/~Inf2.lst")), ElementsAre("~B_0.wav"));
    EXPECT_THAT(Files("~Inf2.lst"), IsEmpty());
    EXPECT_FALSE(State.Panels.InputsShowing());

    Engine.Dispatch.RepeatLastProcess();
    // Nothing is picked here: the repeated request already offers the input of the last run.
    Inputs.Accept();
    EXPECT_EQ(Cell("A_2").Infile2, "~B_0.wav");
}

TEST_F(InputsTest, ACellIsConvertedToWhatTheProcessReads)
{
    constexpr int distortInteract = 117;
    RunWithInputs(distortInteract, {{3, 0}});
    // The picked cell is stereo, so its first channel is taken.
    EXPECT_EQ(Cell("A_1").Infile2, "~C_0_c1.wav");
    RunWithInputs(kCombinePitches, {{2, 0}});
    EXPECT_EQ(Cell("A_2").Infile2, "~B_0.frq");
    EXPECT_THAT(User.Shown, IsEmpty());

    // The row gets a stereo source, so its pitch data becomes a set of channel files.
    OpenSource(2, 2);
    // The cell still names the pitch file of the mono source, which the new stereo source has made
    // out of date.
    Engine.Picker.RefreshCellInputs({1, 2}, kCombinePitches);
    EXPECT_EQ(Cell("A_2").Infile2, "~B_0_c1.frq");
}

TEST_F(InputsTest, InputsThatCdpWouldNotReadTogetherAreNamedBeforeThePage)
{
    Engine.Navigator.SelectGridCell({4, 0});
    // D_0 differs from A_0 in rate, channels and sample type, so each process below shows which
    // differences matter to it: Morph leaves out the channels, MergeTwo the sample type.
    const QString finer = WriteSound(Scratch.Path("finer.wav"), {48000, 48000, 2, Encoding::Bits24}, Chirp);
    ASSERT_TRUE(Engine.Loader.LoadFile(LoadKind::RowSource, finer));
    Engine.Navigator.SelectGridCell({1, 0});

    User.Answers = {Answer::No};
    RunWithInputs(process::Morph, {{4, 0}});
    EXPECT_THAT(User.Shown,
                ElementsAre(AllOf(Holds("sample rate  -  A_0: 44100 Hz,  D_0: 48000 Hz"),
                                  Holds("sample type  -  A_0: 16-bit,  D_0: 24-bit"), Not(Holds("channels")))));
    EXPECT_TRUE(State.Panels.InputsShowing()) << "No goes back to the choice";
    // After a No the request is still open and has to be cancelled before the next process is
    // asked for.
    Engine.Inputs.CancelInputs();

    User.Shown.clear();
    User.Answers = {Answer::No};
    RunWithInputs(process::MergeTwo, {{4, 0}});
    EXPECT_THAT(User.Shown, ElementsAre(AllOf(Holds("sample rate"), Holds("channels  -  A_0: 1,  D_0: 2"),
                                              Not(Holds("sample type")))))
        << "sounds that are read as they are";
    Engine.Inputs.CancelInputs();

    User.Shown.clear();
    RunWithInputs(process::Morph, {{3, 0}});
    EXPECT_THAT(User.Shown, IsEmpty()) << "a spectral process reads a stereo sound channel by channel";
    EXPECT_FALSE(State.Panels.InputsShowing());
}

TEST_F(InputsTest, OutsideFilesGetARowOrACopyOfTheirOwn)
{
    Run(kMergeMany);
    Scratch.Folder("other");
    // The first file gets row D and the others are copied. The second bell would overwrite the
    // first, and B_0.wav would overwrite the source of row B, so these two copies get the prefix
    // in1-. Names with a space are quoted in Infile2.
    for (const char* name : {"first.wav", "my bell.wav", "other/my bell.wav", "B_0.wav"})
        Engine.Opener.RouteOpenedFile(MakeSound(name));
    // Opening files while inputs are being chosen must not move the current cell away from the
    // source.
    EXPECT_EQ(Current(), "A_0");

    const QStringList entries = Inputs.List.Entries();
    // Saving the list and loading it again must give the same entries, in the same order.
    Inputs.List.SaveInputsList(Scratch.Path("inputs.lst"));
    Inputs.List.LoadInputsList(Scratch.Path("inputs.lst"));
    EXPECT_EQ(Inputs.List.Entries(), entries);

    Inputs.Accept();
    EXPECT_EQ(Cell("A_1").Infile2, R"(~D_0.wav "~my bell.wav" "~in1-my bell.wav" ~in1-B_0.wav)");
    EXPECT_THAT(User.Shown, IsEmpty());
}

TEST_F(InputsTest, BypassedInputsAreNotCounted)
{
    Run(kMergeMany);
    // The list names a file that does not exist. Once it is bypassed no input is left, and the
    // process asks for one instead of running.
    Inputs.List.LoadInputsList(Scratch.Write("list.lst", "~gone.wav\n"));
    User.Answers = {Answer::Yes, Answer::Yes};
    Inputs.Accept();
    EXPECT_THAT(User.Shown.last(), Holds("Please choose a Second Infile"));

    Engine.Navigator.CellClicked({2, 0});
    Inputs.Accept();
    EXPECT_EQ(Cell("A_1").Infile2, "~B_0.wav");
}

TEST_F(InputsTest, APasteGoesIntoTheSelectionOfThePickedCell)
{
    Grid.Edit({3, 0}).LoopStart = 0.5;
    RunWithInputs(process::PasteSegment, {{3, 0}});
    EXPECT_THAT(User.Shown, IsEmpty());
    // sfedit insert puts its second file into its first, so the picked cell C is the one that
    // receives the paste, at its loop start of 0.5, and the source A_0 is what gets pasted.
    EXPECT_THAT(Commands().last(), Holds("sfedit insert 1 ~C_0Q.wav ~A_0.wav ~A_1.wav 0.500000"));
    EXPECT_NEAR(Cell("A_1").Length.toDouble(), 1.5, 0.03);
}

TEST_F(InputsTest, TheMixEditorGetsTheSoundsAndItsMixfileStaysWithTheCell)
{
    // Stands in for the mix editor. A local class cannot reach the fixture's members, so it is
    // given the temporary folder before the run.
    struct : MixEditorHost {
        QString TempDir;
        QStringList Sounds;
        MixResult ShowMixEditor(const MixRequest& request) override
        {
            // The list has to be read during the call, since it is gone once the run has finished.
            Sounds = LinesOf(TempDir + kMixInputList);
            WriteLines(TempDir + request.CellFile + ".mix", {"~A_0.wav 0 1 1", "~B_0.wav 0 1 1"});
            return {{.ProcessNo = request.ProcessNo, .Mode = 1, .Program = "submix mix"}, {}};
        }
    } editor;
    editor.TempDir = Temp({});
    // The engine keeps a plain pointer, so the editor has to outlive the run.
    Engine.Hosts.MixEditor = &editor;

    RunWithInputs(process::Mix, {{2, 0}});
    EXPECT_THAT(editor.Sounds, ElementsAre(Temp("~A_0.wav") + "   " + Scratch.Path("A tone.wav"), Holds("~B_0.wav")));
    EXPECT_EQ(Cell("A_1").Infile2, "~A_1.mix");
    EXPECT_THAT(Files(kMixInputList), IsEmpty());
}

using InputsPanelTest = ApplicationTest;

TEST_F(InputsPanelTest, TheWindowTakesARequestFromItsInputsToItsUndo)
{
    kv::Engine& engine = App->Engine;
    QWidget& window = App->Launchfm;
    engine.Opener.RouteOpenedFile(WriteSound(Scratch.Path("a.wav"), {4410, 44100}, Counting));
    engine.Dispatch.RunProcess(process::MergeTwo);
    // The source may be its own second input, which lets one row do for a merge.
    engine.Navigator.CellClicked({1, 0});
    EXPECT_TRUE(Find<QWidget>(window, "Inf2Pnl").isVisible());
    EXPECT_EQ(Find<QComboBox>(window, "Inf2Combo").currentText(), "~A_0.wav");

    Click(window, "Inf2OKBtn");
    EXPECT_FALSE(Find<QWidget>(window, "Inf2Pnl").isVisible());
    EXPECT_EQ(Find<QAction>(window, "Undo1").text(), "Undo " + engine.Grid.Text({1, 1}));
    // The undo names the new cell, and deleting must empty that same cell.
    Click(window, "DelBtn");
    EXPECT_FALSE(engine.Grid.CellOccupied({1, 1}));
}

} // namespace
} // namespace kv::test
