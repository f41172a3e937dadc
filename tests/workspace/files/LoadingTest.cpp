/*
 * Opens, drops, copies and deletes files through the engine and checks where they end up: as the
 * source of a row, as the spare file, in the report or nowhere. Loading copies a file into the
 * temporary folder as the output of column 0, so most checks compare that folder's contents and
 * the source cell. Refusals must leave both as they were. Dialogs take their replies from
 * User.Paths and User.Answers, which are filled before the call.
 */
#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"
#include "tests/support/cells/Cells.h"
#include "workspace/files/FileFaults.h"
#include "workspace/processes/ProcessNumbers.h"

#include <QtEndian>

namespace kv::test {
namespace {

using testing::ElementsAre;

class Loading : public EngineTest {
protected:
    bool Open(const QString& file) { return Engine.Loader.LoadFile(LoadKind::RowSource, file); }
    // Refers to the cell inside the grid, so it shows the result of every later load. A test that
    // needs the earlier state has to copy it.
    const TCellRec& Source = Engine.Grid.Cell({1, 0});
};

TEST_F(Loading, ABadFileIsExplainedAndLeavesTheRowAsItWas)
{
    const QString good = WriteLevels(Scratch.Path("good.wav"), 2);
    ASSERT_TRUE(Open(good));
    const TCellRec before = Source;
    const QStringList filesBefore = CellFiles(Engine);
    const auto soundBefore = ReadBytes(Source.OutFile);

    // The first 1000 bytes of a good file keep a header that promises more sound than follows. The
    // .ana case holds valid sound under the wrong extension, and the last case offers the row its
    // own output, which would be copied onto itself.
    const std::pair<QString, const char*> cases[] = {
        {Scratch.Path("gone.wav"), "does not exist"},
        {Scratch.Write("empty.wav"), "is empty"},
        {Scratch.Write("cut.wav", ReadBytes(good)->left(1000)), "is incomplete"},
        {Scratch.Write("words.wav", "just some words"), "cannot be read as a Sound File"},
        {Scratch.Write("sound.ana", *ReadBytes(good)), "cannot be read as a Spectral"},
        {Scratch.Write("song.mp3", "ID3"), ".mp3 not recognised"},
        {Source.OutFile, "already the source"},
    };
    for (const auto& [file, message] : cases) {
        User.Shown.clear();
        EXPECT_FALSE(Open(file));
        EXPECT_THAT(User.Shown, ElementsAre(Holds(message)));
        EXPECT_EQ(Source, before);
        EXPECT_EQ(CellFiles(Engine), filesBefore);
        // Unchanged file names do not prove that the source was not overwritten, so its bytes are
        // compared as well.
        EXPECT_TRUE(ReadBytes(Source.OutFile) == soundBefore) << message;
    }
}

TEST_F(Loading, AnAiffWithoutThePadByteOfItsOddLastChunkIsCompleted)
{
    // Three frames of mono 24-bit sound: nine bytes of samples, so the sound chunk is odd.
    const auto aiff = [](bool padded) {
        // The lengths are spelled out because the literals contain null bytes, at which a plain C
        // string would end. The four bytes after FORM are filled in at the end.
        QByteArray bytes("FORM\0\0\0\0AIFF", 12);
        bytes += QByteArray("COMM\0\0\0\x12\0\x01\0\0\0\x03\0\x18\x40\x0e\xac\x44\0\0\0\0\0\0", 26);
        // The chunk size 0x11 is 17: eight bytes of offset and block size and nine of samples.
        // Chunks start at even positions, so one pad byte belongs after it, which the chunk size
        // does not count.
        bytes += QByteArray("SSND\0\0\0\x11\0\0\0\0\0\0\0\0\x10\0\0\x20\0\0\x30\0\0", 25);
        if (padded)
            bytes += '\0';
        // FORM counts what follows its first eight bytes. Unpadded, the file has 12 + 26 + 25 = 63
        // bytes and the size is 55; padded, it has 64 and the size is 56. Completing the file must
        // therefore correct this field as well as add the byte.
        const quint32 size = qToBigEndian(quint32(bytes.size() - 8));
        bytes.replace(4, 4, QByteArray(reinterpret_cast<const char*>(&size), 4));
        return bytes;
    };
    const QString unpadded = Scratch.Write("unpadded.aif", aiff(false));
    EXPECT_TRUE(LacksAiffPadding(unpadded));
    CompleteAiffPadding(unpadded);
    EXPECT_EQ(*ReadBytes(unpadded), aiff(true));
    EXPECT_FALSE(LacksAiffPadding(unpadded));

    const QString wave = WriteLevels(Scratch.Path("odd.wav"), 1);
    // A file that is already padded, or is no AIFF, must come through byte for byte.
    for (const QString& file : {Scratch.Write("padded.aif", aiff(true)), wave}) {
        const auto before = ReadBytes(file);
        EXPECT_FALSE(LacksAiffPadding(file));
        CompleteAiffPadding(file);
        EXPECT_TRUE(ReadBytes(file) == before) << file.toStdString();
    }
}

TEST_F(Loading, ANewSourceKeepsTheProcessesButNotTheOldSourcesData)
{
    Open(WriteLevels(Scratch.Path("first.wav")));
    AddProcessCell(Engine);
    // Stands for data derived from the old source. It must be gone after the replacement, or later
    // steps could take it for an analysis of the new sound.
    WriteLines(State.Folders.TempDir + "~A_0.ana", {"stale"});
    const QString second = WriteLevels(Scratch.Path("second.wav"), 12);

    User.Answers = {Answer::Yes}; // wants the result saved, but does not save it
    EXPECT_FALSE(Open(second));
    // Giving up the unsaved result lets the replacement go ahead.
    User.Answers = {Answer::No};
    State.Settings.Bitsize = 32;
    ASSERT_TRUE(Open(second));
    EXPECT_THAT(User.Shown.last(), Holds("REPLACEMENT SOURCE"));
    EXPECT_EQ(Source.ChannelCount(), 12);
    EXPECT_EQ(Source.Flags, "-s3 -t0");
    EXPECT_THAT(LinesOf(State.Folders.TempDir + "~A_0.bat"), testing::Contains(Holds("copysfx -s3 -t0 %1 ")));
    // A_1 still has its output, so the process survived the change of source, while the stale
    // analysis is missing from the list.
    EXPECT_EQ(CellFiles(Engine), (QStringList{"~A_0.bat", "~A_0.wav", "~A_1.bat", "~A_1.prm", "~A_1.wav"}));

    // The process in A_1 needs sound, so a breakpoint file cannot become the source of this row.
    EXPECT_FALSE(Open(Scratch.Write("curve.brk", "0 1\n")));
    EXPECT_THAT(User.Shown.last(), Holds("This multi-process requires Sound File"));
}

TEST_F(Loading, AChannelPairIsCopiedTogether)
{
    Scratch.Write("bell_long_c2.brk", "0 2\n");
    // Only the first channel is opened, yet its partner must arrive with it. The length is the
    // time on the last line that has values, 2.5, although a tab parts them and a blank line
    // follows.
    ASSERT_TRUE(Open(Scratch.Write("bell_long_c1.brk", "0 1\n2.5\t1\n\n")));
    EXPECT_EQ(CellFiles(Engine), (QStringList{"~A_0.bat", "~A_0_c1.brk", "~A_0_c2.brk"}));
    EXPECT_EQ(Source.Length, "2.5");
}

TEST_F(Loading, AnOpenedAnalysisIsMadeAudibleAndLeavesNoRunInTheCaption)
{
    State.Options.AutoFFT = true;
    Open(WriteLevels(Scratch.Path("voice.wav")));
    // Lets the engine make an analysis of the source, which is then copied out under a name of the
    // user's and opened in row 2 like any foreign file.
    const QString analysis = Engine.Convert.AutoConvertInput(process::SpectralCut, 1, {1, 0});
    ASSERT_TRUE(QFile::copy(State.Folders.TempDir + FileNameOnly(analysis), Scratch.Path("voice.ana")));
    Engine.Navigator.SelectGridCell({2, 0});
    ASSERT_TRUE(Open(Scratch.Path("voice.ana")));
    // The opened analysis gets a sound file beside it, made without a process being added.
    EXPECT_TRUE(FileExists(State.Folders.TempDir + "~B_0.wav"));
    EXPECT_EQ(State.Status.Caption(), kCaptionBase);
}

TEST_F(Loading, AFailedCopyKeepsItsTargetAndACopyOntoItselfDoesNothing)
{
    const QString target = Scratch.Write("kept.wav", "precious");
    EXPECT_FALSE(Engine.Copier.CopyWithCopysfx(Scratch.Write("bad.wav", "no sound"), target));
    EXPECT_FALSE(Engine.Copier.CopyFilePlain(Scratch.Path("gone.wav"), target));
    ASSERT_FALSE(User.Shown.isEmpty());
    // The message names both files, once each, so text from the copy and from its caller must not
    // repeat them.
    EXPECT_EQ(User.Shown.last().count(Scratch.Path("gone.wav")), 1) << User.Shown.last().toStdString();
    EXPECT_EQ(User.Shown.last().count(target), 1);
    // The target holds plain words, which copysfx would refuse as it did bad.wav. Success here
    // shows that the copy was skipped.
    EXPECT_TRUE(Engine.Copier.CopyWithCopysfx(target, target));
    EXPECT_EQ(ReadBytes(target), "precious");
}

TEST_F(Loading, AnOutputAdvancesAndProposesAName)
{
    Open(WriteLevels(Scratch.Path("bell_long.wav")));
    AddProcessCell(Engine);
    EXPECT_EQ(Engine.Grid.Current(), (CellPos{1, 1}));
    EXPECT_EQ(Engine.Grid.Cell({1, 1}).InFile, Source.OutFile);
    // The proposed name is the source's name up to its first underscore, followed by the column:
    // bell_long gives bell_1.
    EXPECT_EQ(State.Panels.SaveName(), "bell_1");
    EXPECT_EQ(State.Panels.Showing(), SidePanel::Save);

    // In place, the output goes to the current cell again, so the row does not grow to a second
    // column.
    State.Process.RunInPlace = true;
    Engine.Loader.SetCellOutputFile(Engine.Grid.Cell({1, 1}).OutFile);
    EXPECT_EQ(Engine.Grid.LastCol(1), 1);
}

TEST_F(Loading, OpeningAndSavingFollowTheSourceUntilAProjectFolderIsNamed)
{
    ASSERT_TRUE(State.Options.UseProjdir());
    // A project folder equal to the temporary folder counts as none, so the source's own folder is
    // used.
    State.Folders.ProjDir = State.Folders.TempDir;
    const QString sounds = Scratch.Path("sounds/");
    EnsureFolder(sounds);
    Open(WriteLevels(sounds + "bell.wav"));
    EXPECT_EQ(Engine.Opener.DefaultOpenFolder(), sounds);
    EXPECT_EQ(State.Panels.SaveFolder(), sounds);

    State.Folders.ProjDir = Scratch.Path("project/");
    EnsureFolder(State.Folders.ProjDir);
    Open(WriteLevels(sounds + "voice.wav"));
    EXPECT_EQ(Engine.Opener.DefaultOpenFolder(), State.Folders.ProjDir);
    EXPECT_EQ(State.Panels.SaveFolder(), State.Folders.ProjDir);
}

TEST_F(Loading, DroppedFilesGoWhereTheirTypeAndTheOpenPanelsSay)
{
    const auto drop = [this](const QString& name) {
        // Every file has the same content, so only the extension and the open panels can decide
        // where it goes.
        const QString file = Scratch.Write(name, "0 1\n");
        Engine.Opener.RouteDroppedFile(file);
        return file;
    };
    EXPECT_EQ(State.Settings.GlobalPresetsFile, drop("mine.dat"));
    EXPECT_EQ(Source.InFile, drop("first.brk"));
    EXPECT_EQ(State.Panels.SpareFile(), drop("notes.txt"));
    // The same type as first.brk, but the spare file is now in use and takes it instead of the
    // row.
    EXPECT_EQ(State.Panels.SpareFile(), drop("second.brk"));
    drop("day.hst");
    EXPECT_TRUE(Engine.Report.Showing());
    // Emptied so that the next check sees only the lines of patch.knp.
    Engine.Report.Lines = QStringList();
    drop("patch.knp");
    EXPECT_THAT(Engine.Report.Lines(), ElementsAre("0 1"));
    drop("photo.png");
    EXPECT_THAT(User.Shown, ElementsAre(Holds("not supported by Drag + Drop")));
}

TEST_F(Loading, AnOpenedFileGoesToARowOrToTheSpareFileByItsType)
{
    const QString notes = Scratch.Write("notes.txt", "60\n64\n");
    User.Paths = {notes};
    // Sound is merely the type asked for. The file chosen decides: a text file becomes the spare
    // file, and the row stays empty.
    Engine.Opener.OpenFileOfType(FileType::Sound);
    EXPECT_EQ(State.Panels.SpareFile(), notes);
    EXPECT_TRUE(State.Panels.UseSpareFile());
    EXPECT_FALSE(Engine.Grid.RowOccupied(1));

    const QString bell = WriteLevels(Scratch.Path("bell.wav"));
    User.Paths = {bell};
    Engine.Opener.OpenFileOfType(FileType::Sound);
    // Loading a source turns the spare file off again.
    EXPECT_FALSE(State.Panels.UseSpareFile());
    EXPECT_EQ(Source.InFile, bell);

    // A file that no process reads is refused, but for the processes that read any file.
    const QString odd = Scratch.Write("take.xyz", "x");
    for (const int process : {0, 151, 439, 800}) {
        State.Process.ProcessNo = process;
        User.Paths = {odd};
        EXPECT_EQ(Engine.Opener.SelectFileOfType(Scratch.Path(), FileType::None), process == 0 ? "" : odd);
    }
    // Shown holds one message after four attempts, so only process 0 refused the file.
    EXPECT_THAT(User.Shown, ElementsAre(Holds(".xyz not recognised")));
}

TEST_F(Loading, DeleteFilesAsksAboutEachOne)
{
    const QStringList files{Scratch.Write("1.wav"), Scratch.Write("2.wav"), Scratch.Write("3.wav")};
    // The dialog hands over several files as one text parted by line breaks. Cancel spares 2.wav
    // but does not end the round, so 3.wav is still asked about and deleted.
    User.Paths = {files.join('\n')};
    User.Answers = {Answer::Yes, Answer::Cancel, Answer::Yes};
    Engine.Opener.DeleteFiles();
    EXPECT_EQ(FileNamesIn(Scratch.Path(), {"*.wav"}), QStringList{"2.wav"});
}

} // namespace
} // namespace kv::test
