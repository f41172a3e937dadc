#include "platform/audio/SoundFile.h"
#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"
#include "runengine/patchfiles/PatchContents.h"
#include "runengine/recipe/RecipeFiles.h"
#include "tests/support/application/ApplicationTest.h"
#include "tests/support/sound/Sounds.h"
#include "workspace/filetypes/FileType.h"
#include "workspace/processes/ProcessNumbers.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QLineEdit>
#include <QMap>
#include <QMouseEvent>
#include <QtEndian>

#include <cmath>
#include <csignal>
#include <functional>
#include <utility>

#include <sys/wait.h>
#include <unistd.h>

namespace kv::test {
namespace {

using testing::IsEmpty;

constexpr int kSpeed = 197;

/// Stands in for the parameter page, which has tests of its own: it renders what it was given.
struct RenderingForm : ProcessFormHost {
    FormResult Result;
    /// What the user changes on the page besides its command, such as its working values.
    std::function<void()> Edit;
    FormResult ShowProcessForm(const FormSetup&) override
    {
        if (Edit)
            std::exchange(Edit, {})();
        return std::exchange(Result, {});
    }
};

class PatchWindow : public ApplicationTest {
protected:
    explicit PatchWindow(Cdp cdp = Cdp::Starter) : ApplicationTest(cdp) {}

    void SetUp() override
    {
        ApplicationTest::SetUp();
        UseRenderingForm();
    }

    void UseRenderingForm() { App->Engine.Hosts.Form = &Form; }
    Engine& Eng() { return App->Engine; }
    GridModel& Grid() { return App->Engine.Grid; }
    QString Temp(const QString& name) { return Eng().State.Folders.TempDir + name; }

    /// A second of a tone whose pitch is `base`, so that sources differ in every sample.
    QString Tone(const QString& name, double base)
    {
        return WriteSound(Scratch.Path(name), {44100, 44100, 1, Encoding::Bits16}, [base](Frames frame, int) {
            const double time = double(frame) / 44100;
            return 0.3 * std::sin((base + 700 * time) * time);
        });
    }

    void OpenRow(int row, const QString& file)
    {
        Eng().Navigator.SelectGridCell({row, 0});
        ASSERT_TRUE(Eng().Loader.LoadFile(LoadKind::RowSource, file));
    }

    void Render(int process, const QString& program, const QString& params, int mode = 1)
    {
        Form.Result.FormCommand = {.ProcessNo = process, .Mode = mode, .Program = program, .Params = params};
    }

    /// A speed curve kept in the cell's own data folder, as the page keeps the data files it writes.
    QString SpeedCurve(const QString& cell, const QString& lines)
    {
        EnsureFolder(Temp("~" + cell));
        WriteLines(Temp("~" + cell + "/speed.brk"), lines.split(';'));
        // Batches run in the temporary folder, so the name stays right wherever the patch goes.
        return "~" + cell + "/speed.brk";
    }

    void RunSpeed(CellPos from, const QString& curve)
    {
        Eng().Navigator.SelectGridCell(from);
        Render(kSpeed, "modify speed 1 ", curve);
        ASSERT_TRUE(Eng().Dispatch.RunProcess(kSpeed))
            << LinesOf(Eng().State.Folders.RunFilesDir() + "CDPRPT.txt").join('\n').toStdString()
            << LinesOf(Temp("~A_2.bat")).join('\n').toStdString();
    }

    /// A short digest of a sound's samples, or of a text file; the header of a sound or of the data that CDP derives
    /// from one holds the time at which it was written.
    static QString SamplesOf(const QString& file)
    {
        if (FileTypeOf(file) == FileType::Text || FileTypeOf(file) == FileType::Breakpoint)
            return QCryptographicHash::hash(ReadBytes(file).value_or("missing"), QCryptographicHash::Sha1)
                .toHex()
                .left(8);
        std::optional<SoundFile> sound = SoundFile::Open(file);
        if (!sound)
            return DataChunkOf(file);
        std::vector<std::int16_t> samples(std::size_t(sound->Format().Length * sound->Format().Channels));
        sound->Read(samples);
        const QByteArray bytes(reinterpret_cast<const char*>(samples.data()), qsizetype(samples.size() * 2));
        return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().left(8);
    }

    /// Every file below a folder, hidden ones too, with a digest of its bytes.
    static QMap<QString, QString> FolderDigest(const QString& folder)
    {
        QMap<QString, QString> digest;
        QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString file = files.next();
            digest[file.mid(folder.size())] =
                QCryptographicHash::hash(ReadBytes(file).value_or(""), QCryptographicHash::Sha1).toHex();
        }
        return digest;
    }

    /// A short digest of the data chunk of a file of the RIFF form that no sound reader takes, such as CDP's
    /// analysis files.
    static QString DataChunkOf(const QString& file)
    {
        const QByteArray bytes = ReadBytes(file).value_or(QByteArray());
        for (qsizetype at = 12; at + 8 <= bytes.size();) {
            const quint32 size = qFromLittleEndian<quint32>(bytes.constData() + at + 4);
            if (bytes.mid(at, 4) == "data")
                return QCryptographicHash::hash(bytes.mid(at + 8, size), QCryptographicHash::Sha1).toHex().left(8);
            at += 8 + qsizetype(size) + (size % 2);
        }
        return "missing";
    }

    /// The samples of every occupied cell, by cell name.
    QMap<QString, QString> Results()
    {
        QMap<QString, QString> results;
        for (int row = 1; row <= Grid().RowCount(); ++row) {
            for (int col = 0; col <= Grid().LastCol(row); ++col) {
                if (Grid().CellOccupied({row, col}))
                    results[CellName({row, col})] = SamplesOf(Grid().Cell({row, col}).OutFile);
            }
        }
        return results;
    }

    void SaveAs(const QString& file, const QList<Answer>& answers = {})
    {
        User.Paths = {file};
        User.Texts = {"three rows"};
        User.Answers = answers;
        Click(App->Launchfm, "SavePatchBtn");
    }

    void Load(const QString& file)
    {
        User.Shown.clear();
        User.Paths = {file};
        Click(App->Launchfm, "LoadPatchBtn");
    }

