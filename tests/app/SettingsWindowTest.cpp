/*
 * Drives the settings window through its widgets and follows a setting through the file
 * Kelvarinote.cfg, the running engine and the engine after a restart. The first test saves a page
 * and expects the file to change while the engine keeps its old values. The second edits the file
 * directly and restarts to see which playback device is adopted. Both build on what their earlier
 * steps left in the file, so the order of the statements matters.
 */
#include "tests/support/application/ApplicationTest.h"

#include "platform/files/TextFile.h"

#include <QCheckBox>
#include <QRegularExpression>
#include <QSpinBox>

#include <functional>

namespace kv::test {
namespace {

using SettingsWindow = ApplicationTest;

TEST_F(SettingsWindow, ASavedPageChangesNothingUntilTheRestartWhenCancelled)
{
    const int columns = App->Engine.Grid.ColCount();
    const std::pair<const char*, std::function<void()>> leavings[] = {
        {"Cancel", [this] { Click(App->Envirfm, "CancelBtn"); }},
        {"Esc", [this] { QTest::keyClick(&App->Envirfm, Qt::Key_Escape); }},
        {"close box", [this] { App->Envirfm.close(); }},
    };
    for (const auto& [way, leave] : leavings) {
        // Handed over before Setup1 is clicked, because the checks right after that click count on
        // these steps having run.
        WhenShown(App->Envirfm, [this, &leave] {
            Find<QSpinBox>(App->Envirfm, "ColsEd").setValue(40);
            Find<QCheckBox>(App->Envirfm, "OptChk10").setChecked(true);
            // Whatever name is typed, the default file keeps its own.
            User.Answers = {Answer::Yes, Answer::Yes};
            User.Paths = {Home + "typed.cfg"};
            Click(App->Envirfm, "SaveBtn");
            leave();
        });
        Click(App->Launchfm, "Setup1");
        EXPECT_THAT(LinesOf(Home + "Kelvarinote.cfg"), testing::IsSupersetOf({"NoCols\t= 40", "Warn\t= Y"})) << way;
        EXPECT_EQ(App->Engine.Grid.ColCount(), columns) << way;
        EXPECT_FALSE(App->Engine.State.Options.Warnings()) << way;
    }

    // The file already says 40 columns and warnings on; the engine takes them up here.
    Restart();
    EXPECT_EQ(App->Engine.Grid.ColCount(), 40);
    EXPECT_TRUE(App->Engine.State.Options.Warnings());
    WhenShown(App->Envirfm, [this] {
        Find<QCheckBox>(App->Envirfm, "OptChk10").setChecked(false);
        Click(App->Envirfm, "OKBtn");
    });
    Click(App->Launchfm, "Setup1");
    // Unlike the saved page above, a change confirmed with OKBtn reaches the running engine
    // without a restart.
    EXPECT_FALSE(App->Engine.State.Options.Warnings());
}

TEST_F(SettingsWindow, APlaybackDeviceThatNoListKnowsGivesWayToTheDefault)
{
    const QString settings = Home + "Kelvarinote.cfg";
    const auto startWith = [&](const QString& device) {
        QStringList lines = LinesOf(settings);
        // Replaces an existing Wavdev line and adds none, so the file must already hold one.
        lines.replaceInStrings(QRegularExpression("^Wavdev\t= .*"), "Wavdev\t= " + device);
        EXPECT_TRUE(WriteLines(settings, lines));
        Restart();
        return App->Engine.State.Settings.WaveDevice;
    };
    EXPECT_EQ(startWith("Unplugged"), kDefaultWaveDevice);
    EXPECT_EQ(startWith("1 Test speakers"), "1 Test speakers");
    ASSERT_TRUE(WriteLines(App->Engine.Devices.ListPath(), {"0 Primary Driver", "3 Studio monitors"}));
    EXPECT_EQ(startWith("3 Studio monitors"), "3 Studio monitors");
}

} // namespace
} // namespace kv::test
