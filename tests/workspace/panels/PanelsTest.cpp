/*
 * Tests the panels around the grid: the file pool, the patch and process lists, saving, recent
 * files and favourites. Each test works through the engine and reads the result from the lists,
 * the grid, the state or the files on disk. Dialogs are scripted: User hands out the queued
 * answers, paths and texts and records what was shown and which files were requested. The queues
 * must match the order of the questions, so a new question in the program shifts the answers that
 * follow it.
 */
#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"
#include "tests/support/cells/Cells.h"
#include "workspace/processes/ShortNames.h"

namespace kv::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Panels : public EngineTest {
protected:
    QString UserFile(const QString& name) const { return AsFolder(State.Folders.UserDir) + name; }
    QString Temp(const QString& name) const { return State.Folders.TempDir + name; }
};

TEST_F(Panels, AFileListLoadsFromAnyLineEndsAndKeepsWhatTheUserDoes)
{
    FilePool& pool = Engine.Pool;
    // Both files have the same name in different folders, so entries can only be told apart by
    // their full paths.
    const QString a = WriteLevels(Scratch.Folder("one") + "take.wav");
    const QString b = WriteLevels(Scratch.Folder("two") + "take.wav");
    WriteLevels(Temp("loose.wav"));
    // The bare name in the list is looked up in the temporary folder, and the last file does not
    // exist.
    const QString list =
        Scratch.Write("mine.lst", (b + "\r\n" + a + "\r\nloose.wav\r\n" + Scratch.Path("gone.wav")).toUtf8());

    ASSERT_TRUE(pool.LoadPoolFile(list));
    // The list is sorted on loading: the file gave b, a, loose.wav, and the pool holds them the
    // other way round.
    EXPECT_THAT(pool.List.Entries(), ElementsAre(Temp("loose.wav"), a, b));
    EXPECT_TRUE(pool.List.Changed()) << "a missing file was dropped";

    // Of two entries with the same name, the one shown goes.
    pool.List.ShowItem(2);
    pool.RemoveShown();
    EXPECT_THAT(pool.List.Entries(), ElementsAre(Temp("loose.wav"), a));

    // Cancel in the question about unsaved changes stops a load.
    User.Answers = {Answer::Cancel};
    EXPECT_FALSE(pool.LoadPoolFile(list));
    // The count is still that of the list before the load, so the question comes before anything
    // is replaced.
    EXPECT_EQ(pool.List.Count(), 2);

    // An emptied list is never written, and no question asks to keep it.
    User.Answers = {Answer::Yes};
    pool.ClearPool();
    User.Paths = {UserFile("POOL/empty.lst")};
    EXPECT_FALSE(pool.SavePoolList());
    EXPECT_FALSE(FileExists(UserFile("POOL/empty.lst")));
    EXPECT_EQ(User.Shown.last(), "The list is empty: there is nothing to save.");
    User.Paths.clear();

    pool.AddFiles = true;
    pool.LoadPoolFile(list);
    User.Answers = {Answer::No};
    pool.LoadPoolFile(list);
    // The pool was empty, and each load adds the three files that exist: 3 + 3 = 6. Repeated
    // entries are kept when files are added.
    EXPECT_EQ(pool.List.Count(), 6);

    // A folder's files in place of a changed list: Cancel keeps it, Yes saves it first (a bare name as a text list).
    pool.AddFiles = false;
    User.Paths = {a};
    User.Answers = {Answer::Cancel};
    pool.ImportFolder();
    EXPECT_EQ(pool.List.Count(), 6);
    // The first path picks the folder through a file in it, the second is the target of the save.
    User.Paths = {a, UserFile("POOL/before")};
    User.Answers = {Answer::Yes};
    pool.ImportFolder();
    EXPECT_EQ(LinesOf(UserFile("POOL/before.txt")).size(), 6);
    // The folder of the chosen file contains only this one sound, which takes the place of all six
    // entries.
    EXPECT_THAT(pool.List.Entries(), ElementsAre(a));
}

// The settings name POOL/Pool.lst; a save into a "Pool" beside it would be lost to the next start.
TEST_F(Panels, ThePoolIsSavedInTheFolderThatSetupMadeWhateverTheCaseOfItsName)
{
    EnsureFolder(UserFile("POOL"));
    Engine.Pool.AddToPool(WriteLevels(Scratch.Path("a.wav")));
    // An empty path cancels the save; only the folder that the dialog was offered matters here.
    User.Paths = {QString()};
    Engine.Pool.SavePoolList();
    ASSERT_FALSE(User.FileRequests.isEmpty());
    EXPECT_EQ(AsFolder(User.FileRequests.last().Folder), UserFile("POOL/"));
    EXPECT_FALSE(FolderExists(UserFile("Pool")));
}

