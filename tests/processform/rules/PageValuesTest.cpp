/*
 * Checks the rules by which a page changes its values: what a mode shows, what switches what on,
 * and what is carried into a render, a re-edit, a snapshot or the loop points. Each test describes
 * a small process, opens it and works directly on the page, without windows. Process numbers
 * matter in several tests, because some rules belong to one process. Most results are read from
 * the parameter states, the others from the form's result, the status texts or the spoken words.
 */
#include "processform/page/PageAccess.h"
#include "processform/page/PageSnapshots.h"
#include "tests/support/page/PageTest.h"

namespace kv::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PageValues : public PageTest {
protected:
    // Takes the flag to look at as a pointer to member and gives the numbers of the parameters
    // that have it set, counted from 1.
    QList<int> Params(bool ParamState::*property) const
    {
        QList<int> params;
        for (int param = 1; param <= kMaxParams; ++param) {
            if (Page.Param(param).*property)
                params << param;
        }
        return params;
    }

    // The third mode has the item 0, which means no parameters.
    const ProcessText kThreeModes{
        1, {{"GAIN", kTimeVarying}, {"-wWIDTH", kOptional}, {"SIZE"}}, {"1,-2,11", "3,1", "0"}, {"-xFAST"}};
};

TEST_F(PageValues, AModeShowsItsItemsAndKeepsTheValuesOfTheOthers)
{
    Open(kThreeModes);
    EXPECT_EQ(Page.Status.Caption(), "FN: The title");
    EXPECT_THAT(Params(&ParamState::Shown), ElementsAre(1, 2));
    // A decimal comma is accepted and stored as a point.
    Page.SetValue(2, "2,5");
    EXPECT_TRUE(Page.Param(2).On) << "typing switches it on";

    Page.SelectMode(2);
    EXPECT_THAT(Params(&ParamState::Shown), ElementsAre(1, 3));
    EXPECT_FALSE(Page.Option(1).Shown);
    // Mode 2 lists its items as 3,1, so SIZE becomes the current parameter although GAIN has the
    // lower number.
    EXPECT_EQ(Page.Status.Param() + Page.Status.Command(), "Param: SIZECDP: prog sub 2");
    EXPECT_EQ(Page.Param(2).Value, "2.5");

    Page.SelectMode(3);
    // There is no mode 4, so the call is ignored and mode 3 stays.
    Page.SelectMode(4);
    EXPECT_EQ(Page.Mode(), 3);
    EXPECT_EQ(Page.Status.Param(), "Param: [none]");

    Form.Reset();
    EXPECT_EQ(Page.Mode(), 1);
    EXPECT_EQ(Page.Param(2).Value, "1");
}

TEST_F(PageValues, TheSplitIntervalTurnsTowardsItsMode)
{
    // Mode 4 moves the upper part up and mode 5 the lower part down; the checks refuse the other direction.
    const ParamText interval{"SEMITONES", "1,0,1,0,1000,0,1,2,0,-100,100,5"};
    Open({12, {{"SPLIT"}, interval}, {"1", "1", "1", "1,2", "1,2", "1,2"}});
    Page.SelectMode(5);
    EXPECT_EQ(Page.Param(2).Value, "-5");
    // Going through mode 6 means that -5 reaches mode 4 from a mode other than 5. The size is kept
    // and just the sign turns.
    Page.SelectMode(6);
    Page.SelectMode(4);
    EXPECT_EQ(Page.Param(2).Value, "5");
    Page.SetValue(2, "2.5");
    // 2.5 already points the right way, so selecting the mode again must not bring back the 5.
    Page.SelectMode(4);
    EXPECT_EQ(Page.Param(2).Value, "2.5");
}