    /// A one-row patch that reverses its input, for a cell to run.
    QString SaveReversingPatch()
    {
        OpenRow(1, Tone("sub source.wav", 300));
        EXPECT_TRUE(Eng().Direct.RunProcessDirect(process::Reverse));
        const QString file = Scratch.Path("patches/reversal.knp");
        EnsureFolder(FolderOf(file));
        SaveAs(file);
        User.Answers = {Answer::Yes};
        Click(App->Launchfm, "ClearPatchBtn");
        User.Shown.clear();
        return file;
    }

    RenderingForm Form;
};

TEST_F(PatchWindow, APatchIsSavedLoadedAfterARestartAndRunAgainFromAChangedCell)
{
    const QString reversal = SaveReversingPatch();
    ASSERT_TRUE(Eng().Clearer.PatchIsEmpty());

    // Row A: a Selection reversed, then a speed curve from a data file, then a reversal of that.
    OpenRow(1, Tone("voice.wav", 900));
    Eng().Grid.Edit({1, 0}).LoopStart = 0.2;
    Eng().Grid.Edit({1, 0}).LoopEnd = 0.6;
    Eng().State.Patch.UseSelection = true;
    ASSERT_TRUE(Eng().Direct.RunProcessDirect(process::Reverse));
    Eng().State.Patch.UseSelection = false;
    RunSpeed({1, 1}, SpeedCurve("A_2", "0 1;1 2"));
    ASSERT_TRUE(Eng().Direct.RunProcessDirect(process::Reverse));
    // Row C runs the saved patch inside one cell; row B merges its source with the middle of row A.
    OpenRow(3, Tone("drum.wav", 200));
    Eng().PatchInCell.LoadPatchIntoCell(reversal);
    EXPECT_FALSE(Grid().CellOccupied({3, 1})) << "the patch runs its own scripts only when the user agrees";
    User.Answers = {Answer::Yes};
    Eng().PatchInCell.LoadPatchIntoCell(reversal);
    ASSERT_THAT(User.Shown.join('\n'), Holds("The patch reversal runs in this cell with scripts of its own"));
    User.Shown.clear();
    OpenRow(2, Tone("bell.wav", 2000));
    Eng().Dispatch.RunProcess(process::MergeTwo);
    Eng().Navigator.CellClicked({1, 2});
    Eng().Inputs.Accept();
    ASSERT_THAT(User.Shown, IsEmpty()) << User.Shown.join('\n').toStdString();
    ASSERT_EQ(Grid().Cell({3, 1}).ProgId, "7000");
    ASSERT_EQ(Grid().LastCol(2), 1);

    const QMap<QString, QString> made = Results();
    ASSERT_EQ(made.size(), 8);
    const QString file = Scratch.Path("patches/three rows.knp");
    SaveAs(file);
    EXPECT_EQ(Eng().State.Status.State(), "**** PATCH three rows SAVED TO FILE ****");
    User.Shown.clear();

    Restart();
    UseRenderingForm();
    // Only the patch in row C brings scripts that its cell does not describe, and the user lets them run.
    User.Answers = {Answer::Yes};
    Load(file);
    ASSERT_EQ(User.Shown.size(), 1) << User.Shown.join('\n').toStdString();
    EXPECT_THAT(User.Shown[0], Holds("of its own:\n   C_1: the scripts of the patch reversal that it runs\n\n"));
    EXPECT_EQ(Results(), made);
    EXPECT_EQ(Eng().State.Patch.PatchDescription(), "three rows");

    // A new source, and the whole patch runs on it.
    Eng().Navigator.SelectGridCell({1, 0});
    User.Answers = {Answer::Yes};
    Eng().Opener.RouteOpenedFile(Tone("other voice.wav", 500));
    User.Shown.clear();
    Click(App->Launchfm, "RunBtn");
    const QMap<QString, QString> swapped = Results();
    for (const QString cell : {"A_0", "A_1", "A_2", "A_3", "B_1"})
        EXPECT_NE(swapped[cell], made[cell]) << cell.toStdString();
    for (const QString cell : {"B_0", "C_0", "C_1"})
        EXPECT_EQ(swapped[cell], made[cell]) << cell.toStdString();

    // A new curve in the middle of row A: that cell and what takes it as an input change, the rest stays.
    Eng().Navigator.SelectGridCell({1, 2});
    SpeedCurve("A_2", "0 0.5;1 1");
    Render(kSpeed, "modify speed 1 ", "~A_2/speed.brk");
    Click(App->Launchfm, "ReEditBtn");
    const QMap<QString, QString> edited = Results();
    for (const QString cell : {"A_2", "A_3", "B_1"})
        EXPECT_NE(edited[cell], swapped[cell]) << cell.toStdString();
    for (const QString cell : {"A_0", "A_1", "B_0", "C_0", "C_1"})
        EXPECT_EQ(edited[cell], swapped[cell]) << cell.toStdString();
}

TEST_F(PatchWindow, ASaveThatFailsHalfWayLeavesTheEarlierPatchLoadable)
{
    OpenRow(1, Tone("voice.wav", 900));
    ASSERT_TRUE(Eng().Direct.RunProcessDirect(process::Reverse));
    const QMap<QString, QString> first = Results();
    const QString file = Scratch.Path("kept.knp");
    SaveAs(file);
    const QStringList saved = FileNamesIn(PathWithoutExt(file));

    ASSERT_TRUE(Eng().Direct.RunProcessDirect(process::Reverse));
    Eng().State.Patch.PatchName = QString(); // no question about updating it first

    // The disk fills up once the small files are written: the sounds do not fit.
    User.Shown.clear();
    {
        const FullDisk full(20000);
        SaveAs(file, {Answer::Yes});
    }
    EXPECT_THAT(User.Shown.join('\n').toStdString(), testing::HasSubstr("Cannot copy"));
    EXPECT_NE(Eng().State.Status.State(), "**** PATCH kept SAVED TO FILE ****");

    // A target that cannot be written at all.
    WriteLines(Scratch.Path("not a folder"), {"x"});
    User.Shown.clear();
    SaveAs(Scratch.Path("not a folder/elsewhere.knp"), {Answer::Yes});
    EXPECT_THAT(User.Shown.join('\n').toStdString(), testing::HasSubstr("Cannot write"));

    EXPECT_EQ(FileNamesIn(PathWithoutExt(file)), saved);
    EXPECT_THAT(FileNamesIn(Scratch.Path("")).filter(".saving"), IsEmpty());
    Restart();
    Load(file);
    EXPECT_EQ(Results(), first);
}

// The program is killed at each step of putting a new version in place of an old one.
TEST_F(PatchWindow, ASaveKilledAtAnyStepLeavesAPatchThatLoadsWholeAndNoHiddenCopy)
{
    OpenRow(1, Tone("voice.wav", 900));
    ASSERT_TRUE(Eng().Direct.RunProcessDirect(process::Reverse));
    const QMap<QString, QString> older = Results();
    SaveAs(Scratch.Folder("old") + "bells.knp");
    ASSERT_TRUE(Eng().Direct.RunProcessDirect(process::Reverse));
    const QMap<QString, QString> newer = Results();
    Eng().State.Patch.PatchName = QString();
    SaveAs(Scratch.Folder("new") + "bells.knp");
    ASSERT_NE(newer, older);

    const auto hidden = [](const QString& folder) {
        return QDir(folder).entryList({".saving*"}, QDir::Dirs | QDir::Hidden);
    };
    // Before the draft is whole, before the old folder is moved aside, before the new one takes its place, before
    // the patch file does, and before the draft is cleared away.
    for (int step = -1; step <= 3; ++step) {
        SCOPED_TRACE(step);
        const QString folder = Scratch.Folder("killed" + QString::number(step));
        const PatchPath target{folder + "bells.knp"};
        ASSERT_TRUE(CopyFolder(Scratch.Path("old/bells"), target.Folder()));
        ASSERT_TRUE(CopyFilePlain(Scratch.Path("old/bells.knp"), target.File));

        const pid_t saver = fork();
        if (saver == 0) {
            PatchDraft draft(target);
            if (draft.Ready() && CopyFolder(Scratch.Path("new/bells"), draft.Path().Folder()) &&
                CopyFilePlain(Scratch.Path("new/bells.knp"), draft.Path().File)) {
                if (step < 0)
                    raise(SIGKILL);
                draft.Commit([step](int move) {
                    if (move == step)
                        raise(SIGKILL);
                });
            }
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(saver, &status, 0), saver);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        ASSERT_EQ(hidden(folder).size(), 1);

        Load(target.File);
        EXPECT_THAT(User.Shown, IsEmpty()) << User.Shown.join('\n').toStdString();
        EXPECT_EQ(Results(), step < 0 ? older : newer);
        EXPECT_THAT(hidden(folder), IsEmpty());
        EXPECT_EQ(FolderNamesIn(folder).filter("_old").size(), step < 0 ? 0 : 1);
    }
}

TEST_F(PatchWindow, APatchSavedAgainFromInsideItsOwnFolderGoesBesideIt)
{
    OpenRow(1, Tone("voice.wav", 900));
    ASSERT_TRUE(Eng().Direct.RunProcessDirect(process::Reverse));
    const QString patches = Scratch.Folder("patches");
    SaveAs(patches + "p4.knp");
    ASSERT_TRUE(FileExists(patches + "p4/A_1.cel"));

    // Typing the bare name where the patch's folder stands beside it opens that folder, and the next Enter gives
    // the name inside it.
    ASSERT_TRUE(Eng().Direct.RunProcessDirect(process::Reverse));
    Eng().State.Patch.PatchName = QString(); // no question about updating it first
    User.FileRequests.clear();
    SaveAs(patches + "p4/p4.knp", {Answer::Yes});
    EXPECT_FALSE(FileExists(patches + "p4/p4.knp"));
    EXPECT_TRUE(FileExists(patches + "p4/A_2.cel"));
    EXPECT_TRUE(FileExists(patches + "p4_old1/A_1.cel"));
    EXPECT_FALSE(FileExists(patches + "p4_old1/A_2.cel"));
    EXPECT_EQ(Eng().State.Status.State(), "**** PATCH p4 SAVED TO FILE ****");

    // Another patch is not put where the next save of p4 would carry it off; the next dialog starts beside p4.
    Eng().State.Patch.PatchName = QString();
    User.Shown.clear();
    SaveAs(patches + "p4/other.knp");
    EXPECT_FALSE(FileExists(patches + "p4/other.knp"));
    EXPECT_THAT(User.Shown.join('\n').toStdString(), testing::HasSubstr("holds the cells of patch p4"));
    ASSERT_EQ(User.FileRequests.size(), 2);
    EXPECT_EQ(User.FileRequests.last().Folder, patches);
}

TEST_F(PatchWindow, CellsAreNamedAfterWhatMadeThemBeforeAndAfterAPatchLoad)
{
    OpenRow(1, WriteSound(Scratch.Path("stereo.wav"), {4410, 44100, 2}, Counting));
    Click(App->Launchfm, "LevelNorm0");
    Render(process::Loudness, "modify loudness 1 ", "0.5");
    ASSERT_TRUE(Eng().Dispatch.RunProcess(process::Loudness));
    ASSERT_TRUE(Eng().Direct.RunProcessDirect(process::SplitChannels));
    const QMap<QString, QString> expected{
        {"A_1", "Normalise"}, {"A_2", "Loudness"}, {"A_3", "SplitChans"}, {"B_3", "SplitChans2"}};
    const auto labels = [this] {
        QMap<QString, QString> shown;
        for (const CellPos cell : {CellPos{1, 1}, CellPos{1, 2}, CellPos{1, 3}, CellPos{2, 3}})
            shown[CellName(cell)] = Grid().Text(cell);
        return shown;
    };
    ASSERT_EQ(labels(), expected) << User.Shown.join('\n').toStdString();

    const QString file = Scratch.Path("labels.knp");
    SaveAs(file);
    Restart();
    UseRenderingForm();
    Load(file);
    EXPECT_EQ(labels(), expected);
}

TEST_F(PatchWindow, APatchWrittenWithWindowsPathsAndLineEndsLoads)
{
    OpenRow(1, Tone("voice.wav", 900));
    RunSpeed({1, 0}, SpeedCurve("A_1", "0 1;1 2"));
    ASSERT_TRUE(Eng().Direct.RunProcessDirect(process::Reverse));
    const QMap<QString, QString> made = Results();
    const QString file = Scratch.Path("windows.knp");
    SaveAs(file);

    // What the same patch looks like when it was saved on Windows.
    const QString folder = AsFolder(PathWithoutExt(file));
    const QStringList names = FileNamesIn(folder) << "../windows.knp";
    for (const QString& name : names) {
        if (LowerExtensionOf(name) == ".wav")
            continue;
        QByteArray text = *ReadBytes(folder + name);
        text.replace("\r\n", "\n").replace("\n", "\r\n").replace("~A_1/", "~A_1\\");
        WriteBytes(folder + name, text);
    }
    WriteBytes(folder + "~A_1/speed.brk", "0 1\r\n1 2\r\n");
    Restart();
    UseRenderingForm();
    Load(file);
    EXPECT_THAT(User.Shown, IsEmpty()) << User.Shown.join('\n').toStdString();
    EXPECT_EQ(Results(), made);
}

TEST_F(PatchWindow, AScriptChangedInAPatchRunsOnlyWhenTheUserSaysSo)
{
    OpenRow(1, Tone("voice.wav", 900));
    ASSERT_TRUE(Eng().Direct.RunProcessDirect(process::Reverse));
    ASSERT_TRUE(Eng().Direct.RunProcessDirect(process::Reverse));
    const QMap<QString, QString> made = Results();
    const QString file = Scratch.Folder("patches") + "edited.knp";
    SaveAs(file);

    // Scripts run in the temporary folder: one file is named by its path, the other from there.
    const QString named = Scratch.Write("keep/named.txt", "mine");
    const QString reached = QDir::cleanPath(Temp("../../reached.txt"));
    ASSERT_TRUE(WriteLines(reached, {"mine"}));
    const QString batch = PathWithoutExt(file) + "/~A_1.bat";
    QStringList lines = LinesOf(batch);
    lines.insert(1, "del \"" + named + "\"");
    lines.insert(1, "del ..\\..\\reached.txt");
    WriteLines(batch, lines);
    const auto untouched = [&] { return FileExists(named) && FileExists(reached); };

    Restart();
    UseRenderingForm();
    const struct {
        const char* Road;
        Answer Given;
        std::function<void()> Load;
        /// The last cell of the patch, run, or none.
        QString Made;
    } cases[] = {
        {"refused", Answer::No, [&] { Load(file); }, "A_2"},
        {"cancelled", Answer::Cancel, [&] { Load(file); }, ""},
        {"dropped and refused", Answer::No, [&] { Eng().Opener.RouteDroppedFile(file); }, "A_2"},
        {"imported and refused", Answer::No,
         [&] {
             User.Paths = {file};
             Eng().PatchLoader.ImportSingleRow(2);
         },
         "B_2"},
    };
    for (const auto& road : cases) {
        SCOPED_TRACE(road.Road);
        User.Answers = {Answer::Yes};
        Click(App->Launchfm, "ClearPatchBtn");
        User.Shown.clear();
        User.Answers = {road.Given};
        road.Load();
        const QString edited = road.Made.isEmpty() ? "A_1" : road.Made.left(2) + '1';
        EXPECT_THAT(User.Shown.join('\n'), Holds("of its own:\n   " + edited + ": a batch that is not the one"));
        EXPECT_TRUE(untouched());
        EXPECT_EQ(Results().size(), road.Made.isEmpty() ? 0 : 3);
        if (!road.Made.isEmpty()) {
            EXPECT_EQ(Results()[road.Made], made["A_2"]);
        }
    }

    Click(App->Launchfm, "ClearPatchBtn");
    User.Answers = {Answer::Yes};
    Load(file);
    EXPECT_EQ(Results(), made);
    EXPECT_FALSE(untouched()) << "the patch's own script ran once the user agreed";
}

TEST_F(PatchWindow, LoadingAndRunningAPatchChangesNoFileOfIt)
{
    OpenRow(1, Tone("voice.wav", 900));
    ASSERT_TRUE(Eng().Direct.RunProcessDirect(process::Reverse));
    ASSERT_TRUE(Eng().Direct.RunProcessDirect(process::Reverse));
    const QMap<QString, QString> made = Results();
    const QString patches = Scratch.Folder("patches");
    const QString file = patches + "notes.knp";
    SaveAs(file);
    const QString folder = AsFolder(PathWithoutExt(file));

    // What a loader once completed: a cell that does not name its input, a patch script that a note of the user's
    // made look stale, and a patch file without a run list.
    QStringList cell = LinesOf(folder + "A_2.cel");
    cell[11].clear();
    WriteLines(folder + "A_2.cel", cell);
    WriteLines(folder + "notes.bat", LinesOf(folder + "notes.bat") << "rem %1 is the number of channels");
    QStringList header = LinesOf(file);
    WriteLines(file, header.mid(0, header.indexOf("[RUN AS]") + 1));
    const QMap<QString, QString> before = FolderDigest(patches);

    Restart();
    UseRenderingForm();
    Load(file);
    EXPECT_EQ(Results(), made) << User.Shown.join('\n').toStdString();
    Click(App->Launchfm, "RunBtn");
    EXPECT_EQ(Results(), made);
    EXPECT_EQ(FolderDigest(patches), before);
}

TEST_F(PatchWindow, NamesInAPatchThatReachOutsideItAreRefusedBeforeTheGridIsCleared)
{
    OpenRow(1, Tone("voice.wav", 900));
    ASSERT_TRUE(Eng().Direct.RunProcessDirect(process::Reverse));
    const QString file = Scratch.Path("plain.knp");
    SaveAs(file);
    const QString folder = AsFolder(PathWithoutExt(file));
    const QByteArray cell = *ReadBytes(folder + "A_1.cel");
    QList<QByteArray> subPatch = cell.split('\n');
    subPatch[2] = "7000";
    subPatch[6] = "../..";
    // A cell's batch is written from its command, which may name nothing but a CDP program and its values.
    QList<QByteArray> erasing = cell.split('\n');
    erasing[5] = "del ..\\..\\notes.txt";
    QList<QByteArray> chained = cell.split('\n');
    chained[6] = "1 & del notes.txt";
    const QMap<QString, QString> shown = Results();

    struct Case {
        QString File;
        QByteArray Text;
    };
    const Case cases[] = {{"sources.txt", "~A_0.wav\r\n..\\..\\notes.txt\r\n"},
                          {"sources.txt", "~A_0.wav\n*.wav\n"},
                          {"~A_1/~Inf2.lst", "/home/user/keep.wav\n"},
                          {"A_1.cel", subPatch.join('\n')},
                          {"A_1.cel", erasing.join('\n')},
                          {"A_1.cel", chained.join('\n')}};
    for (const Case& bad : cases) {
        EnsureFolder(folder + "~A_1");
        WriteBytes(folder + bad.File, bad.Text);
        Load(file);
        EXPECT_THAT(User.Shown.join('\n').toStdString(), testing::HasSubstr("Cannot load Patch plain"))
            << bad.File.toStdString();
        EXPECT_EQ(Results(), shown) << bad.File.toStdString();
        EraseFile(folder + bad.File);
        WriteBytes(folder + "A_1.cel", cell);
        WriteBytes(folder + "sources.txt", "~A_0.wav\n");
    }
}

TEST_F(PatchWindow, KeysJumpToCellsAndRowsThatHoldSomethingAndOpenThePanels)
{
    OpenRow(1, Tone("voice.wav", 900));
    ASSERT_TRUE(Eng().Direct.RunProcessDirect(process::Reverse));
    QStringList spoken;
    Eng().State.Speech.SpeechOn = true;
    QObject::connect(&Eng().State.Speech, &SpeechChannel::Announced, &App->Launchfm,
                     [&spoken](const QString& text) { spoken << text; });

    const auto press = [this](int key, Qt::KeyboardModifiers modifiers) {
        QTest::keyClick(&App->Launchfm, Qt::Key(key), modifiers);
        return Grid().Selected();
    };
    EXPECT_EQ(press(Qt::Key_2, Qt::ControlModifier), (CellPos{1, 1}));
    EXPECT_EQ(press(Qt::Key_0, Qt::ControlModifier | Qt::ShiftModifier), (CellPos{1, 1}));
    EXPECT_EQ(press(Qt::Key_5, Qt::ControlModifier | Qt::ShiftModifier), (CellPos{1, 1}));
    EXPECT_EQ(press(Qt::Key_QuoteLeft, Qt::ControlModifier), (CellPos{1, 0}));
    EXPECT_EQ(press(Qt::Key_1, Qt::ControlModifier), (CellPos{1, 1}));
    // Row J lies beyond the grid, so it says nothing.
    EXPECT_THAT(spoken, testing::ElementsAre("Empty", "Row 5 empty", "Source", "Cell 1 Reverse"));

    press(Qt::Key_S, Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_EQ(Eng().State.Panels.Showing(), SidePanel::Save);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "SaveEdit");
    QTest::keyClicks(QApplication::focusWidget(), "a b");
    EXPECT_THAT(Eng().State.Panels.SaveName().toStdString(), testing::EndsWith("a b"));
    press(Qt::Key_A, Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "PatchesCombo");
}

TEST_F(PatchWindow, TheShownFileOfThePoolBecomesAFurtherInput)
{
    OpenRow(1, Tone("voice.wav", 900));
    Eng().Dispatch.RunProcess(process::MergeTwo);
    ASSERT_TRUE(Eng().State.Panels.InputsShowing());
    Eng().Pool.AddToPool(Tone("bell.wav", 2000));
    Eng().Pool.List.ShowItem(0);

    QTest::keyClick(&App->Launchfm, Qt::Key_F7);
    EXPECT_THAT(User.Shown, IsEmpty()) << User.Shown.join('\n').toStdString();
    EXPECT_EQ(Grid().Cell({2, 0}).InFile, Scratch.Path("bell.wav"));
    EXPECT_EQ(Eng().Inputs.List.Entries(), QStringList{Temp("~B_0.wav")});
}

TEST_F(PatchWindow, PanelBackgroundsAndTheInputsPanelAnnounceThemselves)
{
    QStringList spoken;
    Eng().State.Speech.SpeechOn = true;
    QObject::connect(&Eng().State.Speech, &SpeechChannel::Announced, &App->Launchfm,
                     [&spoken](const QString& text) { spoken << text; });
    const auto clickBackground = [this](const char* panel) {
        // Straight to the panel itself, so that no control of it takes the click.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(&Find<QWidget>(App->Launchfm, panel), &press);
    };

    Eng().State.Panels.Showing = SidePanel::Files;
    clickBackground("PoolPnl");
    Eng().State.Panels.Showing = SidePanel::Spare;
    clickBackground("File2Pnl");
    clickBackground("PatchPnl");
    clickBackground("WavPnl");
    // Hidden further inputs: the key and the list's commands do nothing at all.
    QTest::keyClick(&App->Launchfm, Qt::Key_I, Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_THAT(spoken, testing::ElementsAre("Pool", "Spare File", "Patch", "Transport"));

    const QStringList inputs{Tone("first.wav", 400)};
    Eng().Inputs.List.Entries = inputs;
    Click(App->Launchfm, "Inf2Clear1");
    EXPECT_EQ(Eng().Inputs.List.Entries(), inputs);
    Eng().State.Panels.InputsShowing = true;
    QTest::keyClick(&App->Launchfm, Qt::Key_I, Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_EQ(spoken.last(), "Infile2");
    Click(App->Launchfm, "Inf2Clear1");
    EXPECT_THAT(Eng().Inputs.List.Entries(), IsEmpty());
}

/// A page cell of a round trip: the process, its mode, and its command line as the page renders it; the cell whose
/// file is its further input, and the parameters of its second set, where it has them, which is the set of the second
/// channel with `ByChannel`.
struct PageCell {
    int Process = 0;
    int Mode = 1;
    const char* Program = "";
    const char* Params = "";
    const char* Further = "";
    const char* SecondSet = "";
    bool ByChannel = false;
};

/// A row of three cells for a kind of cell script, whose middle cell is edited again with `Changed`. Row B, with a
/// source of its own and the cell `Beside` after it, gives the further inputs. With `Source`, the row that is saved
/// has a synthesised source.
struct RoundTrip {
    const char* Kind;
    PageCell First, Middle, Last;
    const char* Changed;
    int Channels = 1;
    PageCell Beside = {};
    PageCell Source = {};
};

void PrintTo(const RoundTrip& trip, std::ostream* out)
{
    *out << trip.Kind;
}

const RoundTrip kRoundTrips[] = {
    {"sound",
     {2011, 1, "modify radical 1", ""},
     {197, 2, "modify speed 2", "3"},
     {2011, 1, "modify radical 1", ""},
     "-5"},
    {"spectral", {31, 1, "blur blur", "10"}, {31, 1, "blur blur", "4"}, {2011, 1, "modify radical 1", ""}, "20"},
    {"analysis", {202, 1, "pvoc anal 1", ""}, {4611, 1, "stretch time 1", "2"}, {2011, 1, "modify radical 1", ""}, "3"},
    {"pitch data",
     {48, 1, "repitch getpitch 1", ""},
     {427, 1, "repitch pchshift", "3"},
     {427, 1, "repitch pchshift", "2"},
     "-4"},
    {"envelope",
     {1512, 1, "envel extract 2", "5"},
     {156, 1, "envel replot 1", "5"},
     {156, 1, "envel replot 1", "5"},
     "20"},
    {"mix",
     {2011, 1, "modify radical 1", ""},
     {1693, 1, "modify space 1", "0.5 -p0.7 0.25"},
     {2011, 1, "modify radical 1", ""},
     "0.2 -p0.3 0.25"},
    {"mono sound",
     {2011, 1, "modify radical 1", ""},
     {109, 1, "distort reverse", "2"},
     {2011, 1, "modify radical 1", ""},
     "6"},
    {"converted sound",
     {2011, 1, "modify radical 1", ""},
     {2210, 1, "frame shift 1", "0 0.5 -s0.1"},
     {2011, 1, "modify radical 1", ""},
     "0 2 -s0.1"},
    {"synthesis", {202, 1, "pvoc anal 1", ""}, {31, 1, "blur blur", "10"}, {203, 1, "pvoc synth", ""}, "20"},
    {"spectral pair",
     {202, 1, "pvoc anal 1", ""},
     {57, 1, "spectwin spectwin 1", "-f0.5 -e0.5", "B_0"},
     {203, 1, "pvoc synth", ""},
     "-f0.9 -e0.2"},
    {"glide",
     {2011, 1, "modify radical 1", ""},
     {45, 1, "morph glide", "2 0.25 0.5", "B_0"},
     {2011, 1, "modify radical 1", ""},
     "3 0.5 0.25"},
    {"pitch pair",
     {48, 1, "repitch getpitch 1", ""},
     {427, 1, "repitch pchshift", "3"},
     {400, 1, "repitch combine 1", "", "B_1"},
     "-4",
     1,
     {48, 1, "repitch getpitch 1", ""}},
    {"pitch synchronous",
     {2011, 1, "modify radical 1", ""},
     {251, 1, "psow stretch", "2 1"},
     {2011, 1, "modify radical 1", ""},
     "0.5 1"},
    {"sound outputs",
     {2011, 1, "modify radical 1", ""},
     {2181, 1, "partition partition 1", "2 4"},
     {2011, 1, "modify radical 1", ""},
     "3 8"},
    {"spectral outputs",
     {202, 1, "pvoc anal 1", ""},
     {95, 1, "specnu slice 1", "3 4"},
     {203, 1, "pvoc synth", ""},
     "2 8"},
    {"split channels",
     {2011, 1, "modify radical 1", ""},
     {197, 2, "modify speed 2", "3"},
     {215, 1, "housekeep chans 2", ""},
     "-5",
     2},
    // The cells of extracted channels cannot be edited again.
    {"extract channels",
     {2011, 1, "modify radical 1", ""},
     {197, 2, "modify speed 2", "3"},
     {309, 1, "channelx", "2 1"},
     "-5",
     2},
    {"multichannel mix",
     {2011, 1, "modify radical 1", ""},
     {2211, 1, "tangent onefile 1", "4 8 100 0.8"},
     {2011, 1, "modify radical 1", ""},
     "4 5 120 0.6"},
    {"pan mix",
     {2011, 1, "modify radical 1", ""},
     {6010, 1, "modify space 1", "-0.7 -p0.7", "B_0", "0.7 -p0.7"},
     {2011, 1, "modify radical 1", ""},
     "-0.2 -p0.4"},
    // The mix editor places the input, at times in seconds, levels and pans given as "time level pan; ...".
    {"mixfile",
     {2011, 1, "modify radical 1", ""},
     {179, 1, "", "0 1 -1;0.5 0.8 1"},
     {2011, 1, "modify radical 1", ""},
     "0.25 0.5 0;1 1 -0.5"},
    // A saved patch that reverses its input runs in the last cell.
    {"patch cell",
     {109, 1, "distort reverse", "2"},
     {197, 2, "modify speed 2", "3"},
     {process::PatchCell, 1, "", ""},
     "-5"},
    {"user batch",
     {2011, 1, "modify radical 1", ""},
     {197, 2, "modify speed 2", "3"},
     {process::UserBatch, 1, "", "modify radical 1 %inf% %outf%"},
     "-5"},
    // Csound halves the level of its input, or plays a tone as the source.
    {"csound",
     {2011, 1, "modify radical 1", ""},
     {197, 2, "modify speed 2", "3"},
     {process::CsoundOneInput, 1, "", "a1 diskin2 \"csin.wav\", 1\na1 = a1 * 0.5"},
     "-5"},
    {"csound source",
     {2011, 1, "modify radical 1", ""},
     {197, 2, "modify speed 2", "3"},
     {2011, 1, "modify radical 1", ""},
     "-5",
     1,
     {},
     {process::CsoundSynthesis, 1, "", "a1 oscili 0.3, 440"}},
    {"paulstretch",
     {2011, 1, "modify radical 1", ""},
     {process::Paulstretch, 1, "csound", "4 2"},
     {2011, 1, "modify radical 1", ""},
     "3 1"},
    {"channel sets",
     {2011, 1, "modify radical 1", ""},
     {197, 2, "modify speed 2", "3", "", "-5", true},
     {2011, 1, "modify radical 1", ""},
     "7",
     2},
    {"source",
     {2011, 1, "modify radical 1", ""},
     {197, 2, "modify speed 2", "3"},
     {2011, 1, "modify radical 1", ""},
     "-5",
     1,
     {},
     {237, 4, "synth wave 4", "44100 1 1 440 -a0.5"}},
};

/// A Csound script of a second that writes its instrument's a1 to csout.wav.
QByteArray CsoundScript(const QString& instrument)
{
    return ("<CsoundSynthesizer>\n<CsOptions>\n-o csout.wav -W\n</CsOptions>\n<CsInstruments>\nsr = 44100\nksmps = "
            "32\nnchnls = 1\n0dbfs = 1\ninstr 1\n" +
            instrument + "\nout a1\nendin\n</CsInstruments>\n<CsScore>\ni1 0 1\n</CsScore>\n</CsoundSynthesizer>\n")
        .toUtf8();
}

/// Against the test double, and with KV_TEST_CDP against the real programs.
class PatchRoundTrip : public PatchWindow, public testing::WithParamInterface<RoundTrip> {
protected:
    PatchRoundTrip() : PatchWindow(Cdp::Double) {}

    /// A second of a tone, whose channels differ.
    QString Source(const QString& name, double base)
    {
        const int channels = GetParam().Channels;
        return WriteSound(Scratch.Path(name), {44100, 44100, channels, Encoding::Bits16},
                          [base](Frames frame, int channel) {
                              const double time = double(frame) / 44100;
                              return 0.3 * std::sin((base * (1 + 0.5 * channel) + 700 * time) * time);
                          });
    }

    /// Places the input in the mix editor when it opens, in place of whatever its list held.
    void PlaceInMix(const QString& placings)
    {
        TMixFm& window = App->MixFm;
        WhenShown(window, [this, &window, placings] {
            User.Answers.prepend(Answer::Ok);
            Click(window, "ClearMixBtn");
            for (const QString& placing : placings.split(';')) {
                const QStringList values = placing.split(' ', Qt::SkipEmptyParts);
                for (const auto& [field, value] : {std::pair{"MinEd", QString("0")},
                                                   {"ScrEd3", values.value(0)},
                                                   {"ScrEd4", values.value(1)},
                                                   {"ScrEd5", values.value(2)}}) {
                    auto& edit = Find<QLineEdit>(window, field);
                    edit.selectAll();
                    QTest::keyClicks(&edit, value);
                }
                Click(window, "AddBtn");
            }
            Click(window, "OKBtn");
        });
        // Its further sounds are placed in the mix editor, not chosen as further inputs.
        Eng().State.Process.InputsChosen = true;
    }

    void RenderCell(const PageCell& cell, const QString& params)
    {
        if (cell.Process == process::Paulstretch) {
            // Its script is written from the page's working values: the stretch and the window.
            UseCsound();
            Form.Edit = [this, params] {
                QStringList values(Snapshots::kSlotSize);
                values[Snapshots::ValueIndex(1)] = params.section(' ', 0, 0);
                values[Snapshots::ValueIndex(2)] = params.section(' ', 1, 1);
                Eng().Snapshots.SetSlot(Snapshots::kWorkingCopy, values);
            };
        }
        if (cell.Process == process::Mix)
            PlaceInMix(params);
        Render(cell.Process, QString(cell.Program) + ' ', params, cell.Mode);
        if (*cell.SecondSet)
            Form.Result.ExtraCommands = {{.ProcessNo = cell.Process,
                                          .Mode = cell.Mode,
                                          .Program = QString(cell.Program) + ' ',
                                          .Params = cell.SecondSet}};
        Form.Result.MultiParams = cell.ByChannel;
        Form.Result.SnapshotSetCount = cell.ByChannel ? Form.Result.ParamSetCount() : 0;
        // The questions that a run asks: Yes, and a channel's number where it asks for one.
        User.Answers = {Answer::Yes};
        User.Texts = {params};
    }

    /// Chooses the further input, where the run asks for one, and forgets the question of where outputs go.
    void ChooseFurtherInput(const PageCell& cell)
    {
        if (*cell.Further && Eng().State.Panels.InputsShowing()) {
            // A RE-EDIT offers the input that the cell had.
            if (Eng().Inputs.List.IsEmpty())
                Eng().Navigator.CellClicked(SplitCell(cell.Further));
            Eng().Inputs.Accept();
        }
        ForgetQuestions();
    }

    /// Forgets the questions that a run or a load asks as it should, and their answers.
    void ForgetQuestions()
    {
        User.Answers.clear();
        User.Texts.clear();
        // Where outputs go (into the cells below, so that they are part of the patch), whether to go on with a
        // pitch-synchronous process, whether to run again a process without a page, and which channels it takes;
        // whether the mix editor may put a cell's mixfile in place of its list and clear that, and whether to keep
        // the mixfile elsewhere too; whether to run the scripts of a patch in a cell or of a user's batch, and which
        // name a Csound script gives its input.
        static const QStringList kQuestions{"Process produces multiple outputs",
                                            "PITCH SYNCHRONOUS GRAINS",
                                            "No parameters found",
                                            "Enter channel number",
                                            "Loading a mixfile will clear the current Mixlist",
                                            "Clear current Mix List",
                                            "Do you want to save the mixfile",
                                            "runs in this cell with scripts of its own",
                                            "brings scripts of its own",
                                            "Choose the main file read by Csound Script"};
        User.Shown.removeIf([](const QString& text) {
            return std::ranges::any_of(kQuestions, [&](const QString& question) { return text.contains(question); });
        });
    }

    static CellPos SplitCell(const QString& name) { return {name.front().toLatin1() - 'A' + 1, name.mid(2).toInt()}; }

    void RunCell(int row, const PageCell& cell, const QString& params)
    {
        Eng().Navigator.SelectGridCell({row, Grid().LastCol(row)});
        RenderCell(cell, params);
        bool ran = true;
        if (cell.Process == process::PatchCell) {
            Eng().PatchInCell.LoadPatchIntoCell(SubPatch);
        } else if (cell.Process == process::CsoundOneInput) {
            UseCsound();
            User.Texts = {"CSIN"};
            User.Paths = {Scratch.Write("half level.csd", CsoundScript(params))};
            Eng().Scripts.RunCsnd1Click();
        } else if (cell.Process == process::UserBatch) {
            User.Paths = {Scratch.Write("my batch.bat", params.toUtf8() + '\n')};
            Eng().Scripts.RunUserBAT1Click();
        } else {
            ran = Eng().Dispatch.RunProcess(cell.Process, cell.Mode);
        }
        ChooseFurtherInput(cell);
        EXPECT_TRUE(ran || *cell.Further)
            << cell.Program << '\n'
            << LinesOf(Eng().State.Folders.RunFilesDir() + "CDPRPT.txt").join('\n').toStdString();
    }

    /// The session's own run of the row on `source`, or on the synthesised source, with the middle cell's parameters
    /// as given.
    QMap<QString, QString> MakeRow(const QString& source, const QString& middle, bool synthesised = false)
    {
        const RoundTrip& trip = GetParam();
        if (*trip.First.Further || *trip.Middle.Further || *trip.Last.Further) {
            OpenRow(2, Source("bell.wav", 2000));
            if (trip.Beside.Process)
                RunCell(2, trip.Beside, trip.Beside.Params);
        }
        if (synthesised && trip.Source.Process == process::CsoundSynthesis) {
            UseCsound();
            Eng().Navigator.SelectGridCell({1, 0});
            User.Paths = {Scratch.Write("tone.csd", CsoundScript(trip.Source.Params))};
            Eng().Scripts.RunCsnd0Click();
        } else if (synthesised && trip.Source.Process) {
            Eng().Navigator.SelectGridCell({1, 0});
            RenderCell(trip.Source, trip.Source.Params);
            EXPECT_TRUE(Eng().Dispatch.RunProcess(trip.Source.Process, trip.Source.Mode)) << trip.Source.Program;
            ChooseFurtherInput(trip.Source);
        } else {
            OpenRow(1, source);
        }
        RunCell(1, trip.First, trip.First.Params);
        RunCell(1, trip.Middle, middle);
        RunCell(1, trip.Last, trip.Last.Params);
        EXPECT_THAT(User.Shown, IsEmpty()) << User.Shown.join('\n').toStdString();
        EXPECT_EQ(Grid().LastCol(1), 3);
        const QMap<QString, QString> results = Results();
        EXPECT_THAT(results.values(), testing::Not(testing::Contains("missing")))
            << results.keys().join(' ').toStdString();
        return results;
    }

    /// The patch that a patch cell runs.
    QString SubPatch;

    /// Csound runs from the search path, once the user has allowed its scripts.
    void UseCsound()
    {
        Eng().State.Options.RunCsd = true;
        Eng().State.Folders.CsoundDir = FolderOf(FindProgramOnPath("csound"));
        ASSERT_FALSE(Eng().State.Folders.CsoundDir.isEmpty()) << "Csound is not installed";
    }

    void Clear()
    {
        User.Answers = {Answer::Yes, Answer::No};
        Click(App->Launchfm, "ClearPatchBtn");
        ASSERT_TRUE(Eng().Clearer.PatchIsEmpty());
        User.Shown.clear();
    }
};

TEST_P(PatchRoundTrip, ASavedRowLoadsRunsOnAnotherSourceAndFollowsAnEditedMiddleCell)
{
    const RoundTrip& trip = GetParam();
    if (trip.Last.Process == process::PatchCell)
        SubPatch = SaveReversingPatch();
    const QString first = Source("first voice.wav", 900), other = Source("other voice.wav", 500);
    const QMap<QString, QString> onOther = MakeRow(other, trip.Middle.Params);
    Clear();
    const QMap<QString, QString> changedOnOther = MakeRow(other, trip.Changed);
    Clear();
    const QMap<QString, QString> made = MakeRow(first, trip.Middle.Params, true);
    ASSERT_FALSE(HasFatalFailure());
    const QString file = Scratch.Path("patches/round trip.knp");
    EnsureFolder(FolderOf(file));
    SaveAs(file);
    Clear();

    // The user lets the scripts of a patch cell or of a batch run.
    User.Answers = {Answer::Yes};
    Load(file);
    ForgetQuestions();
    EXPECT_THAT(User.Shown, IsEmpty()) << User.Shown.join('\n').toStdString();
    EXPECT_EQ(Results(), made);
    Click(App->Launchfm, "RunBtn");
    EXPECT_EQ(Results(), made);

    // Each cell's file is what the session made of the other source, before and after the middle cell is edited.
    Eng().Navigator.SelectGridCell({1, 0});
    User.Answers = {Answer::No};
    Eng().Opener.RouteOpenedFile(other);
    User.Shown.clear();
    Click(App->Launchfm, "RunBtn");
    EXPECT_THAT(User.Shown, IsEmpty()) << User.Shown.join('\n').toStdString();
    EXPECT_EQ(Results(), onOther);

    TakeCommands();
    Eng().Navigator.SelectGridCell({1, 2});
    RenderCell(trip.Middle, trip.Changed);
    Click(App->Launchfm, "ReEditBtn");
    ChooseFurtherInput(trip.Middle);
    EXPECT_THAT(User.Shown, IsEmpty()) << User.Shown.join('\n').toStdString();
    EXPECT_EQ(Results(), changedOnOther);
    const QStringList commands = TakeCommands();
    // A mix keeps its placings in its mixfile, and Csound its stretched length in its script.
    const QString edited = trip.Middle.Process == process::Mix ? LinesOf(Temp("~A_2.mix")).join('\n')
                           : trip.Middle.Process == process::Paulstretch
                               ? LinesOf(Temp("~A_2.csd")).join('\n')
                               : commands.filter(trip.Middle.Program).join('\n');
    EXPECT_THAT(edited.toStdString(), testing::HasSubstr(QString(trip.Changed).section(' ', 0, 0).toStdString()));
    EXPECT_THAT(commands.filter(trip.First.Program).filter("~A_0"), IsEmpty()) << "the first cell ran again";
}

INSTANTIATE_TEST_SUITE_P(Kinds, PatchRoundTrip, testing::ValuesIn(kRoundTrips), [](const auto& test) {
    QString name = test.param.Kind;
    return name.replace(' ', '_').toStdString();
});

} // namespace
} // namespace kv::test
