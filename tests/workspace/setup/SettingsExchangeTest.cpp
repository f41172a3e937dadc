/*
 * Hands a filled settings page to a running engine, checks what it changed, and brings up a second
 * engine to see that the values come back from the settings file. The tests share the fixture's
 * engine, state, scratch folders and scripted user, and build further engines where a fresh start
 * is needed. Two more cases cover a start whose program folder cannot be made and a grid that
 * shrinks while it holds a cell.
 */
#include "workspace/setup/SettingsExchange.h"

#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"
#include "tests/support/cells/Cells.h"
#include "workspace/settings/SettingsFile.h"

namespace kv::test {
namespace {

using SettingsExchangeTest = EngineTest;

TEST_F(SettingsExchangeTest, EverySettingOfThePageHasItsEffectAndSurvivesARestart)
{
    PageSettings page = Engine.Exchange.PageOfProgram();
    page.Title = "Studio settings";
    page.Folder(PageFolder::Temp) = Scratch.Folder("temp");
    page.Folder(PageFolder::Project) = Scratch.Folder("project");
    page.Folder(PageFolder::User) = Scratch.Folder("user");
    page.Folder(PageFolder::Help) = Scratch.Folder("help");
    page.Folder(PageFolder::Patches) = Scratch.Folder("patches");
    page.Memsize = "8000";
    page.Bitsize = "32";
    page.NoRows = "12";
    page.VisibleRows = "9";
    page.NoCols = "20";
    page.WaveDevice = "2 Headphones";
    page.Viewer = Scratch.Write("viewer");
    page.Presets = Scratch.Write("presets.dat");
    page.Pool = Scratch.Write("pool.lst");
    page.Skin = "Daylight";
    page.WebDocsBase = "https://example.org/cdp/";
    // A personal settings file would be asked for at the next start.
    for (size_t i = 0; i < page.Ticks.size(); ++i)
        page.Ticks[i] = StoredOptions()[i].Tick != &Options::AskPersonalSettings && !page.Ticks[i];
    ASSERT_TRUE(ValidateSettings(page, Home, User));

    Engine.Exchange.TakeSettingsPage(page);
    const Settings& settings = State.Settings;
    // The folder the user chose is kept as configured, while the working folder becomes
    // kelvarinote-scratch/1/ beneath it.
    EXPECT_EQ(std::tuple(State.Folders.ConfiguredTempDir, State.Folders.TempDir),
              std::tuple(Scratch.Path("temp/"), Scratch.Path("temp/kelvarinote-scratch/1/")));
    EXPECT_EQ(std::tuple(State.Folders.ProjDir, State.Panels.SaveFolder()),
              std::tuple(Scratch.Path("project/"), Scratch.Path("project/")));
    EXPECT_EQ(std::tuple(Engine.Grid.RowCount(), Engine.Grid.ColCount(), settings.VisibleRows), std::tuple(12, 20, 9));
    EXPECT_EQ(std::tuple(settings.Memsize, settings.Bitsize, settings.WaveDevice, settings.GlobalPresetsFile),
              std::tuple(8000, 32, "2 Headphones", page.Presets));
    EXPECT_EQ(settings.WebDocsBase, "https://example.org/cdp/");
    EXPECT_EQ(std::tuple(State.Options.Autoplay(), State.Options.Warnings()), std::tuple(false, true));

    // The list is written into the same Home that the second engine starts from, which is how the
    // values reach it.
    ASSERT_TRUE(WriteLines(Home + kSettingsFileName, BuildSettingsList(page)));
    kv::Engine restarted{User, BuildInstallation(), &Speakers};
    // The playback device is kept only while it is there.
    restarted.Devices.DeviceNames = [] { return QStringList{"Headphones"}; };
    ASSERT_TRUE(restarted.StartUp(Home)) << User.Shown.join('\n').toStdString();
    EXPECT_EQ(BuildSettingsList(restarted.Exchange.PageOfProgram()), BuildSettingsList(page));
    EXPECT_EQ(restarted.Grid.RowCount(), 12);
}

TEST_F(SettingsExchangeTest, AProgramFolderThatCannotBeMadeIsAnnouncedAndStopsTheStart)
{
    kv::Engine other{User, BuildInstallation(), &Speakers};
    other.State.Speech.SpeechOn = true;
    QStringList spoken;
    QObject::connect(&other.State.Speech, &SpeechChannel::Announced,
                     [&spoken](const QString& text) { spoken << text; });
    // Cleared so that the count below leaves out messages from before StartUp.
    User.Shown.clear();
    // A regular file stands where a parent folder would have to be, so creating the home beneath
    // it fails whatever the user's rights are.
    EXPECT_FALSE(other.StartUp(Scratch.Write("a file") + "/home"));
    EXPECT_EQ(spoken, QStringList{"WARNING: Kelvarinote Folder not found. Please exit program and try again."});
    EXPECT_EQ(User.Shown.size(), 2);
}

TEST_F(SettingsExchangeTest, ShrinkingAnOccupiedGridClearsItOnlyWhenTheUserAgrees)
{
    AddProcessCell(Engine);
    PageSettings page = Engine.Exchange.PageOfProgram();
    const int rows = Engine.Grid.RowCount();
    page.NoRows = QString::number(rows - 2);
    page.VisibleRows = "16";

    User.Answers = {Answer::Cancel};
    Engine.Exchange.TakeSettingsPage(page);
    // After Cancel the occupied row and the row count stay, and the 16 visible rows asked for end
    // as the present row count.
    EXPECT_EQ(Engine.Grid.RowCount(), rows);
    EXPECT_TRUE(Engine.Grid.RowOccupied(1));
    EXPECT_EQ(State.Settings.VisibleRows, rows);

    // The same page is handed over again: its NoRows still holds the smaller count, and after Ok
    // the cell is gone and the page's own VisibleRows is set to the new row count.
    User.Answers = {Answer::Ok};
    Engine.Exchange.TakeSettingsPage(page);
    EXPECT_EQ(Engine.Grid.RowCount(), rows - 2);
    EXPECT_FALSE(Engine.Grid.RowOccupied(1));
    EXPECT_EQ(page.VisibleRows, QString::number(rows - 2));
}

} // namespace
} // namespace kv::test
