/*
 * Drives the application's parameter page as a user would: each test opens a two-second sound,
 * hands a script of clicks and typing to `WhenShown`, and only then starts the process that brings
 * the page up. The script runs while the page is open and must end by rendering or cancelling.
 * What happened is read afterwards from the grid cell at {1, 1}, the history, the markers or the
 * messages collected in `User.Shown`.
 */
#include "platform/audio/SoundFile.h"
#include "platform/files/TextFile.h"
#include "tests/support/application/ApplicationTest.h"
#include "tests/support/sound/Sounds.h"
#include "workspace/processes/ProcessNumbers.h"

#include <QApplication>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>

namespace kv::test {
namespace {

using ParameterPage = ApplicationTest;

TEST_F(ParameterPage, ASpeedChangeEndsInTheNextCell)
{
    App->Engine.Opener.RouteOpenedFile(
        WriteSound(Scratch.Path("two seconds.wav"), {88200, 44100, 1, Encoding::Bits16}, Counting));
    TGenFm3& page = App->GenFm3;
    // Selecting the old text first makes the typed keys replace it instead of adding to it.
    const auto type = [&](const QString& name, const QString& text) {
        auto& edit = Find<QLineEdit>(page, name);
        ASSERT_TRUE(edit.isVisible());
        edit.selectAll();
        QTest::keyClicks(&edit, text);
    };
    WhenShown(page, [&] {
        Click(page, "RadioButton1");
        type("ScrEd1", "0,5");
        Click(page, "RadioButton2");
        type("ScrEd2", "500");
        Click(page, "OKBtn");
        // The refused 500 must leave the page open, because the steps below correct the value on
        // that same page.
        ASSERT_TRUE(page.isVisible());
        type("ScrEd2", "12");
        Click(page, "OKBtn");
    });
    Click(App->Launchfm, "Speed2");

    // `ElementsAre` allows this one message and no other, so the corrected value must pass
    // silently.
    EXPECT_THAT(User.Shown, testing::ElementsAre(Holds("Value (500) not a number or out of range")));
    const auto sound = SoundFile::Open(App->Engine.Grid.Cell({1, 1}).OutFile);
    ASSERT_TRUE(sound) << LinesOf(App->Engine.State.Folders.RunFilesDir() + "CDPRPT.txt").join('\n').toStdString();
    // 88200 frames at 44100 per second last 2 s; 12 semitones up is an octave, which doubles the
    // speed and leaves 1 s.
    EXPECT_NEAR(sound->Format().Seconds(), 1, 0.001);
    const QString history = App->Engine.History.Lines().join('\n');
    EXPECT_THAT(history, Holds("modify speed 2"));
    EXPECT_THAT(history, Holds("SEMITONES:\t12"));
}

TEST_F(ParameterPage, WithoutItsProgramThePageShowsButCannotRender)
{
    App->Engine.Opener.RouteOpenedFile(
        WriteSound(Scratch.Path("two seconds.wav"), {88200, 44100, 1, Encoding::Bits16}, Counting));
    App->Engine.State.Folders.CDPDir = Scratch.Folder("no programs");
    TGenFm3& page = App->GenFm3;
    // Starts as true so that the test fails if the page never appears and the script never runs.
    bool renderable = true;
    WhenShown(page, [&] {
        renderable = Find<QPushButton>(page, "OKBtn").isEnabled() || Find<QAction>(page, "Render1").isEnabled();
        Click(page, "CancelBtn");
    });
    Click(App->Launchfm, "Speed2");
    EXPECT_FALSE(renderable);
    EXPECT_THAT(User.Shown, testing::Contains(Holds("The required program (modify)")));
    EXPECT_FALSE(App->Engine.Grid.CellOccupied({1, 1}));
}

TEST_F(ParameterPage, TakesTheMarkersWholeAndReturnsThemOnlyWhenAsked)
{
    Engine& engine = App->Engine;
    engine.Opener.RouteOpenedFile(
        WriteSound(Scratch.Path("two seconds.wav"), {88200, 44100, 1, Encoding::Bits16}, Counting));
    engine.Markers.SetMarker(1, "0.25");
    engine.Markers.SetMarker(2, "1.5");
    TGenFm3& page = App->GenFm3;
    const auto render = [&](const QString& to, bool keepReturn) {
        QStringList arrived;
        WhenShown(page, [&] {
            // Read before `ToEd` is overwritten below, so these are the values the page opened
            // with.
            arrived = {Find<QLineEdit>(page, "FromEd").text(), Find<QLineEdit>(page, "ToEd").text()};
            if (!keepReturn)
                Click(page, "ReturnMarkers1");
            Find<QLineEdit>(page, "ToEd").setText(to);
            Click(page, "OKBtn");
        });
        EXPECT_TRUE(engine.Dispatch.RunProcess(process::Loudness, 1)) << User.Shown.join('\n').toStdString();
        return arrived;
    };

    // The first run receives 1.5 and hands 1.75 back to marker 2. The second therefore opens with
    // 1.75, and its 0.9 stays out of the markers because `ReturnMarkers1` was clicked.
    EXPECT_EQ(render("1.75", true), (QStringList{"0.25", "1.5"}));
    EXPECT_EQ(engine.Markers.All().mid(0, 3), (QStringList{"0.25", "1.75", ""}));
    EXPECT_EQ(render("0.9", false), (QStringList{"0.25", "1.75"}));
    EXPECT_EQ(engine.Markers.Marker(2), "1.75");
}

TEST_F(ParameterPage, AParameterFileDroppedOnThePageSetsItsValues)
{
    Engine& engine = App->Engine;
    engine.Opener.RouteOpenedFile(
        WriteSound(Scratch.Path("two seconds.wav"), {88200, 44100, 1, Encoding::Bits16}, Counting));
    TGenFm3& page = App->GenFm3;
    const auto gain = [&]() -> QLineEdit& { return Find<QLineEdit>(page, "ScrEd1"); };
    const auto type = [&](const QString& text) {
        gain().selectAll();
        QTest::keyClicks(&gain(), text);
        QTest::keyClick(&gain(), Qt::Key_Tab);
    };
    WhenShown(page, [&] {
        type("0.3");
        Click(page, "OKBtn");
    });
    ASSERT_TRUE(engine.Dispatch.RunProcess(process::Loudness, 1)) << User.Shown.join('\n').toStdString();
    const QString settings = Scratch.Path("quiet.prm");
    ASSERT_TRUE(QFile::copy(engine.ParamFiles.PathOfCell({1, 1}), settings));

    QString dropped;
    WhenShown(page, [&] {
        // Differs from the 0.3 stored in the file, so finding 0.3 after the drop shows that the
        // file was applied.
        type("0.9");
        // Both events only point to this object, so it has to outlive their delivery.
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(settings)});
        QDragEnterEvent enter({}, Qt::CopyAction, &data, Qt::LeftButton, {});
        QDropEvent drop({}, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(&page, &enter);
        QApplication::sendEvent(&page, &drop);
        // Lets anything the drop has queued finish before the field is read.
        QApplication::processEvents();
        dropped = gain().text();
        Click(page, "CancelBtn");
    });
    engine.Navigator.SelectGridCell({1, 0});
    // The result is not checked, since the script cancels the page; only the text captured in
    // `dropped` matters.
    engine.Dispatch.RunProcess(process::Loudness, 1);
    EXPECT_EQ(dropped, "0.3");
}

} // namespace
} // namespace kv::test
