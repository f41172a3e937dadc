/*
 * Drives the marker commands with scripted dialogs and checks the list they share. Commands change
 * List, take answers and paths from User, and report through a signal that the fixture copies into
 * Status. The cases cover reading lists and label files, editing around the pair shown, the limit
 * of one hundred markers, and the files written from the list. Marker 1 is 0 throughout, so values
 * assigned to the list start at marker 2.
 */
#include "platform/files/TextFile.h"
#include "tests/support/basics/Basics.h"
#include "workspace/markers/MarkerCommands.h"

namespace kv::test {
namespace {

using testing::ElementsAre;

class Markers : public testing::Test {
protected:
    Markers()
    {
        QObject::connect(&Commands, &MarkerCommands::Reported, [this](const QString& text) { Status = text; });
    }

    // Joins the markers up to Count only, because the list itself keeps its full length with
    // blanks at the end. A gap inside that range shows as two bars in a row.
    QString InUse() const { return List.All().first(List.Count()).join('|'); }

    ScratchFolder Scratch;
    ScriptedDialogs User;
    kv::Folders Folders{.UserDir = Scratch.Path()};
    MarkerList List;
    MarkerCommands Commands{List, User, Folders, kMainPlace};
    QString Status;
};

TEST_F(Markers, AreReadFromListsAndLabelFiles)
{
    // In the third case 3 is read, 4 is dropped as it follows a semicolon, and the line that
    // starts with a word gives nothing. In the last case both times of a label line count, but the
    // label 7 does not.
    const std::pair<const char*, const char*> cases[] = {
        {"0\r\n1.5\r\n\r\n2\r\n", "0|1.5|2"},
        {"; heading\n0\n", "0|0"},
        {"1.5 2.5\n3 ; 4\nwords 5\n", "0|1.5|2.5|3"},
        {"0.000000\t0.000000\tstart\n1.5\t1.5\tbell one\n", "0|1.5"},
        {"0.000\t1.25\tfirst verse\n2\t3\t7\n4.5\tchorus\n", "0|1.25|2|3|4.5"},
    };
    for (const auto& [text, markers] : cases) {
        User.Paths << Scratch.Write("marks.txt", text);
        Commands.LoadMarkerFile();
        EXPECT_EQ(InUse(), markers);
    }

    User.Paths << Scratch.Write("empty.txt");
    Commands.LoadMarkerFile();
    // Only one path was queued, so this second load has no file to read. Neither failure touches
    // the five markers of the last case.
    Commands.LoadMarkerFile();
    EXPECT_THAT(User.Shown, ElementsAre("Marker File is empty", "Markers file not found."));
    EXPECT_EQ(List.Count(), 5);
}

TEST_F(Markers, AreAddedMovedAndDeletedAroundThePairShown)
{
    Commands.AddMarker(1);
    Commands.AddEndTime("9");
    // The loop's times end up in markers 2 and 3, so neither 1 nor 9 is left in the list.
    Commands.LoopsToMarkers(2, 3);
    EXPECT_EQ(InUse(), "0|2.000000|3.000000") << "marker 1 is never overwritten";
    EXPECT_EQ(List.Pair(), 2);

    User.Answers = {Answer::Yes, Answer::Yes, Answer::No, Answer::Yes, Answer::Yes};
    Commands.InsertMarker();
    EXPECT_EQ(InUse(), "0|2.000000||3.000000");
    // The gap made at marker 3 has to be shown before the next marker is added, as that is how 2.5
    // lands in the gap and not elsewhere.
    List.ShowMarkerPair(3);
    Commands.AddMarker(2.5);
    EXPECT_EQ(InUse(), "0|2.000000|2.500000|3.000000");
    Commands.DeleteMarker();
    Commands.DeleteMarker();
    Commands.DeleteMarker();
    EXPECT_EQ(InUse(), "0|2.000000|2.500000") << "deleting beyond the last marker changes nothing";
    EXPECT_EQ(User.Shown.first(), "Insert gap before Marker 3: 3.000000?");

    List.ShowMarkerPair(40);
    Commands.LoopsToMarkers(4, 5);
    EXPECT_EQ(List.Marker(41), "5.000000");
    // The count reaches to the last marker filled: 5 went into marker 41, so the blanks before it
    // are counted too.
    EXPECT_EQ(List.Count(), 41);
}

TEST_F(Markers, StopAtOneHundred)
{
    // With the 0 of marker 1 these 98 values fill 99 places, which leaves room for exactly one
    // more.
    List.Assign(QStringList(98, "1"));
    Commands.AddMarker(2);
    EXPECT_EQ(List.To(), "2.000000");
    const QString full = InUse();

    User.Answers = {Answer::Yes};
    Commands.AddMarker(3);
    Commands.AddEndTime("4");
    Commands.InsertMarker();
    EXPECT_EQ(InUse(), full);
    EXPECT_EQ(Status, "** Markers list full. Cannot add new marker. **");
    EXPECT_THAT(User.Shown, ElementsAre(Holds("list full"), Holds("Insert gap"), Holds("already full")));

    List.Assign(QStringList(150, "1"));
    List.ShowMarkerPair(100);
    EXPECT_EQ(List.All().size(), 100);
    // A pair needs a marker after its first one, so asking for pair 100 shows 99.
    EXPECT_EQ(List.Pair(), 99);
}

TEST_F(Markers, AreSavedAsAListAndAsTimesFiles)
{
    Commands.SaveMarkerFile();
    EXPECT_THAT(User.Shown, ElementsAre("Nothing to save!"));

    List.Assign({"1", "2", "", "4", ""});
    User.Paths << Scratch.Path("Marks.txt");
    Commands.SaveMarkerFile();
    // The saved list has one line for each of the 100 places: five up to the last marker in use,
    // then 95 blank ones. The gap is kept, so the 4 returns to its own place.
    EXPECT_EQ(LinesOf(Scratch.Path("Marks.txt")), QStringList({"0", "1", "2", "", "4"}) + QStringList(95, ""));

    User.Answers = {Answer::Yes, Answer::Yes, Answer::No};
    Commands.SaveMarkersToTimesFile(TimesKind::Times);
    Commands.SaveMarkersToTimesFile(TimesKind::Silences, "Gaps");
    Commands.SaveMarkersToTimesFile(TimesKind::Pairs, "Cuts");
    Commands.SaveMarkersToTimesFile(TimesKind::Times, "Declined");
    // Times files stop at the first gap, so the 4 behind the blank marker appears in none of the
    // three.
    EXPECT_THAT(LinesOf(Scratch.Path("times.txt")), ElementsAre("0", "1", "2"));
    EXPECT_THAT(LinesOf(Scratch.Path("Gaps/sildata.brk")),
                ElementsAre(";Start-time\tDuration", "0\t0.1", "1\t0.1", "2\t0.1"));
    EXPECT_THAT(LinesOf(Scratch.Path("Cuts/timesfile.txt")), ElementsAre(";From\t\tTo", "0\t1", "1\t2"));
    EXPECT_EQ(Status, "Current Markers Saved to file: " + Scratch.Path("Cuts/timesfile.txt"));
}

} // namespace
} // namespace kv::test
