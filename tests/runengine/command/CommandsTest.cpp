/*
 * Checks how command records are packed into the text fields of a grid cell and read back, and how
 * the times of direct edits are fitted to the length of the input. Both parts work on plain values
 * and need no engine or files.
 */
#include "runengine/command/CellCommand.h"
#include "runengine/command/DirectCommands.h"
#include "tests/support/basics/Basics.h"
#include "workspace/processes/ProcessNumbers.h"

namespace kv::test {
namespace {

TEST(MultiCommand, ParameterSetsSurviveBeingStoredInACell)
{
    ProcessState run;
    run.CmdRec = {.Program = "A ", .Params = "1", .Infile2 = "~B_0.wav"};
    run.ExtraCmdRecs[0] = {.Program = "A ", .Params = "1"};
    run.ExtraCmdRecs[1] = {.Params = "2", .Flags = "-x"};
    TCellRec cell;
    PackMultiCommand(run, 3, cell);
    // The count leads, then one field per set; a dash marks a field that repeats the set before it
    // or was left empty, and unpacking fills it from there.
    EXPECT_EQ(cell.Program, "#3|A |-|-|");
    EXPECT_EQ(cell.Params, "1|-|2|");

    ProcessState again;
    // The return value counts the extra records beside CmdRec, so three stored sets give 2.
    EXPECT_EQ(UnpackMultiCommand(cell, again), 2);
    const CDPStrRec& last = again.ExtraCmdRecs[1];
    EXPECT_EQ(QStringList({last.Program, last.Params, last.Flags, last.Infile2}),
              QStringList({"A ", "2", "-x", "~B_0.wav"}));
    EXPECT_EQ(again.CmdRec.Flags, "");
}

TEST(MultiCommand, ADamagedFieldCountsAsOneCommandOrAtMostEight)
{
    for (const char* program : {"", "blur blur", "#3", "#x|a|"})
        EXPECT_EQ(MultiCommandCount({.Program = program}), 1) << program;
    ProcessState run;
    EXPECT_EQ(UnpackMultiCommand({.Program = "#99|a|", .Params = QString("1|").repeated(99)}, run), kMaxParamSets);
}

TEST(DirectCommands, TimesStayWhereCdpAcceptsThem)
{
    const struct {
        int Process;
        const char* Start;
        const char* End;
        const char* Params;
    } cases[] = {{process::Cut, "1", "3.556", "1 3.555102 -w0"},
                 {process::ReplaceSegment, "1", "3.555102", "1 3.555002 -w0"},
                 {process::Insert, "0", "", "0 -w0 -l1.0"},
                 {process::Insert, "1.5", "", "1.5 -w25 -l1.0"},
                 {process::Insert, "3.54", "", "3.54 -w0 -l1.0"}};
    // An end of 3.556 is cut back to the length, 3.555102, and a replaced segment stops 0.0001
    // before it. An insert at 3.54 has about 15 ms left to the end, so it gets -w0 like one at 0,
    // while 1.5 gets -w25.
    for (const auto& [process, start, end, params] : cases)
        EXPECT_EQ(DirectCommandOf(process, {.Start = start, .End = end, .InputLength = "3.555102"})->Params, params);
}

} // namespace
} // namespace kv::test