TEST_F(Panels, AllFilesGoToRowsOfTheirOwnAndPassOverRowsThatHoldWork)
{
    Engine.Navigator.SelectGridCell({2, 0});
    ASSERT_TRUE(Engine.Loader.LoadFile(LoadKind::RowSource, WriteLevels(Scratch.Path("kept.wav"))));
    // Row 2 is filled beforehand, so the three files of the pool have to go to rows 1, 3 and 4.
    const QString kept = Engine.Grid.Cell({2, 0}).InFile;
    for (const QString name : {"a.wav", "b.wav", "c.wav"})
        Engine.Pool.AddToPool(WriteLevels(Scratch.Path(name)));

    Engine.Pool.PoolToSources();
    EXPECT_EQ(FileNameOnly(Engine.Grid.Cell({1, 0}).InFile), "a.wav");
    EXPECT_EQ(Engine.Grid.Cell({2, 0}).InFile, kept);
    EXPECT_EQ(FileNameOnly(Engine.Grid.Cell({3, 0}).InFile), "b.wav");
    EXPECT_EQ(FileNameOnly(Engine.Grid.Cell({4, 0}).InFile), "c.wav");
    // Loading several files at once must leave autoplay switched on.
    EXPECT_TRUE(State.Options.Autoplay());
}

TEST_F(Panels, ThePatchAndProcessListsReadTheirFilesAndAskBeforeTheProgramEnds)
{
    PatchList& patches = Engine.Patches;
    const QString patch = Scratch.Write("Patches/Echoes.knp", "[NAME]\nEchoes\n");
    WriteLines(UserFile("Patches/Patches.txt"), {"Echoes.knp", "missing.knp"});
    // The list file holds bare names, so the folder of the patches has to be set before it is
    // loaded. The missing patch is then dropped.
    State.Folders.PatchesDir = FolderOf(patch);
    ASSERT_TRUE(patches.LoadPatchList(UserFile("Patches/Patches.txt")));
    EXPECT_THAT(patches.List.Entries(), ElementsAre(patch));

    State.Patch.PatchFolder = FolderOf(patch);
    // The name differs from the entry in case and extension, and must still be recognised as the
    // same patch.
    State.Patch.PatchName = "echoes";
    patches.AddCurrentPatch();
    EXPECT_THAT(User.Shown, ElementsAre("Patch is already in Patches List."));

    ProcessList& processes = Engine.Processes;
    const QString prm = Scratch.Write("soft.prm", "195\n1\n");
    WriteLines(UserFile("Processes/Processes.txt"), {"reverse", prm, Scratch.Path("gone.prm")});
    ASSERT_TRUE(processes.LoadProcessList(UserFile("Processes/Processes.txt")));
    // A list can mix parameter files with plain processes: the file appears under its base name,
    // the process in capitals, and the file that is gone is left out.
    EXPECT_THAT(processes.List.Names(), ElementsAre("soft", "REVERSE"));

    User.Shown.clear();
    // Yes asks for a previously saved process, but no path is queued, so the choice of its file is
    // cancelled.
    User.Answers = {Answer::Yes};
    processes.AddProcess();
    EXPECT_THAT(User.Shown, ElementsAre(Holds("previously saved process"), Holds("Failed to add Parameter File")))
        << "a cancelled choice of parameter file is reported once";

    // A process whose menu item warns first warns when it is run from the list too.
    processes.List.Append("SpecPrint", "SPECPRINT");
    // Items are counted from 0, so this is the entry just appended behind the two that were
    // loaded.
    processes.List.ShowItem(2);
    processes.RunSelectedProcess();
    EXPECT_THAT(User.Shown, testing::Contains(Holds("SpPrint: Print Analysis Data")));

    // An emptied list is not asked about, so its file stays; Cancel in any question keeps the program running.
    User.Answers = {Answer::Yes};
    patches.ClearPatchList();
    User.Shown.clear();
    // No goes to the history, Cancel to the process list, which has changed since it was loaded.
    // Had the emptied patch list asked as well, it would have used up the Cancel.
    User.Answers = {Answer::No, Answer::Cancel};
    EXPECT_FALSE(Engine.ShutDown());
    EXPECT_THAT(User.Shown, ElementsAre("Save History on Exit?", Holds("Save changes to current Process List?")));
    EXPECT_THAT(LinesOf(UserFile("Patches/Patches.txt")), ElementsAre("Echoes.knp", "missing.knp"));
    // Saved by hand, the emptied patch list is written all the same.
    User.Paths = {UserFile("Patches/none.txt")};
    ASSERT_TRUE(patches.SavePatchList());
    EXPECT_TRUE(FileExists(UserFile("Patches/none.txt")));
    EXPECT_THAT(LinesOf(UserFile("Patches/none.txt")), IsEmpty());

    User.Answers = {Answer::Yes};
    processes.ClearProcessList();
    User.Shown.clear();
    User.Answers = {Answer::No};
    EXPECT_TRUE(Engine.ShutDown());
    EXPECT_THAT(User.Shown, ElementsAre("Save History on Exit?"));
    // The file still has its three original lines, so neither the dropped entry nor the emptied
    // list was written back.
    EXPECT_EQ(LinesOf(UserFile("Processes/Processes.txt")).size(), 3);
}

