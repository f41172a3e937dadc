/*
 * Checks the rules that tie file names to cells, channels and file types, and how the grid model
 * behaves when it shrinks. Nothing is read from disk, since the functions judge names alone. The
 * names are picked to look nearly right, with underscores, extensions or channel parts in places
 * where they must not count.
 */
#include "tests/support/basics/Basics.h"
#include "workspace/filetypes/FileColours.h"
#include "workspace/filetypes/FileType.h"
#include "workspace/grid/ChannelFiles.h"
#include "workspace/grid/GridModel.h"

namespace kv::test {
namespace {

TEST(CellNames, FilesGiveTheirCell)
{
    // A channel part or a P after the number is dropped, and a column may be negative. Without the
    // tilde at the start of the file name there is no cell, and the underscore of a folder such as
    // my_cdp must not be mistaken for one.
    const std::pair<const char*, const char*> cases[] = {
        {"/t/~A_12_c3.ana", "A_12"}, {"~A_3P.wav", "A_3"}, {"~P_12.wav", "P_12"},       {"~P_2P.wav", "P_2"},
        {"~X_-1.wav", "X_-1"},       {"soundA_1.wav", ""}, {"/my_cdp/~B_0.wav", "B_0"}, {"a~_1.wav", ""},
    };
    for (const auto& [file, cell] : cases)
        EXPECT_EQ(CellNameOfFile(file), cell) << file;
    // The row comes from the second argument and only the column from the name.
    EXPECT_EQ(CellOfFileName("~Q_3.wav", 8), (CellPos{8, 3}));
    EXPECT_FALSE(CellOfName("~A_100").IsValid());
    EXPECT_TRUE(IsFileOfCell("~A_3_c1.ana", {1, 3}));
    EXPECT_FALSE(IsFileOfCell("~A_30.wav", {1, 3}));
    // Only the file's own name is changed; the folder ~A_9 keeps its name.
    EXPECT_EQ(RenameToCell({2, 10}, "/~A_9/~A_9_c1.ana"), "/~A_9/~B_10_c1.ana");
}

TEST(ChannelFiles, OnlyATrailingChannelPartCounts)
{
    EXPECT_EQ(PathWithoutChannel("/my_cdp.wav/bass_clarinet.wav"), "/my_cdp.wav/bass_clarinet");
    EXPECT_EQ(SecondChannelName("/a_c1/bell_long_c1.ana"), "/a_c1/bell_long_c2.ana");
    // _c12 is not the first channel followed by a 2, so the name comes back unchanged.
    EXPECT_EQ(SecondChannelName("take_c12.ana"), "take_c12.ana");
    EXPECT_EQ(NamePrefix("/a_b/bell_long_c1.ana"), "bell");
}

TEST(FileTypes, InputsAreJudgedByExtensionInAnyCase)
{
    EXPECT_EQ(FileTypeOf("/a.wav/B.MMX"), FileType::Mix);
    EXPECT_EQ(FileTypeOf("/a.wav/B"), FileType::None);
    EXPECT_TRUE(AcceptsInputType("a.ANA", 1, 0));
    EXPECT_TRUE(AcceptsInputType("a", 0, 0));
    EXPECT_FALSE(AcceptsInputType("a.evl", 2, 0));
    // The same file and second argument as above; the 98 alone makes .evl acceptable.
    EXPECT_TRUE(AcceptsInputType("a.evl", 2, 98));
}

TEST(FileTypes, TheFileNameFieldIsInBlackOnTheColourOfItsTypeButForTextFiles)
{
    const FileColours mix = FileTypeEditColour(FileType::Mix);
    EXPECT_EQ(std::tuple(mix.Background, mix.Text), std::tuple(CellColours(FileType::Mix).Background, 0x000000u));
    EXPECT_EQ(FileTypeEditColour(FileType::Text).Text, 0xFFFF00u);
    const FileColours unknown = FileTypeEditColour(FileType::None);
    EXPECT_EQ(unknown.Background, 0x000000u);
    EXPECT_NE(unknown.Text, unknown.Background);
}

TEST(GridModel, ShrinkingForgetsWhatFallsOutside)
{
    GridModel grid;
    grid.Resize(99, 20);
    grid.SetText({16, 1}, "low");
    grid.SetText({1, 20}, "far");
    grid.SetLastCol(1, 20);
    grid.SetCurrent({16, 1});
    grid.RunList.SetNames({"A_2", "P_1", "A_20", "A_2"});

    // The row count stops at 2 however little is asked for, so the current cell moves from row 16
    // to row 2. From the run list P_1 falls out by its row and A_20 by its column, and the doubled
    // A_2 is kept once.
    grid.Resize(0, 12);
    EXPECT_EQ(grid.Current(), (CellPos{2, 1}));
    EXPECT_EQ(grid.LastCol(1), 12);
    EXPECT_EQ(grid.RunList.Names(), QStringList{"A_2"});
    // Growing again must not bring back the texts that were cut off.
    grid.Resize(16, 20);
    EXPECT_FALSE(grid.RowOccupied(1) || grid.RowOccupied(16));
}

} // namespace
} // namespace kv::test
