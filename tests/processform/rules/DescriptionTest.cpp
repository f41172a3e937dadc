/*
 * Parses process descriptions from text in a short and a long form, and checks what the page does
 * when a description is faulty. The parser looks for the bracketed process number and then reads
 * modes, parameters and options line by line. A fault becomes a message, and the form can still be
 * shown but not rendered.
 */
#include "processform/description/DescriptionReader.h"
#include "tests/support/page/PageTest.h"

namespace kv::test {
namespace {

using testing::ElementsAre;

TEST(Description, ReadsTheShortForm)
{
    // Process 112 stands first to show that 12 is matched as a whole number. In the header -2
    // counts as two modes, followed by two parameters and one option. Titles and help texts keep
    // their commas.
    const QString text = "[112],1,0,0,other,,Not this one\r\n0,a,b,0\r\n\r\n"
                         " [12],-2,2,1,pitch,transp,Title, with a comma \r\n"
                         "2,Down,An octave down,1,-2,11\r\n0,Plain,No number,0\r\n"
                         "SPLIT,split, in Hz\r\nLong help\r\n1,1,13,-5,1000,7,1,2,5,0,22050,x,4000,sweep.brk\r\n"
                         "-dDEPTH,depth\r\nLong help 2\r\n0,4,0\r\n"
                         "-xFAST,be quick\r\nLong help 3\r\n";
    const LoadedDescription loaded = ParseProcessDescription(text, 12, DescriptionForm::Short);
    ASSERT_TRUE(loaded.Found()) << loaded.Problem.toStdString();
    const ProcessDescription& process = loaded.Description;

    EXPECT_EQ(process.Title, "Title, with a comma");
    EXPECT_EQ(process.ModeSetCount, 2);
    EXPECT_THAT(process.Mode(1).Items, ElementsAre(1, -2, 11));
    // The mode line starts with 2, which is added to the command. A 0 there adds nothing.
    EXPECT_EQ(process.CommandStem(1), "pitch transp 2");
    EXPECT_EQ(process.CommandStem(2), "pitch transp");
    const ParamEntry& split = process.Param(1);
    EXPECT_THAT((QStringList{split.Flag, split.ShortHelp, split.Low, split.High, split.Default, split.SliderHigh,
                             split.Example}),
                ElementsAre("", "split, in Hz", "5", "22050", "x", "4000", "sweep.brk"));
    EXPECT_THAT((QList{split.SliderType, split.SliderMin, split.SliderMax, split.SliderPos}),
                ElementsAre(13, -5, 1000, 7));
    const ParamEntry& depth = process.Param(2);
    EXPECT_EQ(depth.Flag + " " + depth.Name, "-d DEPTH");
    EXPECT_TRUE(!depth.Required && depth.FileOnly());
    // In the short form item 11 is the first option.
    EXPECT_EQ(process.Option(process.OptionOfItem(11)).Flag, "-x");
}

TEST(Description, TheLongFormHasItsItemsOnALineOfTheirOwn)
{
    const QString text = "[123],1,0,1,a,b,c\n1,Name,One, two\n11,31\n-xOPT,o\nhelp";
    const ProcessDescription process = ParseProcessDescription(text, 123, DescriptionKind(123)).Description;
    EXPECT_EQ(process.Mode(1).Description, "One, two");
    // In the long form 11 is still a parameter, and the options start at 31.
    EXPECT_EQ(process.OptionOfItem(11), 0);
    EXPECT_EQ(process.OptionOfItem(31), 1);
}

using DescriptionFaults = PageTest;

TEST_F(DescriptionFaults, GiveAMessageAndAPageThatCanOnlyBeCancelled)
{
    // The first text describes only process 8. The smallest integer is tried because it has no
    // positive counterpart, so taking off its sign would overflow. In the last case the 0 and 37
    // further items make 38.
    const std::pair<QByteArray, const char*> cases[] = {
        {"[8],1,0,0,a,b,c\n0,a,b,0", "Parameter data not found"},
        {"[7],one,0,0,a,b,c\n0,a,b,0", "'one' is not a whole number"},
        {"[7],1,0,0,a,b,c\n0,a,b,1,x", "'x' is not a whole number"},
        {"[7],1,1,0,a,b,c\n0,a,b,1\nNAME,n\n\nhelp\n1,0,1", "fewer lines"},
        {"[7],21,0,0,a,b,c", "21 modes"},
        {"[7],-2147483648,0,0,a,b,c", "modes"},
        {"[7],1,11,0,a,b,c\n0,a,b,1", "11 parameters"},
        {"[7],1,0,0,a,b,c\n0,a,b,0" + QByteArray(",1").repeated(37), "38 items"},
    };
    Setup.ProcessNo = 7;
    // Operate runs while the form is shown, so this proves that rendering is refused there and
    // cancelling is the way out.
    Form.Operate = [this] { EXPECT_FALSE(Form.Render()); };
    EXPECT_TRUE(Form.ShowProcessForm(Setup).Cancelled());
    // No description file has been written yet. The loop below then writes a faulty one for each
    // case.
    EXPECT_THAT(User.Shown.first(), Holds("CmdData.txt not found. Cannot run process"));
    for (const auto& [text, message] : cases) {
        User.Shown.clear();
        Scratch.Write("BAT/CmdData.txt", text);
        EXPECT_TRUE(Form.ShowProcessForm(Setup).Cancelled());
        EXPECT_THAT(User.Shown, testing::Contains(Holds(message)));
        // No caption may be left on a page that could not be filled.
        EXPECT_EQ(Page.Status.Caption(), "");
    }
}

} // namespace
} // namespace kv::test
