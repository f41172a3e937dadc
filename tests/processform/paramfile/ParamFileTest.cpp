/*
 * Reads parameter files as a flat list of strings taken in pairs, starting with process and mode,
 * and writes them back. The tests fix where a semicolon starts a comment, how data file names
 * become paths, and how many pairs survive a round trip.
 */
#include "processform/paramfile/ParamFile.h"

#include "tests/support/basics/Basics.h"

namespace kv::test {
namespace {

using testing::ElementsAre;

TEST(ParamFile, CommentsStandOnlyWhereAPairWouldBegin)
{
    ScratchFolder folder;
    // The later of the two leading comments becomes the description. The strings then pair up as
    // 195 and 2, 0 and ";kept", 1 and an empty filler, so ";kept" is a value because it stands
    // second in its pair.
    const QString path = folder.Write("a.prm", ";old\r\n; warm\r\n 195 \r\n2\r\n;skipped\r\n0\r\n;kept\r\n1");
    const ParamFile file = ReadParamFile(path, {}, DataFileNames::Completed).value();
    EXPECT_THAT(file.Strings, ElementsAre("195", "2", "0", ";kept", "1", ""));
    EXPECT_EQ(file.Description, " warm");
    EXPECT_FALSE(ReadParamFile(folder.Path("missing.prm"), {}, DataFileNames::Completed));
}

TEST(ParamFile, DataFilesAreFoundBesideTheFileOrAmongTheTemporaryFiles)
{
    ScratchFolder folder;
    const QString temp = folder.Folder("temp");
    // After process 8 and mode 1, each pair is a flag and a text: 1 marks a data file, 0 a plain
    // value that is passed on unchanged.
    const QByteArray text = "8\n1\n1\n~A_2.brk\n1\nsub\\data.brk\n0\n0.5\n0\n0.5 1.5\n";
    const auto values = [&](const QString& name, DataFileNames names) {
        const QStringList strings = ReadParamFile(folder.Write(name, text), temp, names)->Strings;
        return QStringList{strings[3], strings[5], strings[7], strings[9]};
    };
    const QString beside = folder.Path("sub/data.brk");
    EXPECT_THAT(values("a.prm", DataFileNames::Completed), ElementsAre(temp + "~A_2.brk", beside, "0.5", "0.5 1.5"));
    EXPECT_THAT(values("a.prm", DataFileNames::TemporaryKept), ElementsAre("~A_2.brk", beside, "0.5", "0.5 1.5"));
    // Here the parameter file itself lies in the temporary folder, and the name comes back exactly
    // as written, backslash included.
    EXPECT_EQ(values("temp/a.prm", DataFileNames::TemporaryKept)[1], "sub\\data.brk");
}

TEST(ParamFile, WhatIsWrittenIsReadBackUpToTheLongForm)
{
    ScratchFolder folder;
    // Forty pairs are more than the long form holds, so the surplus is dropped.
    ASSERT_TRUE(WriteParamFile(folder.Path("a.prm"), FirstPairs({"123", "2", "0", "N"}, 40), "slow"));
    const ParamFile file = ReadParamFile(folder.Path("a.prm"), {}, DataFileNames::Completed).value();
    EXPECT_EQ(file.Strings, FirstPairs({"123", "2", "0", "N"}, kLongFormPairs));
    EXPECT_EQ(file.Description, " slow");
}

} // namespace
} // namespace kv::test
