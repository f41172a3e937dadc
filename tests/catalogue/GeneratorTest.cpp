/*
 * Passes catalogue text through the reader and the writers in memory, then checks the result
 * either by parsing the pages with the page's own reader or by comparing the generated texts. Read
 * joins a test's definitions to the Loop process that all cases share and gathers faults in an
 * object of the caller. The last test feeds in one broken definition at a time and checks the
 * place that is reported.
 */
#include "catalogue/generator/CatalogueReader.h"
#include "catalogue/generator/Writers.h"
#include "processform/description/DescriptionReader.h"
#include "tests/support/basics/Basics.h"

#include <gmock/gmock.h>

namespace kv::catalogue {
namespace {

using test::Holds;
using testing::ElementsAre;

const QString kLoop = R"(process 120 Loop | LOOP: repeat a <segment>
  command extend loop
  help Repeats.
  mode 1 | Once, plain | start splice early | First, this.
  mode - | Listed | turns | Then that.
  param start number 0..length = length | start (s) | Where it begins.
  unused
  param -w splice number+brk 1..5000 = 15 slider 100 optional | splice (ms) | The join.
  param turns times example turns.txt | turns | When it turns.
  option -b early | keep the start | Plays the start.
)";

// 123 has the long page, whose options are numbered differently.
const QString kDrunk = R"(process 123 Drunk | DRUNK: stagger
  like 120
  command extend drunk
  param start int 0..9 = 3 | start | Another start.
process 121 Scramble | SCRAMBLE: jumble
  command extend scramble 2
  help Jumbles.
  use 120 splice
)";

// The test's own text is read as a.txt, ahead of Loop in b.txt. A clash between them is therefore
// reported at b.txt, with a.txt as the earlier place.
Catalogue Read(const QString& more, Faults& faults, const QString& layout = {})
{
    return ReadCatalogue({{{"a.txt", more}, {"b.txt", kLoop}}, {{"turns.txt", "0\n1\n"}}, "layout.txt", layout},
                         faults);
}

TEST(Generator, WritesPagesThatThePageReads)
{
    Faults faults;
    const Files files = WritePages(Read(kDrunk, faults, "siblings 120 121"));
    ASSERT_THAT(faults.Lines(), testing::IsEmpty());
    // Derives the file name from the process number, so the checks below need not know which file
    // holds a page.
    const auto page = [&](int number) {
        const DescriptionForm form = DescriptionKind(number);
        return ParseProcessDescription(files["BAT/" + DescriptionFileName(form)], number, form).Description;
    };

    const ProcessDescription loop = page(120);
    // The unused line keeps number 2, which makes splice the third parameter; it appears as -3,
    // and the option early as 11.
    EXPECT_THAT(loop.Mode(1).Items, ElementsAre(1, -3, 11));
    // The mode written as - is second on the page but adds no mode number to the command, where
    // mode 1 gives extend loop 1.
    EXPECT_EQ(loop.CommandStem(2).trimmed(), "extend loop");
    EXPECT_EQ(loop.Param(1).SliderType, 3);
    EXPECT_EQ(loop.Param(1).Default, "x");
    EXPECT_EQ(loop.Param(3).Flag, "-w");
    EXPECT_EQ(loop.Param(3).High, "5000");
    // The slider ends at 100, so its position as a share of SliderMax, times 100, must give back
    // the default 15.
    EXPECT_DOUBLE_EQ(100.0 * loop.Param(3).SliderPos / loop.Param(3).SliderMax, 15);
    EXPECT_EQ(loop.Param(4).Example, "turns.txt");

    const ProcessDescription drunk = page(123);
    // The modes come from Loop through like 120, but here the same option is numbered 31 instead
    // of 11.
    EXPECT_THAT(drunk.Mode(1).Items, ElementsAre(1, -3, 31));
    EXPECT_EQ(drunk.Mode(1).Description, "First, this.");
    // Drunk's own start takes the place of the inherited one, whose default was x.
    EXPECT_EQ(drunk.Param(1).Default, "3");

    EXPECT_EQ(page(121).CommandStem(1).trimmed(), "extend scramble 2");
    // Under Loop's parameters 1, 3 and 4 stand their counterparts in 121: splice is parameter 1
    // there, and the other two have none.
    EXPECT_EQ(files["BAT/TransferData.txt"], "120 121\n1 3 4\n0 1 0\n\n");
}

TEST(Generator, WritesTablesAndReferencePages)
{
    Faults faults;
    // The range starts at 119, which no definition has, and leaves out 123, so the links below
    // cover 120 and 121 alone.
    const Catalogue catalogue = Read(kDrunk, faults, "grid 2\nrow Extend | 123 120\ndocument x.htm | 119-121");
    Files files = WriteTables(catalogue);
    files.insert(WriteReference(catalogue));

    EXPECT_EQ(files["ProcessGrid2.txt"], "*Extend\n[123] Drunk;\n[120] Loop;\n");
    EXPECT_EQ(files["BAT/CDPURL.txt"], "[120] x.htm\n[121] x.htm\n");
    EXPECT_THAT(files["BAT/Hints.txt"], Holds("\n[121],extend,Jumble\nJumbles.\n"));
    EXPECT_THAT(files["BAT/Usage2.txt"], Holds("extend loop 1 START (-wSPLICE) (-b)"));
    EXPECT_THAT(files["docs/Kelvarinote/CDPREF/CDPRef.txt"], Holds("[120] loop.html"));
    EXPECT_THAT(files["docs/Kelvarinote/CDPREF/loop.html"],
                testing::AllOf(Holds("&lt;segment&gt;"), Holds("<pre>0\n1\n</pre>")));
}

TEST(Generator, ReportsFaultsWithTheirPlace)
{
    const QString head = "process 1 One | ONE\nhelp Words.\n";
    const std::pair<QString, QString> cases[] = {
        {"process 1 LOOP | ONE\nhelp Words.", "b.txt:1: error: the short name Loop is taken at a.txt:1"},
        {"process 1 a/b | ONE\nhelp Words.", "a.txt:1: error: 'a/b' cannot be a short name"},
        {"process 120 Again | AGAIN", "b.txt:1: error: 120 is already defined at a.txt:1"},
        {head + "help See [12].", "a.txt:3: error: '['"},
        {head + "param x number 0..1 = 2 | x | X.", "a.txt:3: error: the default lies outside"},
        {head + "param x file example none.txt | x | X.", "a.txt:3: error: there is no example"},
        {head + "mode 1 | M | x | Words.", "a.txt:1: error: mode 'M': 'x'"},
        {head + "use 120 end", "a.txt:3: error: 120 has no 'end'"},
        {head + "use 1", "a.txt:3: error: the definitions go round"},
        {head + "use 120\nuse 120\nuse 120", "a.txt:1: error: more parameters"},
    };
    for (const auto& [text, fault] : cases) {
        Faults faults;
        Read(text, faults);
        // Exactly one fault may appear, so a follow-up fault from the same mistake fails the case
        // too.
        EXPECT_THAT(faults.Lines(), ElementsAre(Holds(fault)));
    }
}

} // namespace
} // namespace kv::catalogue
