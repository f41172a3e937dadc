/*
 * Feeds lines of text to ParseCdpFaults, checks the entries and problems that come back, and looks
 * entries up through Find. An entry has three fields parted by bars: a number with an optional
 * mode after a slash, a reason and a command. A line that does not parse becomes a problem and
 * does not stop the lines after it.
 */
#include "tools/sweeper/faults/Faults.h"

#include <gtest/gtest.h>

namespace kv::sweep {
namespace {

TEST(CdpFaultsTest, ReadsEntriesAndFindsTheModeBeforeTheWholeProcess)
{
    const CdpFaults faults = ParseCdpFaults({
        "# a comment | with bars | in it",
        "",
        "  2762 | crashes | synth pulse 1 out.wav 10",
        "2762/2 | always aborts | synth pulse 2 out.wav 10 -x|y",
    });
    ASSERT_TRUE(faults.Problems.isEmpty()) << faults.Problems.join('\n').toStdString();
    ASSERT_EQ(faults.Entries.size(), 2);
    EXPECT_EQ(faults.Entries[0].Mode, 0);
    EXPECT_EQ(faults.Entries[0].Reason, "crashes");
    // The command line keeps whatever follows the second bar.
    EXPECT_EQ(faults.Entries[1].Command, "synth pulse 2 out.wav 10 -x|y");

    // Mode 2 has an entry of its own. Mode 3 has none, so the entry with Mode 0 answers for it.
    ASSERT_NE(faults.Find(2762, 2), nullptr);
    EXPECT_EQ(faults.Find(2762, 2)->Reason, "always aborts");
    ASSERT_NE(faults.Find(2762, 3), nullptr);
    EXPECT_EQ(faults.Find(2762, 3)->Reason, "crashes");
    // 276 is a mere prefix of 2762 and must not match.
    EXPECT_EQ(faults.Find(276, 1), nullptr);
}

TEST(CdpFaultsTest, NamesEachLineThatIsNotAnEntry)
{
    const CdpFaults faults = ParseCdpFaults({
        "2762/1 | crashes",
        "x12 | reason | modify loudness 1 a.wav b.wav 0.5",
        "12/0 | reason | modify loudness 1 a.wav b.wav 0.5",
        "12 |  | modify loudness 1 a.wav b.wav 0.5",
        "12 | reason |",
        "12 | reason | modify loudness 1 a.wav b.wav 0.5",
    });
    EXPECT_EQ(faults.Entries.size(), 1);
    ASSERT_EQ(faults.Problems.size(), 5);
    // Problems count lines from 1.
    EXPECT_TRUE(faults.Problems[0].startsWith("line 1: "));
    EXPECT_TRUE(faults.Problems[1].contains("\"x12\""));
    EXPECT_TRUE(faults.Problems[4].startsWith("line 5: "));
}

TEST(CdpFaultsTest, AFileThatIsMissingIsAProblem)
{
    EXPECT_EQ(ReadCdpFaults("/nonexistent/cdp-faults.txt").Problems.size(), 1);
}

} // namespace
} // namespace kv::sweep
