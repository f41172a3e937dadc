/*
 * Moves marker times between a page and its data text in both directions, and into single
 * parameters. The fixture acts as the data editor: PageMarkers reads and writes its Data list
 * through DataMemo, so a test fills Data, runs a transfer and then looks at Data or at the
 * markers. The process is opened and its parameter selected before a transfer, because both decide
 * what form the lines take.
 */
#include "processform/pagemarkers/PageMarkers.h"
#include "processform/pagemarkers/TimeButtons.h"
#include "tests/support/page/PageTest.h"
#include "tests/support/sound/FakeSpeakers.h"

namespace kv::test {
namespace {

using testing::ElementsAre;

class PageMarkersTest : public PageTest, public DataMemo {
protected:
    PageMarkersTest() { Markers.Memo = this; }

    bool IsShown() const override { return true; }
    QStringList Lines() const override { return Data; }
    void SetLines(const QStringList& lines) override { Data = lines; }
    int CaretLine() const override { return 1; }

    void OpenWith(int process, const QString& values)
    {
        Open({process, {{"DATA", values}}});
        Page.SelectParam(1);
    }

    FakeSpeakers Speakers;
    kv::Settings Settings;
    kv::Transport Transport{Speakers, Settings};
    PageMarkers Markers{Page, Transport};
    QStringList Data;
    const QString kColumn = "1,9,0,0,0,0,0,0,0,0,0,0";
};

TEST_F(PageMarkersTest, GoIntoTheDataInTheFormThatItNeeds)
{
    struct Case {
        int Process;
        QString Values;
        Answer Choice;
        QStringList Expected;
    };
    // Assigning 1.5 and 2 gives the markers 0, 1.5 and 2. Yes keeps the old values 7 and 8 by
    // position and gives the third line a 1, while No gives every line a 1. Process 210 wants
    // spans, so three markers make two lines. The last case shows that process 1 leaves the data
    // alone when its parameter has the column text.
    const Case cases[] = {
        {1, kTimeVarying, Answer::Yes, {"0\t7", "1.5\t8", "2\t1"}},
        {1, kTimeVarying, Answer::No, {"0\t1", "1.5\t1", "2\t1"}},
        {147, kColumn, Answer::Yes, {"0", "1.5", "2"}},
        {210, kColumn, Answer::Ok, {"0\t1.5", "1.5\t2"}},
        {1, kColumn, Answer::Yes, {"0 7", "9 8"}},
    };
    for (const Case& test : cases) {
        OpenWith(test.Process, test.Values);
        Page.Markers.Assign({"1.5", "2"});
        Data = {"0 7", "9 8"};
        User.Answers = {test.Choice};
        Markers.MarkersToMemo();
        EXPECT_EQ(Data, test.Expected) << test.Process;
    }
    EXPECT_EQ(User.Shown.last(), "Datafile is not suitable for this operation");
}

TEST_F(PageMarkersTest, AreTakenFromTheDataOnceEach)
{
    // The note is passed over, the repeated 1.5 counts once, and the values 3, 4 and 5 of the
    // second column do not become markers.
    Data = {"0.0\t1.5", "; note", "1.5\t3", "1.5\t4", "2\t5"};
    OpenWith(1, kTimeVarying);
    Markers.MemoToMarkers();
    EXPECT_THAT(Page.Markers.Unbroken(), ElementsAre("0", "1.5", "2"));

    // Process 210 keeps times in both columns, so both are read, and the 1 shared by two lines
    // gives one marker.
    Data = {"0 1", "1 2", "3 4"};
    OpenWith(210, kColumn);
    Markers.MemoToMarkers();
    EXPECT_THAT(Page.Markers.Unbroken(), ElementsAre("0", "1", "2", "3", "4"));
}

TEST_F(PageMarkersTest, LoopPointsReachTheDataWhenAskedTo)
{
    OpenWith(1, kTimeVarying);
    Transport.Close(2.5);
    Data = {"0 7", "9 8"};
    Markers.LoopToData = true;
    Transport.SetLoopStart(1);
    Markers.LoopStartToMarkers();
    Page.Markers.ShowMarkerPair(2);
    Transport.SetLoopStart(0.5);
    // The call before added a line that holds just a time. This one rewrites the time of "9 8" and
    // keeps its value 8.
    Markers.LoopStartToLeftMarker();
    EXPECT_THAT(Data, ElementsAre("0 7", "0.500000\t8", "1.000000"));
}

TEST_F(PageMarkersTest, ATimeButtonImportsTheMarkerThatItsParameterStandsFor)
{
    const auto imported = [&](int process, const QString& to) {
        Open({process, SameParams(2, "1,0,3,0,1000,0,1,3,0,0,10,0.1")});
        Page.Markers.Assign({"1", to});
        Page.Markers.ShowMarkerPair(2);
        EXPECT_TRUE(HasTimeButton(Page, 2));
        ImportMarkerTimes(Page, 2);
        return Page.Param(2).Value;
    };
    // Pair 2 runs from marker 1 to the given end. Parameter 2 takes the start in process 34 and
    // the end in process 5. An end of 99 lies above the upper limit of 10, so it raises the
    // question and is not imported.
    EXPECT_EQ(imported(34, "2"), "1");
    EXPECT_EQ(imported(5, "2"), "2");
    EXPECT_NE(imported(5, "99"), "99");
    EXPECT_THAT(User.Shown, ElementsAre(Holds("Proceed anyway?")));
}

} // namespace
} // namespace kv::test
