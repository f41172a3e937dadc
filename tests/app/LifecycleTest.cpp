/*
 * Follows the program from start to exit: the question asked on leaving, a first start with no
 * settings, activation of the main window and the reset of the main page. Replies to dialogs are
 * queued in User before the action that asks for them, and the messages shown are read back from
 * User.Shown. The tests share one application per fixture, except that the setup test destroys it
 * and builds its own.
 */
#include "tests/support/application/ApplicationTest.h"

#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"
#include "tests/support/sound/Sounds.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

namespace kv::test {
namespace {

using Lifecycle = ApplicationTest;
using testing::ElementsAre;

TEST_F(Lifecycle, CancelKeepsTheProgramRunningAndNoClosesItWithTheSpeechWindow)
{
    QTest::keyClick(&App->Launchfm, Qt::Key_W, Qt::AltModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "Showing Speech Window");

    // Taken in order: Cancel answers the first press of ExitBtn and keeps both windows open, No
    // answers the second and closes them.
    User.Answers = {Answer::Cancel, Answer::No};
    Click(App->Launchfm, "ExitBtn");
    EXPECT_TRUE(App->Launchfm.isVisible());
    Click(App->Launchfm, "ExitBtn");
    EXPECT_FALSE(App->Launchfm.isVisible());
    EXPECT_FALSE(App->SpeechFm.isVisible());
    EXPECT_THAT(User.Shown, testing::Each(QString("Save History on Exit?")));
}

TEST_F(Lifecycle, WithoutSettingsTheFirstRunSetsUpOrARefusedStartClosesAtOnce)
{
    // The fixture's own application has to be gone before its settings are erased and another is
    // built on the same Home.
    App.reset();
    ASSERT_TRUE(EraseFile(Home + "Kelvarinote.cfg"));
    // A file named like one of the program's temporary sounds, in a TEMP folder it was never
    // given. The refused start must leave it alone, whatever the signs in its path.
    const QString earlier = Scratch.Write("my sounds & 100% (é)/TEMP/~A_1.wav");
    const QStringList before = FileNamesIn(Home);
    const auto start = [this] {
        App = std::make_unique<Application>(BuildInstallation(), &User, &Speakers);
        return App->Start(Home, {});
    };

    EXPECT_FALSE(start());
    EXPECT_THAT(User.Shown.last(), Holds("cannot work without CDP"));
    // Emptied so that the check after closing sees just what closing says, which must be nothing.
    User.Shown.clear();
    App->Launchfm.close();
    EXPECT_FALSE(App->Launchfm.isVisible());
    EXPECT_THAT(User.Shown, testing::IsEmpty());
    EXPECT_EQ(FileNamesIn(Home), before);
    EXPECT_TRUE(FileExists(earlier));

    // The user picks the folder above the programs. Setup finds them in _cdprogs, where a single
    // file named modify is enough, and makes Temp, TXT and docs beside it.
    const QString base = Scratch.Folder("cdp & co");
    Scratch.Write("cdp & co/_cdprogs/modify");
    User.Answers = {Answer::Yes, Answer::Yes, Answer::Yes, Answer::Yes, Answer::Yes};
    User.Paths = {base};
    ASSERT_TRUE(start()) << User.Shown.join('\n').toStdString();
    EXPECT_THAT(User.Shown.last(), Holds("INITIAL SETUP COMPLETED"));
    EXPECT_TRUE(App->Launchfm.isVisible());
    EXPECT_EQ(App->Engine.State.Folders.CDPDir, base + "_cdprogs/");
    EXPECT_TRUE(FolderExists(base + "Temp") && FolderExists(base + "TXT") && FolderExists(base + "docs"));

    User.Answers = {Answer::No};
    App->Launchfm.close();
    EXPECT_FALSE(App->Launchfm.isVisible());
    EXPECT_TRUE(FileExists(Home + "Kelvarinote.cfg"));
}

TEST_F(Lifecycle, TheMainWindowIsActivatedOnReturnFromAnotherWindowOfItsOwnOnly)
{
    Watched<bool>& runPatchInCell = App->Engine.State.Patch.RunPatchInCell;
    // Focus and activation arrive as events of their own.
    const auto settle = [] { QTest::qWait(20); };
    const auto returnTo = [&](QWidget& window) {
        window.activateWindow();
        const bool active = QTest::qWaitForWindowActive(&window);
        settle();
        return active;
    };
    // The flag tells the two kinds of return apart: coming back from another window of the program
    // clears it, while a modal box or a foreign window leaves it set.
    runPatchInCell = true;
    QMessageBox box(QMessageBox::Information, "Box", "A modal box", QMessageBox::Ok, &App->Launchfm);
    // Queued before exec, which blocks: the timer fires inside the box's own event loop, and
    // without the accept there exec would not return.
    QTimer::singleShot(0, &box, [&] {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&box));
        settle();
        box.accept();
    });
    box.exec();
    ASSERT_TRUE(returnTo(App->Launchfm));
    // With the focus in an edit, the return from the foreign window brings a focus event as well
    // as the activation, and neither may clear the flag.
    const QList<QLineEdit*> edits = App->Launchfm.findChildren<QLineEdit*>();
    const auto edit =
        std::ranges::find_if(edits, [](const QLineEdit* box) { return box->isVisible() && box->isEnabled(); });
    ASSERT_NE(edit, edits.end());
    (*edit)->setFocus();
    settle();
    // A window that is none of the program's, as another program's would be.
    QWindow elsewhere;
    elsewhere.show();
    elsewhere.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
    settle();
    ASSERT_TRUE(returnTo(App->Launchfm));
    EXPECT_TRUE(runPatchInCell());

