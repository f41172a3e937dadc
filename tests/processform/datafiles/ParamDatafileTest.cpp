/*
 * Drives a parameter page, its datafile and the graph editor together, with prepared answers in
 * place of a user. The fixture's Editor.Operate stands for the work in the graph: it sets a point
 * to 0.5 and saves, unless a test replaces it. Results are read back from the page and from files
 * on disk, and messages from User.Shown.
 */
#include "editors/column/page/DataEditor.h"
#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"
#include "processform/datafiles/DatafileGraphs.h"
#include "runengine/runner/ScriptRunner.h"
#include "tests/support/page/PageTest.h"
#include "tests/support/sound/Sounds.h"

namespace kv::test {
namespace {

using testing::ElementsAre;

class ParamData : public PageTest {
protected:
    ParamData()
    {
        Editor.Operate = [this](const GraphRequest&) {
            Editor.Graph.ApplyYEdit(0.5);
            return Editor.File.SaveOnExit();
        };
    }

    void Give(int param, const QString& file)
    {
        // The file is set before the mode, so that switching the mode on finds one in place.
        Page.SetDatafile(param, file);
        Page.SetDatafileMode(param, true);
    }
    QStringList LinesInUse(int param) const { return LinesOf(Page.ResolveDatafilePath(Page.Param(param).Datafile)); }