TEST_F(PageValues, EveryChangeOutdatesThePreview)
{
    Open(kThreeModes);
    const std::function<void()> changes[] = {
        [&] { Page.SetValue(1, "3"); },        [&] { Page.MoveSlider(1, 7); },
        [&] { Page.SetParamOn(2, true); },     [&] { Page.SetDatafileMode(1, true); },
        [&] { Page.SetDatafile(1, "a.brk"); }, [&] { Page.SetOption(1, true); },
        [&] { Page.SelectMode(2); },           [&] { Form.Reset(); }};
    for (const auto& change : changes) {
        // Set again for every change, so that no change can pass because an earlier one had its
        // effect. The difference of pointers in the message is the index of the failing case.
        Page.Preview.Valid = true;
        change();
        EXPECT_FALSE(Page.Preview.Valid) << &change - changes;
    }
}

TEST_F(PageValues, LinkedParametersAreSwitchedTogether)
{
    Open({57, SameParams(6, kOptional)});
    Page.SetParamOn(4, true);
    EXPECT_THAT(Params(&ParamState::On), ElementsAre(3, 4, 5));
    EXPECT_EQ(Page.CurrentParam(), 4);
    // Parameters 3, 4 and 5 of process 57 form one group, and any member tried here switches the
    // whole group.
    Page.SetParamOn(5, false);
    EXPECT_THAT(Params(&ParamState::On), IsEmpty());
}

TEST_F(PageValues, TheSwitchProposesADataFileAndBringsTheValueBack)
{
    Open({1, {{"Gain Envelope", kTimeVarying + ",,rise.brk"}}});
    // The old name is cleared first because a proposal is wanted for an empty one. Switching back
    // off brings the value into view again.
    const auto proposal = [&] {
        Page.SetDatafile(1, {});
        Page.SetDatafileMode(1, true);
        Page.SetDatafileMode(1, false);
        return Page.Param(1).Datafile;
    };
    Page.SetValue(1, "7");
    // The space becomes an underscore and the name is cut to 12 characters. With no such file
    // anywhere, the proposal is a new one in the function's own folder.
    EXPECT_EQ(proposal(), Folders.UserDir + "Fn/Gain_Envelop.brk");
    // Each file is added while the earlier ones remain, so the list runs from the weakest to the
    // strongest candidate: the example, the user's folder, then the function's folder.
    for (const char* better : {"Examples/rise.brk", "My Data/gain_envelop.brk", "My Data/Fn/Gain_Envelop.brk"}) {
        const QString path = Scratch.Write(better);
        EXPECT_EQ(proposal(), path);
    }
    EXPECT_EQ(Page.Param(1).Text(), "7");
}

TEST_F(PageValues, AReEditedCellComesBackAsItWasRendered)
{
    Setup.Mode = 2;
    Open({1,
          {{"A"}, {"B", kTimeVarying}, {"-cC", kOptional}, {"-dD", kOptional}},
          {"1", "1,2,-3,-4,12"},
          {"-xX", "-yY"}});
    Page.SetValue(1, "4");
    Page.SetDatafileMode(2, true);
    Page.SetDatafile(2, Scratch.Write("Rise.brk", "0 1\n2 3\n"));
    Page.SetValue(4, "5");
    Page.SetOption(2, true);
    ASSERT_TRUE(Form.Render());
    const ComStrRec first = Form.Result().FormCommand;
    // C was left off and has no line. The data file is listed under the name of its copy for this
    // output, not under the user's own path.
    EXPECT_THAT(Form.Result().ParamSummary, ElementsAre("A:\t\t4", "B:\t\t~A_1/~Rise.brk", "D:\t\t5", " Y short"));

    // The setup asks for mode 1, but the cell was rendered in mode 2, and the stored command has
    // to win.
    Setup.Mode = 1;
    Setup.ReEditCell = Setup.HideOptionalParams = true;
    Form.PrepareForProcess(Setup);
    EXPECT_THAT(Params(&ParamState::Shown), ElementsAre(1, 2, 4)) << "what is used is never hidden";
    ASSERT_TRUE(Form.Render());
    EXPECT_EQ(Form.Result().FormCommand.Mode, 2);
    EXPECT_EQ(Form.Result().FormCommand.Params, first.Params);
}

