/*
 * Tests the start of the program: settings are read from the home folder into Dirs, Values and
 * Ticks, and folders that are missing are asked for. Load returns false when the start can't go
 * on. The later tests cover TempFolderClaim, which gives each running instance a numbered folder
 * of its own and moves the files of a killed session aside.
 */
#include "workspace/settings/StartupSettings.h"

#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"
#include "tests/support/basics/Basics.h"
#include "workspace/settings/TempFolderClaim.h"

#include <QProcess>
#include <QSysInfo>

namespace kv::test {
namespace {

class StartUp : public testing::Test {
protected:
    StartUp() { Scratch.Write("installed/libexec/kelvarinote/cmd"); }

    bool Load()
    {
        // A new StartupSettings is made for each call, so what a second Load finds comes from the
        // files and from the three members passed in.
        return StartupSettings(Dirs, Values, Ticks, User).LoadStartupSettings({Scratch.Path("installed/")}, Home);
    }

    void WriteSettings(const QString& name, const QString& lines)
    {
        // The three lines space their equals signs differently on purpose. Soundir is the key of
        // the temporary folder.
        const QString folders = "CDPDir = " + Scratch.Folder("cdp") + "\r\nSoundir=" + Scratch.Folder("temp") +
                                "\r\nUserdir\t= " + Scratch.Folder("user");
        Scratch.Write("home/" + name, ("Title\r\n" + folders + "\r\n" + lines).toUtf8());
    }

