/*
 * Checks how the raw output of a run is cut down to the lines worth showing, and how a text file
 * is opened in the report and saved from it.
 */
#include "platform/files/TextFile.h"
#include "tests/support/cells/Cells.h"

namespace kv::test {
namespace {

using testing::ElementsAre;
using ReportWindow = EngineTest;

TEST_F(ReportWindow, ShowsWhatMattersOfARun)
{
    // Progress times end in a carriage return or run straight into the next message, so "1.50 sec"
    // must be cut off before "ERROR: too loud". An ERROR line that itself ends in "secs" has to
    // survive.
    WriteBytes(State.Folders.RunFilesDir() + "CDPRPT.txt",
               "echo off\n0 min  0.00 sec\r0 min  1.50 secERROR: too loud\nWARNING: low level\n"
               "DURATION: 2 mins 5.25 secs\n ERROR: minimum is 0.5 secs \n--- CDP FINISHED ---\n");
    EXPECT_TRUE(Engine.Report.LoadReport());
    EXPECT_THAT(Engine.Report.Lines(),
                ElementsAre("ERROR: too loud", "DURATION: 2 mins 5.25 secs", "ERROR: minimum is 0.5 secs"));

    EXPECT_EQ(FilterReportLine(" WARNING: low level", true, 0), "WARNING: low level");
    EXPECT_EQ(FilterReportLine("analysis/synthesis beginning", true, 202), "");
    EXPECT_EQ(FilterReportLine("ERROR: cannot open a.ana", true, 203), "ERROR: cannot open a.ana");
    EXPECT_EQ(FilterReportLine("\x1B[mSCORE: \x1B[1;31m2 errors\x1B[0m\x07", true, 0), "SCORE: 2 errors");
}

// With no answer scripted the file is not shown. Saving adds .txt to the chosen name and puts a
// heading and an empty line first.
TEST_F(ReportWindow, AsksAboutStrangeFilesAndSavesWithAHeading)
{
    const QString file = Scratch.Write("notes.xyz", "text\n");
    Engine.Report.ShowTextFile(file);
    EXPECT_FALSE(Engine.Report.Showing());

    User.Answers = {Answer::Yes, Answer::Yes};
    Engine.Report.ShowTextFile(file);
    User.Paths = {Scratch.Path("saved")};
    Engine.Report.SaveReportAs();
    EXPECT_THAT(LinesOf(Scratch.Path("saved.txt")), ElementsAre(Holds("CDP REPORT  Date/Time: 2"), "", "text"));
}

} // namespace
} // namespace kv::test
