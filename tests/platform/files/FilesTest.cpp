/*
 * Checks path, text and copy helpers on small files in scratch folders. The later tests also look
 * at what stays behind: the target of a failed copy, a name freed by the background eraser, and
 * files that the user changed before shipped data came again.
 */
#include "platform/files/BackgroundEraser.h"
#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"
#include "platform/text/TaggedText.h"
#include "platform/text/Text.h"
#include "tests/support/basics/Basics.h"

#include <QDir>
#include <QFileInfo>

namespace kv::test {
namespace {

using testing::ElementsAre;

TEST(Paths, OnlyTheLastExtensionOfTheFileNameIsStripped)
{
    EXPECT_EQ(PathWithoutExt("/a.wav/b.wav.wav"), "/a.wav/b.wav");
    EXPECT_EQ(PathWithoutExt("/a.b/name"), "/a.b/name");
    EXPECT_EQ(NameWithoutExt("\"C:\\my sounds\\bell.1.AIF\""), "bell.1");
}

TEST(Paths, AStoredNameFindsItsFileWhateverItsSeparatorsAndCase)
{
    const ScratchFolder scratch;
    const QString file = scratch.Write("Pool/Bell.wav");
    const QString lower = scratch.Write("Pool/bell.wav");
    // Both spellings exist, so the exact one must win, although the folder matches in another
    // case.
    EXPECT_EQ(ResolveStoredPath("POOL\\Bell.wav", scratch.Path()), file);
    EXPECT_EQ(ResolveStoredPath("pool/bell.wav", scratch.Path()), lower);
    // No such file exists, so the stored spelling stays, "POOL" included, with its separators
    // turned.
    EXPECT_EQ(ResolveStoredPath("POOL\\new.wav", scratch.Path()), scratch.Path("POOL/new.wav"));
}

TEST(Paths, APlainNameCannotLeaveItsFolderOrMeanSeveralFiles)
{
    for (const char* name : {"", " ", "..", "a/b", "..\\b", "*.wav", "a?", "a\nb"})
        EXPECT_FALSE(IsPlainFileName(name)) << name;
    EXPECT_TRUE(IsPlainFileName("~A_1 (é)..wav"));
}

TEST(TextFiles, AnyLineEndAndEncodingIsRead)
{
    const ScratchFolder scratch;
    // The byte E9 alone is not UTF-8 and is read as Latin-1. Three kinds of line end are mixed.
    EXPECT_THAT(LinesOf(scratch.Write("a", "caf\xe9\r\n\r\nb\rc")), ElementsAre("café", "", "b", "c"));
    // The string is split because "\xbf" would otherwise take the following "caf" as more
    // hexadecimal digits. The byte order mark is not part of the first line.
    EXPECT_THAT(LinesOf(scratch.Write("b", "\xef\xbb\xbf"
                                           "café\n")),
                ElementsAre("café"));
    EXPECT_FALSE(ReadLines(scratch.Path()));
}

TEST(TextFiles, NumbersAndTaggedSections)
{
    EXPECT_EQ(LeadingInt(u" -12kB"), -12);
    EXPECT_EQ(LeadingInt(u"$1F"), 31);
    EXPECT_EQ(LeadingInt(u"kB"), 0);
    EXPECT_FALSE(ToReal(u"1,5") || ToReal(u"nan") || ToInt(u"2.0"));
    // The tag 19 stands first to show that 195 is compared as a whole; a section ends at the next
    // tag.
    const QStringList lines{"[19] one", "a", "[195] two", "b", "c", "[2]"};
    EXPECT_EQ(TaggedLine(lines, 195), "two");
    EXPECT_THAT(TaggedSection(lines, 195), ElementsAre("b", "c"));
}

TEST(Copies, NeverHarmTheTarget)
{
    const ScratchFolder scratch;
    const QString target = scratch.Write("target", "precious");
    // Source and target are the same file here, so opening the target for writing would empty the
    // source.
    EXPECT_TRUE(CopyFilePlain(target, scratch.Path("./target")));
    EXPECT_FALSE(CopyFilePlain(scratch.Path("missing"), target));
    EXPECT_EQ(ReadBytes(target), "precious");
    EXPECT_TRUE(CopyFilePlain(scratch.Write("source", "new"), target));
    EXPECT_EQ(ReadBytes(target), "new");
}

TEST(Copies, ErasedInTheBackgroundFreeTheirNameAtOnceAndLeaveNothing)
{
    const ScratchFolder scratch;
    const QString result = scratch.Write("~A_1.wav", "old");
    const QString folder = scratch.Folder("~A_1.ana");
    scratch.Write(".erasing-1-0", "left by a crash");
    {
        BackgroundEraser eraser;
        ASSERT_TRUE(eraser.Erase(result));
        // The next run writes its result at once, and no late erasure may take it.
        EXPECT_FALSE(QFileInfo::exists(result));
        scratch.Write("~A_1.wav", "new");
        EXPECT_TRUE(eraser.Erase(scratch.Path("missing.wav")));
        EXPECT_FALSE(eraser.Erase(folder));
        eraser.EraseLeftovers(scratch.Path());
    }
    // The eraser is destroyed before these checks, so its work must be finished by then.
    EXPECT_EQ(ReadBytes(result), "new");
    // Hidden entries are listed too, since the leftover's name begins with a dot.
    EXPECT_THAT(QDir(scratch.Path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                ElementsAre("~A_1.ana", "~A_1.wav"));
}

TEST(ShippedData, IsRenewedExceptWhereTheUserChangedIt)
{
    const ScratchFolder scratch;
    const QString shipped = scratch.Folder("shipped");
    const QString home = scratch.Folder("home");
    // This file is in place before the first installation, so it counts as the user's and stays
    // through both.
    scratch.Write("home/own.txt", "mine");
    for (const QString name : {"BAT/kept.txt", "BAT/edited.txt", "own.txt"})
        scratch.Write("shipped/" + name, "first");
    ASSERT_TRUE(InstallShippedData(shipped, home));

    scratch.Write("home/BAT/edited.txt", "mine");
    for (const QString name : {"BAT/kept.txt", "BAT/edited.txt", "own.txt"})
        scratch.Write("shipped/" + name, "second");
    ASSERT_TRUE(InstallShippedData(shipped, home));
    // "kept.txt" still held "first" as installed, so it is renewed; "edited.txt" no longer did.
    EXPECT_EQ(ReadBytes(home + "BAT/kept.txt"), "second");
    EXPECT_EQ(ReadBytes(home + "BAT/edited.txt"), "mine");
    EXPECT_EQ(ReadBytes(home + "own.txt"), "mine");
}

} // namespace
} // namespace kv::test