TEST_F(Panels, AProcessWithDataFilesIsNotAddedWithItsParameters)
{
    Engine.Navigator.SelectGridCell({1, 0});
    Engine.Loader.LoadFile(LoadKind::RowSource, WriteLevels(Scratch.Path("a.wav")));
    AddProcessCell(Engine);
    // A folder named like the cell's output marks the process as one with data files. Its
    // parameters alone would not be enough to run it again, so the user is pointed to a snapshot.
    EnsureFolder(Temp("~A_1"));
    // No declines a previously saved process, which leaves the current cell; Yes agrees to save
    // its parameters.
    User.Answers = {Answer::No, Answer::Yes};
    Engine.Processes.AddProcess();
    EXPECT_THAT(User.Shown, ElementsAre(Holds("previously saved"), Holds("saving parameters"), Holds("SAVE SNAPSHOT")));
    EXPECT_EQ(Engine.Processes.List.Count(), 0);

    // Without data files the parameters are saved, from the folder named after the process when there is one.
    EraseFolder(Temp("~A_1"));
    // The process number is optional in a cell and is used here unchecked, as AddProcessCell has
    // put a process into {1, 1}.
    const QString own = UserFile(ProcessShortName(State.Folders.BatDir, *Engine.Grid.Cell({1, 1}).ProcessNo()));
    EnsureFolder(own);
    User.Answers = {Answer::No, Answer::Yes};
    User.Paths = {own + "/mine.txt"};
    Engine.Processes.AddProcess();
    EXPECT_EQ(User.FileRequests.last().Folder, own);
    // The chosen name ended in .txt, but parameters are saved with the extension .prm, and the
    // entry names the file as written.
    EXPECT_THAT(Engine.Processes.List.Entries(), ElementsAre(own + "/mine.prm"));
}