    App->SpeechFm.show();
    ASSERT_TRUE(returnTo(App->SpeechFm));
    ASSERT_TRUE(returnTo(App->Launchfm));
    EXPECT_FALSE(runPatchInCell());
}

TEST_F(Lifecycle, ResetMainPageEmptiesThePageButNotWhileACellIsBeingCopied)
{
    Engine& engine = App->Engine;
    WorkspaceState& state = engine.State;
    ASSERT_TRUE(
        engine.Loader.LoadFile(LoadKind::RowSource, WriteSound(Scratch.Path("a.wav"), {4410, 44100}, Counting)));
    const QString spare = Scratch.Write("spare.txt", "1 2");
    state.Panels.SpareFile = spare;
    engine.Markers.SetMarker(2, "0.05");
    state.Panels.SaveName = "keep";
    const auto pressReset = [&] { QTest::keyClick(&App->Launchfm, Qt::Key_R, Qt::ControlModifier); };

    // While a copy is pending, the shortcut must do no more than show the message, so the sound,
    // spare file and markers set above are all still there.
    state.Patch.CopyPending = true;
    pressReset();
    EXPECT_THAT(User.Shown, ElementsAre(Holds("COPY OPERATION IN PROGRESS")));
    EXPECT_EQ(std::tuple(state.Panels.SpareFile(), engine.Markers.Count(), engine.Grid.LastCol(1)),
              std::tuple(spare, 2, 0));
    EXPECT_FALSE(engine.Grid.Cell({1, 0}).OutFile.isEmpty());

    state.Patch.CopyPending = false;
    User.Answers = {Answer::Yes, Answer::Yes, Answer::Yes};
    pressReset();
    EXPECT_TRUE(engine.Grid.Cell({1, 0}).OutFile.isEmpty()) << User.Shown.join('\n').toStdString();
    // A page that has been reset still counts one marker, which is why setting marker 2 gave a
    // count of 2 before.
    EXPECT_EQ(std::tuple(state.Panels.SpareFile(), engine.Markers.Count(), state.Panels.SaveName()),
              std::tuple(QString(), 1, QString()));
    EXPECT_EQ(state.Panels.SaveFolder(), state.Folders.TempDir);
}

} // namespace
} // namespace kv::test
