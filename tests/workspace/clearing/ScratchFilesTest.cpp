/*
 * Runs a whole session, from start to exit, with the temporary folder set to one that already
 * holds the user's files under names like the program's own. The program must work in a subfolder
 * of it and leave the files beside that untouched. The settings file has to be changed before
 * StartUp reads it, which the fixture's constructor sees to.
 */
#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"
#include "tests/support/cells/Cells.h"

#include <QRegularExpression>

namespace kv::test {
namespace {

/// The temporary folder of the settings is one of the user's own, which holds files that look like the program's.
class ScratchFiles : public HomeTest {
protected:
    // Mine is a member initialised before this body runs, so its path is ready for the settings.
    // The multiline option lets ^ and $ match at line ends, which limits the replacement to the
    // Soundir line.
    ScratchFiles() : HomeTest(Cdp::Starter)
    {
        const QString settings = Home + "Kelvarinote.cfg";
        QString text = QString::fromUtf8(ReadBytes(settings).value_or(QByteArray()));
        text.replace(QRegularExpression("^Soundir.*$", QRegularExpression::MultilineOption), "Soundir\t= " + Mine);
        EXPECT_TRUE(WriteBytes(settings, text.toUtf8()));
    }

    const QString Mine = Scratch.Folder("my drafts");
    const QStringList MyFiles{
        Scratch.Write("my drafts/~draft.wav", "draft"), Scratch.Write("my drafts/~$notes.docx", "notes"),
        Scratch.Write("my drafts/~A_1/take.wav", "take"), Scratch.Write("my drafts/~A_0.wav", "a0")};
};

TEST_F(ScratchFiles, StartAndExitEraseOnlyWhatTheProgramMade)
{
    {
        Engine engine{User, BuildInstallation(), &Speakers};
        ASSERT_TRUE(engine.StartUp(Home)) << User.Shown.join('\n').toStdString();
        EXPECT_TRUE(engine.State.Folders.TempDir.startsWith(Mine + "kelvarinote-scratch/"));
        engine.Navigator.SelectGridCell({1, 0});
        ASSERT_TRUE(engine.Loader.LoadFile(LoadKind::RowSource, WriteLevels(Scratch.Path("source.wav"))));
        AddProcessCell(engine);
        const QStringList made = CellFiles(engine);
        ASSERT_FALSE(made.isEmpty());
        User.Answers = {Answer::No};
        ASSERT_TRUE(engine.ShutDown()) << User.Shown.join('\n').toStdString();
        EXPECT_EQ(FileNamesIn(engine.State.Folders.TempDir, {"~*"}), QStringList());
    }
    for (const QString& file : MyFiles)
        EXPECT_TRUE(FileExists(file)) << file.toStdString();
    // This is the very name the program gives to the source of row 1, so the content is compared
    // too: an overwritten file would still exist.
    EXPECT_EQ(ReadBytes(Mine + "~A_0.wav"), "a0");
}

} // namespace
} // namespace kv::test