    ScratchFolder Scratch;
    // Home is made inside Scratch, so Scratch must be declared before it.
    const QString Home = Scratch.Folder("home");
    ScriptedDialogs User;
    Folders Dirs;
    Settings Values;
    Options Ticks;
};

TEST_F(StartUp, ReadsAnOlderFileAndKeepsItsValuesInRange)
{
    Scratch.Folder("home/docs/html");
    // Rows of 0 are raised to 2, and the 12 visible rows are then cut to those 2. Columns of -4
    // become 12, and "2000k" is read as 2000. The missing project folder falls back to the
    // temporary one.
    WriteSettings("Kelvarinote.evt",
                  "Helpdir=docs\\HTML\nProjdir=/nowhere\nNoRows=0\nVRows=12\nNoCols=-4\nMemsize=2000k\n"
                  "PlayInf=y\nHints=\nwarn=Y\nSkin=Missing");
    ASSERT_TRUE(Load());
    EXPECT_EQ(Dirs.HelpDir, Home + "docs/");
    EXPECT_EQ(Dirs.ProjDir, Scratch.Path("temp/"));
    EXPECT_EQ(std::tuple(Values.NoRows, Values.VisibleRows, Values.NoCols, Values.Memsize), std::tuple(2, 2, 12, 2000));
    EXPECT_EQ(std::tuple(Ticks.Autoplay(), Ticks.ShowHints(), Ticks.Warnings()), std::tuple(false, true, false));
    EXPECT_EQ(Values.SkinName, "");
    // The values came from an .evt file, and loading leaves a .cfg behind.
    EXPECT_TRUE(FileExists(Home + "Kelvarinote.cfg"));
    EXPECT_THAT(User.Shown, testing::IsEmpty());
}

TEST_F(StartUp, APersonalFileOverridesOnlyItsOwnKeys)
{
    // UserEvt=Y brings in the personal file. It changes the rows from 9 to 12 and the title, while
    // Bitsize stays 32.
    WriteSettings("Kelvarinote.cfg", "UserEvt=Y\nBitsize=32\nNoRows=9");
    User.Paths = {Scratch.Write("mine.cfg", "Mine\nNoRows=12")};
    ASSERT_TRUE(Load());
    EXPECT_EQ(std::tuple(Values.SettingsTitle, Values.Bitsize, Values.NoRows), std::tuple("Mine", 32, 12));
}

TEST_F(StartUp, AMissingFolderIsAskedForAndStopsTheStartWhenRefused)
{
    Scratch.Write("home/Kelvarinote.cfg", "Title\nCDPDir=/nowhere\nSoundir=\nUserdir=");
    // Two empty paths stand for cancelled dialogs. The temporary folder can be made in the home
    // folder and the user folder is chosen, so just the CDP programs are left in the message.
    User.Paths = {"", "", Scratch.Folder("chosen")};
    EXPECT_FALSE(Load());
    EXPECT_TRUE(FolderExists(Home + "TEMP"));
    EXPECT_EQ(Dirs.UserDir, Scratch.Path("chosen/"));
    EXPECT_THAT(User.Shown.last(), Holds("valid folders for:\nCDP Programs\n\n"));
}

TEST_F(StartUp, TheFirstRunAsksForTheFolders)
{
    EXPECT_FALSE(Load());
    EXPECT_THAT(User.Shown.last(), Holds("cannot work without CDP"));

    // The chosen folder is the one above: the programs are found further down, in _cdp/_cdprogs,
    // by a program such as modify.
    Scratch.Write("cdpr8/_cdp/_cdprogs/modify");
    User.Answers = {Answer::Yes, Answer::Yes, Answer::Yes, Answer::No, Answer::No};
    User.Paths = {Scratch.Path("cdpr8/"), Scratch.Folder("my data")};
    ASSERT_TRUE(Load());
    EXPECT_EQ(Dirs.CDPDir, Scratch.Path("cdpr8/_cdp/_cdprogs/"));
    EXPECT_EQ(Dirs.TempDir, Scratch.Path("cdpr8/Temp/"));
    EXPECT_EQ(Dirs.UserDir, Scratch.Path("my data/"));
    EXPECT_EQ(Dirs.HelpDir, Scratch.Path("cdpr8/docs/"));
    EXPECT_EQ(std::tuple(Values.NoRows, Values.NoCols), std::tuple(8, 16));
}

TEST_F(StartUp, EachInstanceGetsAFolderOfItsOwnInsideTheNamedOne)
{
    const QString scratch = Home + "kelvarinote-scratch/";
    Folders second;
    TempFolderClaim secondClaim;
    {
        // The first claim ends with this block while the second lives on, so folder 1 becomes free
        // and folder 2 stays taken.
        TempFolderClaim firstClaim;
        firstClaim.Claim(Home, Dirs);
        secondClaim.Claim(Home, second);
    }
    EXPECT_EQ(std::tuple(Dirs.ConfiguredTempDir, Dirs.TempDir), std::tuple(Home, scratch + "1/"));
    EXPECT_EQ(second.TempDir, scratch + "2/");
    EXPECT_TRUE(FolderExists(second.TempDir));
    EXPECT_EQ(TempFolderClaim().Claim(Home, second).SetAside, QString()) << "a clean end leaves no lock";
    EXPECT_EQ(second.TempDir, scratch + "1/");
}

TEST_F(StartUp, TheFilesOfASessionThatWasKilledAreSetAsideNotErased)
{
    // The lock of an instance that is gone: one of ours, naming a process that has ended.
    const QString instance = Home + "kelvarinote-scratch/1/";
    const QString lock = instance + ".kelvarinote.lock";
    ASSERT_TRUE(EnsureFolder(instance));
    QByteArray left;
    {
        // Lets Qt write a real lock file and reads it while it is held, because the file is
        // removed when the lock is released.
        QLockFile held(lock);
        ASSERT_TRUE(held.tryLock());
        left = ReadBytes(lock).value_or("");
    }
    QProcess ended;
    ended.start("true");
    ASSERT_TRUE(ended.waitForStarted());
    // The number must be read before waiting for the end, as QProcess reports 0 once the process
    // has finished.
    const qint64 gone = ended.processId();
    ASSERT_TRUE(ended.waitForFinished());
    // The process number is the first line of a Qt lock file. The other lines stay, so the lock
    // still looks like one of this machine and program.
    left.replace(0, left.indexOf('\n'), QByteArray::number(gone));
    ASSERT_TRUE(WriteBytes(lock, left));
    Scratch.Write("home/kelvarinote-scratch/1/~A_1.wav", "sound");
    Scratch.Write("home/kelvarinote-scratch/1/~A_1/~params.txt", "data");

    TempFolderClaim claim;
    const QString aside = claim.Claim(Home, Dirs).SetAside;
    // The new session gets folder 1 again, now without the old files. Both the sound and the
    // nested ~A_1 folder must turn up whole in the folder set aside.
    EXPECT_EQ(Dirs.TempDir, instance);
    ASSERT_TRUE(aside.startsWith(Home + "kelvarinote-scratch/unfinished session ")) << aside.toStdString();
    EXPECT_EQ(ReadBytes(aside + "~A_1.wav"), "sound");
    EXPECT_EQ(ReadBytes(aside + "~A_1/~params.txt"), "data");
    EXPECT_EQ(FileNamesIn(instance, {"~*"}), QStringList());

    ScriptedDialogs told;
    TellOfTempFolder({aside}, Dirs.TempDir, told);
    EXPECT_THAT(told.Shown.join('\n'), Holds(aside));
}

TEST_F(StartUp, ATemporaryFolderTooLongForCdpIsNamedAsTheCause)
{
    // A single folder name of 150 letters makes the path too long, whatever the length of Home.
    const QString deep = Home + QString(150, 'd') + '/';
    EXPECT_EQ(TempFolderProblem(Home + "kelvarinote-scratch/1/"), QString());
    EXPECT_THAT(TempFolderProblem(deep + "kelvarinote-scratch/1/"), Holds("CDP programs crash"));
}

} // namespace
} // namespace kv::test
