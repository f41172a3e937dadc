/*
 * Clicks menu items by name and checks what follows: a command that runs at once, a parameter
 * page, a question, or nothing. Form.Operate is replaced by a recorder, so a request for a page
 * only adds its process number to Pages. Commands go to a test installation and are collected with
 * TakeCommands, which also clears what earlier steps left. Loading a sound into cell {1, 0} comes
 * first wherever a process needs an input.
 */
#include "platform/files/TextFile.h"
#include "tests/support/engine/EngineTest.h"
#include "tests/support/sound/Sounds.h"
#include "workspace/menus/rules/ProcessVariants.h"
#include "workspace/menus/tables/MenuEntries.h"
#include "workspace/processes/ProcessNumbers.h"

#include <QFile>

#include <algorithm>

namespace kv::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class MenuRules : public EngineTest {
protected:
    MenuRules() : EngineTest(Cdp::Double)
    {
        Engine.Form.Operate = [this] { Pages << State.Process.ProcessNo; };
    }

    void Load(int channels = 1)
    {
        const QString sound =
            WriteSound(Scratch.Path("in.wav"), {44100, 44100, channels}, [](Frames, int) { return 0.5; });
        Engine.Loader.LoadFile(LoadKind::RowSource, sound);
        // Loading may run commands of its own; taking them here leaves only those of the click for
        // the test to see.
        TakeCommands();
    }

    // The name has to be in the menu tables, since the entry found is used without a check. The
    // result is what the menu command returned, and some tests rely on its being false when
    // nothing was run.
    bool Click(const QString& name)
    {
        const auto nameOf = [](const MenuEntry& entry) { return entry.Item->Name; };
        return Engine.Menus.Click(*std::ranges::find(AllMenuEntries(), name, nameOf)->Item);
    }

    /// The processes whose parameter page was opened, and cancelled.
    QList<int> Pages;
};

TEST_F(MenuRules, LevelPresetsRunAtOnceAndLeaveValuesForThePage)
{
    Load();
    ASSERT_TRUE(Click("LevelGnMin3"));
    ASSERT_TRUE(Click("LevelNorm6"));

    const QStringList commands = TakeCommands();
    EXPECT_THAT(commands, Contains(Holds("modify loudness 2 ~A_0.wav ~A_1.wav -3")));
    // The preset of -6 dB is passed as an amplitude ratio: 10^(-6/20) is 0.501187. The gain preset
    // above passes its -3 unconverted.
    EXPECT_THAT(commands, Contains(Holds("modify loudness 4 ~A_1.wav ~A_2.wav -l0.501187")));
    // The first two lines hold the process and its mode, and the value follows in the place its
    // mode gives it: the fourth line in mode 2, the fifth in mode 4. Zeros fill the rest, 23 lines
    // in all here.
    EXPECT_EQ(LinesOf(State.Folders.TempDir + "~A_1.prm"), QStringList({"195", "2", "0", "-3"}) + QStringList(19, "0"));
    EXPECT_THAT(LinesOf(State.Folders.TempDir + "~A_2.prm").first(5), ElementsAre("195", "4", "0", "0", "0.501187"));
    EXPECT_THAT(Pages, IsEmpty());

    // A preset opens no page, but repeating it does, which is why its values had to be written to
    // the parameter file.
    Engine.Dispatch.RepeatLastProcess();
    EXPECT_THAT(Pages, ElementsAre(process::Loudness));
}

TEST_F(MenuRules, ACutAsksForTimesOnlyOnTheWholeFile)
{
    Load();
    EXPECT_FALSE(Click("Cut1"));
    EXPECT_THAT(Pages, ElementsAre(process::Cut));

    Engine.Grid.Edit({1, 0}).LoopStart = 0.25;
    Engine.Grid.Edit({1, 0}).LoopEnd = 0.5;
    State.Patch.UseSelection = true;
    EXPECT_TRUE(Click("Cut1"));
    // The count is still 1 from the first click, so the loop supplied the times and no second page
    // was asked for.
    EXPECT_EQ(Pages.size(), 1);
    EXPECT_THAT(TakeCommands(), Contains(Holds("sfedit cut 1 ~A_0.wav ~A_1.wav 0.25")));
}

