/*
 * Compares the menu tables with the data files that are shipped beside them, and tests the parsers
 * of those files on small made-up inputs. ExpectComplete is the common check: menu items and grid
 * cells both pass their process numbers through it, against hints and captions loaded once per
 * fixture. Separate tests then fix the rules for accelerators, for grid rows and for the extent of
 * a quick help text. No engine or window is needed.
 */
#include "platform/files/TextFile.h"
#include "processform/description/DescriptionReader.h"
#include "runengine/command/DirectCommands.h"
#include "tests/support/basics/Basics.h"
#include "workspace/menus/rules/MenuCommands.h"
#include "workspace/menus/rules/MenuHints.h"
#include "workspace/menus/rules/ProcessVariants.h"
#include "workspace/menus/tables/MenuEntries.h"
#include "workspace/menus/tables/ProcessFamilies.h"
#include "workspace/menus/tables/ProcessGridFile.h"
#include "workspace/processes/ProcessNumbers.h"
#include "workspace/processes/ProcessSet.h"
#include "workspace/processes/ProcessTables.h"
#include "workspace/processes/ShortNames.h"

#include <QSet>

namespace kv::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MenuTables : public testing::Test {
protected:
    // Checks the texts first, then what the process leads to. Operations of their own need no more
    // than texts, direct processes must yield a command, and those with a parameter form need a
    // description that has the requested mode.
    void ExpectComplete(int process, int mode) const
    {
        SCOPED_TRACE(process);
        EXPECT_NE(FindHintLine(Hints, process).Description, "");
        EXPECT_NE(ProcessShortName(BatDir, process), "");
        EXPECT_NE(Captions.CaptionOf(process, mode), "");
        if (IsOperationOfItsOwn(process))
            return;

        const EditorKind editor = EditorKindOfProcess(process);
        if (editor == EditorKind::Direct) {
            // This process needs a program text supplied from outside before it can give a
            // command; the others get an empty one.
            const QString composed = process == process::ListSoundFiles ? "folder" : "";
            EXPECT_TRUE(DirectCommandOf(process, {.Program = composed}));
        } else if (IsParameterForm(editor)) {
            const LoadedDescription page = LoadProcessDescription(BatDir, process);
            EXPECT_TRUE(page.Found()) << page.Problem.toStdString();
            // These processes are excused from the mode check, though they still need a
            // description that loads.
            const bool runsWithDefaults = ProcessSet{"48-49, 1511-1512"}.Contains(process);
            EXPECT_TRUE(runsWithDefaults || mode <= page.Description.Modes.size()) << "no mode " << mode;
        }
    }

    const QString DataDir = BuildInstallation().ShippedDataDir();
    const QString BatDir = DataDir + "BAT/";
    const QStringList Hints = LinesOf(BatDir + "Hints.txt");
    const MenuCaptions Captions{LinesOf(BatDir + "MenuCaptions.txt")};
};

TEST_F(MenuTables, EveryItemLeadsToAHintAShortNameAndAPageOrCommand)
{
    for (const auto& [path, item] : AllMenuEntries()) {
        SCOPED_TRACE(path.toStdString());
        if (item->RunsProcess()) {
            // One item can lead to several processes, depending on the variant chosen, so each of
            // them is checked with the item's mode.
            for (const int process : ProcessesBehindItem(item->Process))
                ExpectComplete(process, item->Mode);
        }
    }
}

TEST_F(MenuTables, SoDoesEveryCellOfTheProcessGrids)
{
    for (int group = 1; group <= kProcessGridGroups; ++group) {
        const QStringList lines = LinesOf(DataDir + ProcessGridFileName(group));
        // The parser returns a first row for what precedes any heading, and that row has no
        // heading line of its own; starting at -1 makes up for it. Two headings with 2 and 3 cells
        // give -1 + 1 + 3 + 4 = 7 lines.
        qsizetype linesRead = -1;
        for (const ProcessGridRow& row : ParseProcessGrid(lines)) {
            linesRead += 1 + row.Cells.size();
            for (const ProcessGridCell& cell : row.Cells)
                ExpectComplete(cell.Process, 1);
        }
        // An unreadable file would give 0 on both sides of the next check, so this one has to
        // catch it.
        EXPECT_GT(linesRead, 0);
        EXPECT_EQ(linesRead, lines.size());
    }
}

