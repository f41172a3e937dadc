/*
 * Follows the history from a loaded sound to the file that shutting down writes, then tries to
 * save over that file. The answers and paths queued in User decide each dialog, so they have to be
 * set before the call that asks. The saved lines are read once and compared again after both later
 * attempts, which must leave the file as it was.
 */
#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"
#include "tests/support/cells/Cells.h"

namespace kv::test {
namespace {

using testing::ElementsAre;
using HistoryFiles = EngineTest;

TEST_F(HistoryFiles, LeavingSavesTodaysFileAndASecondSaveAsksAboutItsFullName)
{
    const QString sound = WriteLevels(Scratch.Path("bell.wav"), 2);
    Engine.Loader.LoadFile(LoadKind::RowSource, sound);
    User.Answers = {Answer::Yes};
    ASSERT_TRUE(Engine.ShutDown());
    EXPECT_FALSE(Engine.Eraser.TempFilesLeft());

    const QString folder = State.Folders.UserDir + "HISTORY/";
    const QString file = folder + FileNamesIn(folder).value(0);
    const QStringList saved = LinesOf(file);
    EXPECT_THAT(saved, ElementsAre(Holds("KELVARINOTE HISTORY 2"), QString(53, '-'), "Cell    :  A_0",
                                   QString("File In :  " + sound), "File Out:  ~A_0.wav", "Length  :  0.250000",
                                   "Channels:  2", "CDP Prog:  copysfx", "Params  :  NONE", "Flags   :  -t0"));

    Engine.History.Clear();
    // The path is given without its extension, so the name has to be completed before the existing
    // file can be noticed.
    User.Paths = {PathWithoutExt(file)};
    Engine.History.SaveHistory();
    EXPECT_THAT(User.Shown.last(), Holds(file + " already exists"));
    EXPECT_EQ(LinesOf(file), saved);

    User.Answers = {Answer::Yes};
    User.FileRequests.clear();
    EXPECT_TRUE(Engine.ShutDown()) << "a cancelled save dialog at exit closes the program all the same";
    EXPECT_EQ(User.FileRequests.size(), 1);
    EXPECT_EQ(LinesOf(file), saved);
}

} // namespace
} // namespace kv::test