TEST_F(PageValues, HiddenOptionalParametersStayOffInASnapshot)
{
    Open(kThreeModes);
    Page.SetParamOn(2, true);
    // Hiding switches parameter 2 off, so the snapshot stores it as off and recalling it cannot
    // bring it back.
    Page.HideOptionalParams(true);
    StoreSnapshot(Page, 1);
    RecallSnapshot(Page, 1);
    EXPECT_THAT(Params(&ParamState::Shown), ElementsAre(1));
    EXPECT_FALSE(Page.Param(2).On);
}

TEST_F(PageValues, LoopPointsTravelIntoTimeParametersAndBack)
{
    Setup.UseMarks = true;
    Setup.LoopStart = "0.500";
    Setup.LoopEnd = "2.000";
    Open({34, SameParams(3, kTimeVarying)});
    // In process 34 the third parameter is a duration, so it receives 2.000 minus 0.500.
    EXPECT_EQ(Page.Param(2).Value + " " + Page.Param(3).Value, "0.500 1.500000");
    Page.SetValue(2, "0.7");
    ASSERT_TRUE(Form.Render());
    EXPECT_EQ(Form.Result().LoopStart, "0.7") << "the duration is no loop start";

    Setup.LoopEnd = "11";
    Open({46, SameParams(2, kTimeVarying)});
    // The end of 11 is refused and parameter 2 keeps its 1, while the start of 0.5 is still taken
    // over.
    EXPECT_THAT(User.Shown, ElementsAre(Holds("Imported value is out of range")));
    EXPECT_EQ(Page.Param(1).Value + " " + Page.Param(2).Value, "0.500 1");
}

TEST_F(PageValues, SpeaksOnlyWhenAskedTo)
{
    QStringList heard;
    // A plus sign marks text that is appended to what is being said instead of replacing it.
    QObject::connect(&Speech, &SpeechChannel::Written,
                     [&](const QString& text, bool append) { heard << (append ? "+" : "") + text; });
    Setup.FunctionName = "FltBank";
    Open(kThreeModes);
    EXPECT_THAT(heard, IsEmpty());

    Page.Voice.SpeechOn = true;
    Open(kThreeModes);
    Page.SelectParam(2);
    SpeakParamValue(Page);
    ToggleParamOn(Page);
    SpeakParamRange(Page);
    // The first text comes from opening the page and is left out. Selecting appends, while the
    // later calls start anew, and switching WIDTH on names the parameter before its new state.
    EXPECT_THAT(heard.mid(1), ElementsAre("Filt BANK", "+Optional Parameter 2, WIDTH", "Parameter 2, not selected.",
                                          "Optional Parameter 2, WIDTH", "WIDTH, Yes", "Range 0, to 10"));
}

TEST_F(PageValues, TheOutputsExtensionFollowsTheMode)
{
    Setup.OutputsToGrid = false;
    Open({2481, {{"A"}}, {"1", "1", "1"}});
    EXPECT_TRUE(Page.Output.Offered());
    EXPECT_TRUE(Page.Output.ChooseExtension(".aif"));
    EXPECT_EQ(Page.Output.OutfilePath(), Folders.TempDir + "hfchords.aif");
    Page.SelectMode(3);
    // Mode 3 writes text, so .txt replaces the chosen .aif and a sound extension is refused.
    EXPECT_FALSE(Page.Output.ChooseExtension(".wav"));
    EXPECT_EQ(Page.Output.Extension()() + Page.Status.Output(), ".txtOut: Text");

    // Outputs that go to the grid leave no file name for the user to choose.
    Setup.OutputsToGrid = true;
    Open({2481, {{"A"}}});
    EXPECT_FALSE(Page.Output.Offered());
}

} // namespace
} // namespace kv::test