TEST_F(MenuRules, TheAnswerToANoticeDecidesWhetherTheProcessStarts)
{
    Load();
    const struct {
        const char* Item;
        Answer Stops;
        // Yes does not have the same meaning in both notices: it starts the first process but
        // stops the second.
        Answer GoesOn;
    } cases[] = {{"Randcuts2", Answer::Cancel, Answer::Yes}, {"SpecInv1", Answer::Yes, Answer::No}};
    for (const auto& notice : cases) {
        SCOPED_TRACE(notice.Item);
        Pages.clear();
        User.Answers = {notice.Stops, notice.GoesOn};
        Click(notice.Item);
        EXPECT_THAT(Pages, IsEmpty());
        Click(notice.Item);
        EXPECT_EQ(Pages.size(), 1);
    }
}

TEST_F(MenuRules, InstalledProgramsAndTheSelectedFileChooseTheVariant)
{
    const QString cdp = Scratch.Folder("cdp");
    EXPECT_EQ(ChooseProcessVariant(9, cdp, {}), 9);
    // The program counts as installed once it is an executable file in the folder, and the same
    // request then gives 461 in place of 9.
    QFile::setPermissions(Scratch.Write("cdp/spectstr"), QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_EQ(ChooseProcessVariant(9, cdp, {}), 461);
    EXPECT_EQ(ChooseProcessVariant(223, cdp, "~A_1.for"), 2235);

    Engine.Grid.Edit({1, 0}).OutFile = "notes.txt";
    EXPECT_FALSE(Click("InfoProps"));
    EXPECT_THAT(User.Shown, IsEmpty());
}

TEST_F(MenuRules, ListsTheFilesOfAChosenFolder)
{
    User.Paths = {Home, Home};
    // Both folders are queued but no text is, so the first click gets a folder without a pattern
    // and runs nothing. The second click uses the other folder.
    EXPECT_FALSE(Click("Sflist"));
    EXPECT_THAT(TakeCommands(), IsEmpty());

    User.Texts = {"p*"};
    EXPECT_TRUE(Click("Sflist"));
    EXPECT_THAT(TakeCommands(), ElementsAre(Holds("dirsf p*")));
}

TEST_F(MenuRules, ARemixTakesTheChannelsAsItsInputs)
{
    struct : MixEditorHost {
        MixResult ShowMixEditor(const MixRequest&) override
        {
            // The list is read while the editor is being opened, so the test sees it just as the
            // editor would.
            Inputs = LinesOf(List);
            return {};
        }
        QString List;
        QStringList Inputs;
    } editor;
    editor.List = State.Folders.TempDir + kMixInputList;
    Engine.Hosts.MixEditor = &editor;

    Load(4);
    Click("MchToStereo1");
    // Four channels give three entries here: the first channel is not among the inputs in this
    // list.
    EXPECT_THAT(editor.Inputs, ElementsAre(Holds("~A_0_c2"), Holds("~A_0_c3"), Holds("~A_0_c4")));
}

TEST_F(MenuRules, AHintDescribesItsProcessAsFarAsTheOptionsAsk)
{
    Engine.Hints.ShowMenuHint("[206]");
    // None of these texts names a valid process, so the hint for 206 must stay as it was.
    for (const char* other : {"Undo last process", "[0]", "[x]", ""})
        Engine.Hints.ShowMenuHint(other);
    EXPECT_EQ(State.Process.HintedProcess, process::Cut);
    EXPECT_TRUE(State.Status.State().startsWith("CUT:  "));
    EXPECT_EQ(State.Status.Program(), "CDP:sfedit");
    EXPECT_FALSE(Engine.Report.Showing());

    State.Options.ShowHints = false;
    State.Options.ShowQuickHelp = true;
    Engine.Hints.ShowMenuHint("[31]");
    // With hints switched off the status line keeps the program of the earlier hint, and process
    // 31 appears only in the report.
    EXPECT_EQ(State.Status.Program(), "CDP:sfedit");
    EXPECT_TRUE(Engine.Report.Showing());
    EXPECT_THAT(Engine.Report.Lines(), ElementsAre("BLUR ", QString(48, '-'), "IN: .ana (.wav)  OUT: .ana (.wav)"));
}

} // namespace
} // namespace kv::test