TEST_F(Panels, ASaveAsksAboutEveryFileItWritesAndSaysWhenItFails)
{
    Engine.Navigator.SelectGridCell({1, 0});
    Engine.Loader.LoadFile(LoadKind::RowSource, WriteLevels(Scratch.Path("a.wav")));
    AddProcessCell(Engine);
    for (int channel = 1; channel <= 3; ++channel)
        WriteLevels(Temp(QString("~A_1_c%1.wav").arg(channel)));
    // The cell names only its first channel; the other two are found through their related names.
    Engine.Grid.Edit({1, 1}).OutFile = Temp("~A_1_c1.wav");
    Engine.Navigator.SelectGridCell({1, 1});

    const QString folder = Scratch.Folder("out");
    const QByteArray older = "an older take";
    WriteBytes(folder + "voice_c3.wav", older);
    State.Panels.SaveFolder = folder;
    State.Panels.SaveName = "voice";

    // Related channels: Yes. The third channel's target exists: keep it, which stops the save.
    User.Answers = {Answer::Yes, Answer::No};
    EXPECT_FALSE(Engine.Saver.SaveCurrentFile());
    EXPECT_THAT(User.Shown.last(), Holds("voice_c3.wav"));
    EXPECT_EQ(ReadBytes(folder + "voice_c3.wav"), older);
    // The first channel's target was free, yet it was not written: the targets are checked before
    // the first copy, so a refusal leaves no partial set.
    EXPECT_FALSE(FileExists(folder + "voice_c1.wav"));

    User.Answers = {Answer::Yes, Answer::Yes};
    ASSERT_TRUE(Engine.Saver.SaveCurrentFile());
    EXPECT_EQ(FileNamesIn(folder), QStringList({"voice_c1.wav", "voice_c2.wav", "voice_c3.wav"}));
    // Of the three files written, the one for the cell's own output is recorded as the saved file.
    EXPECT_EQ(State.Panels.SavedFile(), folder + "voice_c1.wav");
    EXPECT_EQ(Engine.Grid.Cell({1, 1}).SavedAs, folder + "voice_c1.wav");
    EXPECT_THAT(Engine.History.Lines().join('\n'), Holds("Related channels"));

    // A file saved onto itself is left as it is.
    const QByteArray sound = *ReadBytes(Temp("~A_1_c2.wav"));
    User.Paths = {Temp("~A_1_c2.wav")};
    // No leaves the related channels out, so only the cell's own file is saved.
    User.Answers = {Answer::No};
    Engine.Grid.Edit({1, 1}).OutFile = Temp("~A_1_c2.wav");
    State.Panels.SaveName = QString();
    EXPECT_TRUE(Engine.Saver.SaveFileAs());
    EXPECT_EQ(ReadBytes(Temp("~A_1_c2.wav")), sound);

    // A target inside a file cannot be written, and the save says so.
    User.Shown.clear();
    // "plain" is a file, so no folder of that name can be made for the target.
    User.Paths = {Scratch.Write("plain") + "/voice.wav"};
    EXPECT_FALSE(Engine.Saver.SaveFileAs());
    EXPECT_THAT(User.Shown, testing::Contains(Holds("Cannot copy")));
    // A failed save must not be recorded as the saved file.
    EXPECT_NE(State.Panels.SavedFile(), Scratch.Path("plain/voice.wav"));
}

TEST_F(Panels, SaveAsWhileTheFurtherInputsShowSavesTheirList)
{
    const QString first = WriteLevels(Temp("~A_0.wav"));
    const QString second = Scratch.Write("rain.txt", "0 1\n");
    Engine.Inputs.ShowInputsPanel(107, 1, false, 1);
    Engine.Inputs.List.Add(first);
    Engine.Inputs.List.Add(second);
    // The entries are kept here because the list is cleared later and then compared with what the
    // saved file gives back.
    const QStringList entries = Engine.Inputs.List.Entries();

    User.Paths = {QString()};
    // The empty path cancels the dialog, but its title and folder show that the list of inputs,
    // not a sound, was to be saved.
    EXPECT_FALSE(Engine.Saver.SaveFileAs());
    EXPECT_EQ(State.Status.State(), "SAVE CANCELLED");
    EXPECT_EQ(User.FileRequests.last().Title, "Save File List As...");
    EXPECT_EQ(User.FileRequests.last().Folder, UserFile(""));

    // A bare name takes the text extension; the list reads back as it was.
    User.Paths = {UserFile("choice")};
    EXPECT_TRUE(Engine.Saver.SaveFileAs());
    Engine.Inputs.List.ClearInputs();
    Engine.Inputs.List.LoadInputsList(UserFile("choice.txt"));
    EXPECT_EQ(Engine.Inputs.List.Entries(), entries);
    EXPECT_FALSE(FileExists(State.Panels.SavedFile()));
}

