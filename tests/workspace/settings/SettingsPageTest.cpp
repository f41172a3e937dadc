/*
 * Covers the settings page without its window: a PageSettings value is turned into lines and back,
 * its grid size is limited, and its folders are validated with scripted answers. The other half
 * tests the audio device list, from the raw text of a lister to finding the entry that a stored
 * setting means.
 */
#include "workspace/settings/SettingsPage.h"
#include "workspace/settings/AudioDeviceList.h"
#include "workspace/settings/SettingsFile.h"

#include "platform/files/Paths.h"
#include "tests/support/basics/Basics.h"

namespace kv::test {
namespace {

TEST(SettingsPage, WritesEveryValueInThePageOrderAndReadsItBack)
{
    PageSettings page;
    page.Title = "Mine";
    // The third box is left empty, and its Projdir line must then be missing from the list
    // altogether.
    page.FolderBoxes = {"/t", "/c", "", "/u", "/p", "/h"};
    page.Memsize = "8000";
    page.NoRows = "12";
    page.VisibleRows = "9";
    page.NoCols = "40";
    page.WaveDevice = "2 Speakers";
    page.Skin = "Daylight";
    page.WebDocsBase = "https://example.org/docs/";
    page.Ticks.fill(false);
    // Ticks and switches are ordered differently: tick 11 comes out as switch 7.
    page.Ticks[11] = true; // web help

    const QStringList lines = BuildSettingsList(page);
    EXPECT_THAT(lines, testing::Not(testing::Contains(Holds("Projdir"))));
    const QStringList switches = lines.mid(lines.indexOf("OPTIONS") + 1);
    ASSERT_EQ(switches.size(), 15);
    EXPECT_EQ(switches[7], "WebHelp\t= Y");
    EXPECT_EQ(switches[14], "ScaleTV\t= N");

    PageSettings read;
    // Starts with all ticks set, the opposite of most of the page, so a switch that is not read
    // back shows up.
    read.Ticks.fill(true);
    ReadSettingsList(lines, read, {});
    EXPECT_EQ(read.FolderBoxes, page.FolderBoxes);
    EXPECT_EQ(BuildSettingsList(read), lines);
}

TEST(SettingsPage, LimitsTheGridAsTheUserTypesIt)
{
    struct Case {
        QString Rows;
        QString Columns;
        int WantedRows;
        int WantedColumns;
    };
    // Rows go no lower than 2, and columns stay between 12 and 99. Rows that are no number bring
    // back 10 by 12 for both, so even the valid 40 is dropped.
    const Case cases[] = {{"1", "40", 2, 40}, {"8", "120", 8, 99}, {"8", "5", 8, 12}, {"x", "40", 10, 12}};
    for (const Case& c : cases) {
        PageSettings page;
        page.NoRows = c.Rows;
        page.NoCols = c.Columns;
        const GridSize size = GridSizeOfPage(page);
        EXPECT_EQ(std::pair(size.Rows, size.Columns), std::pair(c.WantedRows, c.WantedColumns)) << c.Rows.toStdString();
    }
}

TEST(SettingsPage, AsksForMissingFoldersAndTidiesTheRest)
{
    ScratchFolder scratch;
    PageSettings page;
    // The first folder has a trailing blank to be trimmed, the second doesn't exist and is created
    // after the Yes, and the help folder inside html is moved up to docs.
    page.FolderBoxes = {scratch.Folder("t") + " ",      scratch.Path("made"), "", scratch.Folder("u"), "",
                        scratch.Folder("cdp/docs/html")};
    page.Bitsize = "24";
    page.Memsize = " ";
    page.Viewer = "/nowhere/viewer";
    ScriptedDialogs user;
    user.Answers = {Answer::Yes};
    ASSERT_TRUE(ValidateSettings(page, {}, user));
    EXPECT_TRUE(FolderExists(scratch.Path("made")));
    EXPECT_EQ(page.Folder(PageFolder::Temp), scratch.Path("t"));
    EXPECT_EQ(page.Folder(PageFolder::Help), scratch.Path("cdp/docs"));
    // Unusable values are replaced, not refused: 24 bits become 16, a blank memory size 1000, and
    // a viewer that doesn't exist is cleared.
    EXPECT_EQ(std::tuple(page.Bitsize, page.Memsize, page.Viewer), std::tuple("16", "1000", ""));

    page.Folder(PageFolder::User) = scratch.Path("gone");
    ScriptedDialogs refusing;
    EXPECT_FALSE(ValidateSettings(page, {}, refusing));
    EXPECT_THAT(refusing.Shown, testing::Contains("ERROR: Selected User-Data folder does not exist"));
}

TEST(AudioDevices, CleansTheListerOutput)
{
    const QStringList printed = {"Listing devices", "*0\t-\tout\tPrimary Driver", "", "x (ASIO) 1 - out Line 1",
                                 "2 short two",     "3 - out Not reached"};
    EXPECT_EQ(CleanDeviceList(printed),
              (QStringList{"0 Primary Driver", "", "1 Line 1", "2 short two", "3 - out Not reached"}));
    EXPECT_THAT(CleanDeviceList({"no star"}), testing::IsEmpty());
}

TEST(AudioDevices, FindsAStoredDeviceByItsWholeNumberOrName)
{
    // "12 Monitor 1" stands first because it both begins with and ends in a 1, yet a search for
    // "1" must pass over it.
    const QStringList entries = {"12 Monitor 1", "1 Speakers", "2 Headphones"};
    EXPECT_EQ(FindDeviceEntry(entries, "1 Speakers"), 1);
    EXPECT_EQ(FindDeviceEntry(entries, "1"), 1);
    EXPECT_EQ(FindDeviceEntry(entries, "Headphones"), 2);
    EXPECT_EQ(FindDeviceEntry(entries, kDefaultWaveDevice), -1);
    EXPECT_EQ(FindDeviceEntry(entries, "7 Gone"), -1);

    EXPECT_EQ(std::pair(DeviceNumbersOf({"3 Only"}).First, DeviceNumbersOf({"3 Only"}).Last), std::pair(0, 3));
    const QStringList made = DeviceListOfNames({"A", "B"});
    EXPECT_EQ(made, (QStringList{"1 A", "2 B"}));
    EXPECT_EQ(DeviceNumbersOf(made).First, 2);

    EXPECT_EQ(DeviceEntries({" 1 A ", "", "  ", "2 B"}), (QStringList{"1 A", "2 B"}));
    EXPECT_EQ(StoredDevice(""), kDefaultWaveDevice);
    EXPECT_EQ(StoredDevice(kDefaultWaveDevice), kDefaultWaveDevice);
    EXPECT_EQ(StoredDevice("2 Headphones"), "2 Headphones");
}

} // namespace
} // namespace kv::test