TEST_F(MenuTables, EveryFamilyHasAnOpenerAndEveryOpenerAFamily)
{
    QSet<QString> opened;
    QSet<QString> families;
    for (const MenuEntry& entry : AllMenuEntries()) {
        if (entry.Item->Kind == MenuItem::Type::Opener)
            opened << entry.Item->Family;
    }
    for (const ProcessFamily& family : ProcessFamilies())
        families << family.Name;
    // Sets drop repeats, so a family may have several openers; the comparison fails if either side
    // has a name the other lacks.
    EXPECT_THAT(opened.values(), testing::UnorderedElementsAreArray(families.values()));
}

TEST(MenuCaptionsTest, ItemsGetTheCaptionOfTheirModeAndAFreeAccelerator)
{
    const MenuCaptions captions({"[1] CUT: one", "[2] CUT END", "[2/2] CUT: two", "[3] CAT"});
    const MenuItems items = {menu::Title("--CUT--", {}),      1, menu::Item(2, 2), menu::Item(2, 3), menu::kLine,
                             menu::Item(3).Captioned("C&UT"), 4};
    // Mode 3 of process 2 has no caption and falls back to that of the process. The accelerators C
    // and E are simply the first free letters, while "CUT: two" gets T because C is taken and U is
    // reserved by the caption further down. A process with no caption shows its number.
    EXPECT_THAT(captions.CaptionsOf(items),
                ElementsAre("--CUT--", "&CUT: one", "CU&T: two", "CUT &END", "", "C&UT", "[&4]"));
}

TEST(ProcessGridFileTest, CellsKeepTheirNumbersAndReadingStopsAtAFullRow)
{
    QStringList lines = {"* Cuts ", "[208] Zero Cut;", "[206] Cut;", "[x] Odd;", "*Full"};
    // A row holds 20 cells, so the 21st ends the reading and the heading after it produces no row.
    lines << QStringList(21, "[1] Gain;") << "*Unread";
    const QList<ProcessGridRow> rows = ParseProcessGrid(lines);

    ASSERT_EQ(rows.size(), 3);
    EXPECT_THAT(rows[0].Cells, IsEmpty());
    EXPECT_EQ(rows[1].Heading, "Cuts");
    // The cell with an unreadable number stays in the row as process 0, so the cells behind it
    // would keep their places.
    EXPECT_THAT(rows[1].Cells, ElementsAre(testing::FieldsAre(208, "Zero Cut"), testing::FieldsAre(206, "Cut"),
                                           testing::FieldsAre(0, "Odd")));
    EXPECT_EQ(rows[2].Cells.size(), 20);
}

TEST(HintLineTest, QuickHelpRunsUpToTheNextProcess)
{
    const QStringList lines = {"Heading", " [12],pitch,Up, or down ", "Takes IN 2[,3...]", "More", "[13],pitch,Tune"};
    // Only the first two commas separate fields, so the description keeps its own. The bracket
    // inside "Takes IN 2[,3...]" does not end the help, because a new process must start its line.
    EXPECT_THAT(FindHintLine(lines, 12),
                testing::FieldsAre("pitch", "Up, or down", ElementsAre("Takes IN 2[,3...]", "More")));
    // Process 1 must not match the lines of 12 or 13, which begin with the same digit.
    EXPECT_THAT(FindHintLine(lines, 1), testing::FieldsAre("", "", IsEmpty()));
}

} // namespace
} // namespace kv::test