TEST_F(Panels, RecentFilesKeepTheTenNewestAndTheListSurvivesARestart)
{
    RecentFiles& recent = Engine.Recent;
    QStringList opened;
    for (int number = 1; number <= 11; ++number) {
        // New paths go to the front, so this list mirrors the expected order, newest first.
        opened.prepend(WriteLevels(Scratch.Path(QString("take %1.wav").arg(number))));
        Engine.Navigator.SelectGridCell({1, 0});
        ASSERT_TRUE(Engine.Loader.LoadFile(LoadKind::RowSource, opened.first()));
    }
    // Eleven files were opened, and the oldest has fallen off the end.
    EXPECT_EQ(recent.Entries(), opened.mid(0, 10));

    // Positions count from 1, so the third entry is opened[2]. Taking it moves it to the front and
    // shifts the two before it down by one.
    EXPECT_EQ(recent.TakeRecent(3), opened[2]);
    EXPECT_EQ(recent.Entries().mid(0, 3), QStringList({opened[2], opened[0], opened[1]}));

    EraseFile(opened[0]);
    // After that move opened[0] is the second entry. Its file is gone, so the call returns an
    // empty path and drops the entry.
    EXPECT_EQ(recent.TakeRecent(2), QString());
    EXPECT_THAT(User.Shown, ElementsAre(Holds("no longer exists")));
    // 0 means not found, which is unambiguous because positions start at 1.
    EXPECT_EQ(recent.FindRecent(opened[0]), 0);

    const QStringList kept = recent.Entries();
    User.Answers = {Answer::No};
    ASSERT_TRUE(Engine.ShutDown());
    // The first line of the saved file is a heading and is skipped in the comparison.
    EXPECT_EQ(LinesOf(recent.ListFile).mid(1), kept);

    // Without a heading, only the first ten of the lines count.
    QStringList twelve;
    for (int number = 1; number <= 12; ++number)
        twelve << WriteLevels(Scratch.Path(QString("other %1.wav").arg(number)));
    recent.LoadRecentList(Scratch.Write("plain.lst", twelve.join("\r\n").toUtf8()));
    EXPECT_EQ(recent.Entries(), twelve.mid(0, 10));
}

TEST_F(Panels, AFavouriteAddedWithYesIsSavedAndTheEleventhIsRefused)
{
    // The settings and the local name get the same path, and it must be set before the favourites
    // are loaded from it.
    const QString file = State.Settings.FavouritesFile = Scratch.Write("Favorites.txt");
    Engine.Tools.LoadFavourites();
    const QString program = Scratch.Write("tools/my editor", "#!/bin/sh\n");
    User.Paths = {program};
    User.Answers = {Answer::Yes};
    // The two spaces in the title and the one in the program's path have to survive the saving.
    User.Texts = {"Sound  Editor"};
    Engine.FavouriteFiles.ChooseFavourite();
    // After the heading, a favourite takes two lines: its title and then its path.
    EXPECT_THAT(LinesOf(file), ElementsAre(Holds("FAVOURITE PROGRAMS LIST"), "Sound  Editor", program));

    // Nine more fill the list to ten. They are added without a save, so the file keeps its three
    // lines.
    for (int n = 2; n <= 10; ++n)
        EXPECT_TRUE(Engine.FavouriteFiles.AddFavourite("tool", program));
    User.Paths = {program};
    User.Answers = {Answer::Yes};
    User.Texts = {"one more"};
    Engine.FavouriteFiles.ChooseFavourite();
    EXPECT_EQ(User.Shown.last(), "SORRY! Favorites list is full. Item was not added.");
    // The refused favourite triggers no save either, or the nine others would now be in the file.
    EXPECT_EQ(LinesOf(file).size(), 3);
}

TEST_F(Panels, OnAFreshSetupTheFirstFavouriteIsKeptAndNoReplacesTheTopOneUnsaved)
{
    const QString file = State.Settings.FavouritesFile;
    // Setup has to supply the file of favourites itself; the test only reads its path from the
    // settings.
    ASSERT_TRUE(FileExists(file)) << file.toStdString();
    const QString program = Scratch.Write("editor", "#!/bin/sh\n");
    User.Paths = {program};
    User.Answers = {Answer::Yes};
    User.Texts = {"Editor"};
    Engine.FavouriteFiles.ChooseFavourite();
    EXPECT_THAT(LinesOf(file), ElementsAre(Holds("FAVOURITE PROGRAMS LIST"), "Editor", program));

    const QString other = Scratch.Write("viewer", "#!/bin/sh\n");
    User.Paths = {other};
    // No replaces the top favourite in memory instead of adding one, and the file is left alone.
    User.Answers = {Answer::No};
    User.Texts = {"Viewer"};
    Engine.FavouriteFiles.ChooseFavourite();
    EXPECT_EQ(Engine.Tools.Favourite.Paths, QStringList{other});
    EXPECT_EQ(User.Shown.last(), "Top Favorite program has been replaced, but not saved to file.");
    // The file still names the first program, although the list in memory now holds the other one.
    EXPECT_THAT(LinesOf(file), ElementsAre(Holds("FAVOURITE PROGRAMS LIST"), "Editor", program));
}

} // namespace
} // namespace kv::test