    // These members are built from one another, from top to bottom, so their order must stay.
    WorkspaceState State;
    ScriptRunner Runner{State, User};
    kv::DataEditor DataEditor{State, Runner, User};
    GraphEditor Editor{DataEditor, Folders, User};
    ParamDatafile Data{Page};
    DatafileGraphs Graphs{Page, Data, Editor};
};

TEST_F(ParamData, AMissingFileIsOfferedOnceAndTypingSurvivesAClickOnItsParameter)
{
    Open({1, SameParams(2, kTimeVarying)});
    Page.SetDatafileMode(1, true);
    Page.SelectParam(1);
    // Switching the mode on and selecting the parameter raise one message between them.
    EXPECT_EQ(User.Shown.size(), 1);

    User.Answers = {Answer::Yes};
    Page.SetValue(2, "7.5");
    Page.SetDatafileMode(2, true);
    EXPECT_THAT(LinesInUse(2), ElementsAre("0.000\t7.5", "2.500\t7.5")) << "the basic file holds the value set";
    Data.SetLines({"0 7"});
    // Selecting the same parameter again must not load the file over lines typed but not stored.
    Page.SelectParam(2);
    EXPECT_EQ(Data.Text(), "0 7");

    // A plain number in the place of a file name leaves nothing to show.
    Page.SetDatafile(2, "1.5");
    Page.SelectParam(2);
    EXPECT_FALSE(Data.Shown());
}

TEST_F(ParamData, StoredChangesLeaveTheUsersFileAndOtherParametersAlone)
{
    const QString own = Scratch.Write("mine/env.brk", "0 1\n2.5 1\n");
    Open({1, SameParams(2, kTimeVarying)});
    // Both parameters begin with the same file and store different lines, "0 5" and "0 6", so each
    // must get a copy of its own.
    for (const int param : {1, 2}) {
        Give(param, own);
        Data.SetLines({"0 " + QString::number(param + 4)});
        Data.StoreDatafileChanges();
    }
    EXPECT_EQ(Page.Param(1).Datafile, Setup.DataSubfolder + "/~env.brk");
    EXPECT_THAT(LinesInUse(1), ElementsAre("0 5"));
    EXPECT_THAT(LinesInUse(2), ElementsAre("0 6"));
    EXPECT_THAT(LinesOf(own), ElementsAre("0 1", "2.5 1"));

    Data.SetLines({"0 9"});
    // This path treats a file as a folder, so saving fails and the changes must still count as
    // unsaved.
    User.Paths = {own + "/below a file.brk"};
    Data.SaveAs();
    EXPECT_TRUE(Data.Modified());
}

TEST_F(ParamData, AFileWhoseNameHoldsADoubleQuoteIsRefusedWhenChosenOrSaved)
{
    const QString quoted = Scratch.Write("say \"hi\".brk", "0 1\n2.5 1\n");
    const QString own = Scratch.Write("env.brk", "0 1\n2.5 1\n");
    Open({1, SameParams(1, kTimeVarying)});
    Give(1, own);
    Page.SelectParam(1);
    // Messages from the setup would spoil the count below: one each for choosing, dropping and
    // saving.
    User.Shown.clear();

    User.Paths = {quoted};
    Data.ChooseAndOpen();
    Data.FileDropped(quoted);
    Data.SetLines({"0 2"});
    User.Paths = {Scratch.Path("say \"bye\".brk")};
    Data.SaveAs();
    EXPECT_EQ(Page.Param(1).Datafile, own);
    EXPECT_FALSE(FileExists(Scratch.Path("say \"bye\".brk")));
    EXPECT_EQ(User.Shown.size(), 3);
    EXPECT_THAT(User.Shown, testing::Each(Holds("holds a double quote")));
}

TEST_F(ParamData, TimesAreScaledToTheLengthThatTheyAreCheckedAgainst)
{
    const QString file = Scratch.Write("env.brk", "; swell\n0 1\n2 3\n4 1\n");
    // The times of the file end at 4. In the first case they are scaled to 2.4568, cut to "2.456"
    // and not rounded; process 130 takes its length from parameter 2, which is 8; a length of 0
    // leaves the lines as they are.
    const std::tuple<int, QString, QString> cases[] = {
        {1, "2.4568", "2.456\t1"}, {130, "2.5", "8\t1"}, {1, "0", "4 1"}};
    for (const auto& [process, inputLength, lastLine] : cases) {
        Setup.InfileLength = inputLength;
        Open({process, SameParams(3, kTimeVarying)});
        Page.SetValue(2, "8");
        Give(3, file);
        EXPECT_EQ(Data.Lines().last(), lastLine);
        User.Texts = {"OPEN X"};
        Graphs.OpenGraphEditor();
        EXPECT_EQ(LinesInUse(3).first(), "0\t0.50");
    }
}

TEST_F(ParamData, TimesThatStandStillAreNotDrawn)
{
    Open({1, SameParams(1, kTimeVarying)});
    Give(1, Scratch.Write("env.brk", "0 1\n1 1\n1 2\n2.5 1"));
    Graphs.OpenGraphEditor();
    EXPECT_THAT(User.Shown, ElementsAre(Holds("should increase at line 3")));
}

TEST_F(ParamData, TheGraphPlaysWhatThePlayerHoldsAndSlowsAShortSoundToTwentySeconds)
{
    const auto sound = [this](const QString& name, Frames frames) {
        return WriteSound(Scratch.Path(name), {frames, 8000}, [](Frames, int) { return 0.5; });
    };
    // 25 seconds is more than twenty, so this sound is played as it is, with factor 1.
    Setup.PlayerFile = sound("source.wav", 8000 * 25);
    Open({1, SameParams(1, kTimeVarying)});
    Give(1, Scratch.Write("env.brk", "0 1\n2.5 1"));
    GraphRequest shown;
    Editor.Operate = [&shown](const GraphRequest& request) {
        shown = request;
        return false;
    };
    QList<double> slowedBy;
    const QString slowed = Scratch.Write("~Z_0.wav", "slowed");
    Graphs.SlowedCopy = [&](const QString&, double factor) -> std::optional<QString> {
        slowedBy << factor;
        return slowed;
    };

    User.Texts = {"OPEN"};
    Graphs.OpenGraphEditor();
    EXPECT_EQ(std::tuple(shown.WavFile, shown.PlayFile, shown.WavTimeFactor),
              std::tuple(Setup.PlayerFile, Setup.PlayerFile, 1.0));
    EXPECT_TRUE(slowedBy.isEmpty());

    // A preview of two seconds in the player.
    Page.LoadedSound = sound("~X_1.wav", 8000 * 2);
    User.Texts = {"OPEN"};
    Graphs.OpenGraphEditor();
    // 20 seconds / 2 seconds gives the factor 10; the sound drawn stays the original, and the
    // slowed copy is the one played.
    EXPECT_EQ(std::tuple(shown.WavFile, shown.PlayFile, shown.WavTimeFactor),
              std::tuple(Page.LoadedSound, slowed, 10.0));
    EXPECT_EQ(slowedBy, QList<double>{10.0});
    EXPECT_FALSE(FileExists(slowed)) << "the slowed copy outlived the editor";
}

TEST_F(ParamData, ALimitOfTheDescriptionThatIsNoNumberIsReportedAndTheGraphStillOpens)
{
    // "low" and "ten" stand where numbers belong, which gives the two messages counted below.
    Open({1, {{"GAIN", "1,1,1,0,1000,0,1,2,low,1,ten,1"}}});
    Give(1, Scratch.Write("env.brk", "0 1\n2.5 1"));
    bool shown = false;
    // The assignment sets the flag, and its negated value, false, is returned.
    Editor.Operate = [&shown](const GraphRequest&) { return !(shown = true); };

    User.Texts = {"OPEN"};
    Graphs.OpenGraphEditor();
    EXPECT_TRUE(shown);
    EXPECT_EQ(User.Shown.count("Internal Error: conversion from Text to Float"), 2);
}

TEST_F(ParamData, AnInputFileKeepsItsValuesInTheGraph)
{
    Setup.Infile = Scratch.Write("pitch.brk", "0 220\n2.5 330\n");
    Setup.InfileType = FileType::Breakpoint;
    Open({1, SameParams(1, kOptional)});
    Graphs.EditInfileGraph();
    // The edit of the first point to 0.5 stops at the lowest value of the file.
    EXPECT_THAT(LinesOf(Setup.Infile), ElementsAre("0\t220.00", "2.5\t330"));
}

TEST_F(ParamData, AnEnvelopeEditedAsTextBecomesTheOutput)
{
    Open({1503, SameParams(1, "1,6,1,0,1000,0,1,2,0,0,1,1")});
    Data.SetLines({"0 0", "1 1"});
    Data.StoreDatafileChanges();
    ASSERT_TRUE(Form.Render());
    // The lines must reach the output as they were typed.
    EXPECT_THAT(LinesOf(Folders.TempDir + Setup.DataSubfolder + ".env"), ElementsAre("0 0", "1 1"));
}

} // namespace
} // namespace kv::test
