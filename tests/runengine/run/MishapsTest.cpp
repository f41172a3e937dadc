#include "RunTest.h"

namespace kv::test {
namespace {

using Mishaps = RunTest;

constexpr int kLoudness = 195;

/// Everything the user may lose: the source and the cells made so far, byte for byte.
QStringList Contents(const GridModel& grid, const QStringList& cells)
{
    QStringList contents;
    for (const QString& cell : cells)
        contents << QString::fromLatin1(ReadBytes(grid.Cell(CellOfName(cell)).OutFile).value_or("missing").toHex());
    return contents;
}

TEST_F(Mishaps, AProgramThatCrashesIsNamedAndTheRowStaysAsItWas)
{
    OpenSource(1);
    ASSERT_TRUE(Engine.Direct.RunProcessDirect(process::Reverse));
    const QStringList before = Contents(Grid, {"A_0", "A_1"});

    CrashCommands("modify loudness");
    Render(kLoudness, "modify loudness 1 ", "0.5");
    EXPECT_FALSE(Run(kLoudness));
    EXPECT_THAT((User.Shown + Engine.Report.Lines()).join('\n'), Holds("crashed"));
    EXPECT_FALSE(Grid.CellOccupied({1, 2}));
    EXPECT_EQ(Contents(Grid, {"A_0", "A_1"}), before);

    CrashCommands("");
    Render(kLoudness, "modify loudness 1 ", "0.5");
    EXPECT_TRUE(Run(kLoudness)) << "a crash leaves nothing behind that spoils the next run";
}

TEST_F(Mishaps, AFullDiskStopsTheRunWithAMessageAndLosesNothing)
{
    OpenSource(1);
    ASSERT_TRUE(Engine.Direct.RunProcessDirect(process::Reverse));
    const QStringList before = Contents(Grid, {"A_0", "A_1"});

    // Room for scripts and reports, not for a second of sound.
    bool ran = true;
    {
        const FullDisk full(20000);
        Render(kLoudness, "modify loudness 1 ", "0.5");
        ran = Run(kLoudness);
    }

    EXPECT_FALSE(ran);
    EXPECT_THAT((User.Shown + Engine.Report.Lines()).join('\n'), Holds("File size limit exceeded"));
    EXPECT_FALSE(Grid.CellOccupied({1, 2}));
    EXPECT_EQ(Contents(Grid, {"A_0", "A_1"}), before);
}

} // namespace
} // namespace kv::test
