/*
 * Puts values, breakpoint files and output names on a page and checks which of them validation
 * accepts, which boxes it shows, and what it changes after a Yes. Check starts each run with an
 * empty list of boxes and its own answers; a question without an answer counts as refused.
 * OpenWith opens a process with wide ranges, so that what fails there is a rule of the process and
 * not a range. Some checks write to the page or to the data file, and the tests read those back
 * afterwards.
 */
#include "processform/validation/Validation.h"
#include "platform/files/TextFile.h"
#include "tests/support/page/PageTest.h"

namespace kv::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Validation : public PageTest {
protected:
    /// The boxes that the checks show.
    QStringList Check(bool expectedToPass, const QList<Answer>& answers = {})
    {
        User.Shown.clear();
        User.Answers = answers;
        EXPECT_EQ(ValidateParams(Page), expectedToPass) << User.Shown.join('\n').toStdString();
        return User.Shown;
    }

    /// Opens any process with parameters of a wide range, and sets them from a text such as "1=0.5 3=x".
    void OpenWith(int process, int mode, const QString& values)
    {
        // The range of plus or minus a million lets the rule tests use nearly any number. Eight
        // equal modes are supplied, so a test can pick a mode without describing it; the long form
        // also offers parameters 17 and 18.
        ProcessText text{process, SameParams(ParamLimit(DescriptionKind(process)), "0,1,1,0,1000,0,1,2,-1e6,0,1e6,1")};
        text.Modes.fill(DescriptionKind(process) == DescriptionForm::Long ? "1,2,3,4,5,6,7,8,9,10,11,12,13,17,18"
                                                                          : "1,2,3,4,5,6,7,8,9,10",
                        8);
        Setup.Mode = mode;
        Open(text);
        // Bypassing drops the question about ranges, but the rules of a process still apply. That
        // is why a text such as 2=x can reach them.
        Page.Switches.BypassChecks = true;
        // Parameters that the text does not mention keep what the page opened with.
        for (const QString& setting : values.split(' ', Qt::SkipEmptyParts)) {
            Page.SetValue(setting.section('=', 0, 0).toInt(), setting.section('=', 1));
            Page.SetParamOn(setting.section('=', 0, 0).toInt(), true);
        }
    }

    // Each call overwrites the same Data.brk, so a path kept from an earlier call shows the newest
    // content.
    QString UseDatafile(const QByteArray& content)
    {
        Page.SetDatafileMode(1, true);
        Page.SetDatafile(1, Scratch.Write("Data.brk", content));
        return Page.Param(1).Datafile;
    }
};

TEST_F(Validation, AValueOutOfRangeNeedsTheUsersConsent)
{
    // In mode 1 the second parameter is optional and switched off, and the third belongs to mode
    // 2. Both get 99, far out of range, to show that unused values are not judged.
    Open({1, {{"GAIN"}, {"-wWIDTH", kOptional}, {"SIZE"}}, {"1,-2", "3"}});
    for (const int unused : {2, 3})
        Page.SetValue(unused, "99");
    Page.SetParamOn(2, false);
    Page.SetValue(1, "10");
    EXPECT_THAT(Check(true), IsEmpty());
    for (const char* wrong : {"10.1", "-1", "", "nan", "1 2"}) {
        Page.SetValue(1, wrong);
        EXPECT_THAT(
            Check(false),
            ElementsAre(
                QString("Parameter 1 GAIN\nValue (%1) not a number or out of range. Proceed anyway?").arg(wrong)));
    }
    // The page still holds "1 2" from the loop, so this is the same question answered with Yes.
    Check(true, {Answer::Yes});
    Page.Switches.BypassChecks = true;
    EXPECT_THAT(Check(true), IsEmpty());
    // The value would end its own quoting in the command, so it is refused outright, without a
    // question and even with checks bypassed.
    Page.SetValue(1, "1\" & erase \"x");
    EXPECT_THAT(Check(false), ElementsAre(Holds("cannot hold a double quote")));
}

TEST_F(Validation, BreakpointsAreCheckedAndRescaledOnRequest)
{
    Open({1, {{"GAIN", kTimeVarying}}});
    // Comments, blank lines, tabs and Windows line ends are all accepted, and so is a last time
    // equal to the input's length of 2.5 s.
    UseDatafile("; rises\r\n0\t1 ; from here\r\n\r\n2.5  10\r\n");
    EXPECT_THAT(Check(true), IsEmpty());
    // The four faults are a value above 10, a negative time, a third column and a time that is no
    // number.
    for (const char* faulty : {"0 1\n2 11\n", "-1 1\n", "0 1 2\n", "soon 1\n"}) {
        UseDatafile(faulty);
        EXPECT_THAT(Check(false), ElementsAre(Holds("Value in datafile not a number or out of range")));
    }

    // A refused re-scale leads to a second question. With Yes, times are multiplied by 2.5 / 10,
    // so 5 becomes 1.25, while values and comment lines stay. The file itself is rewritten, which
    // makes the earlier preview out of date.
    const QString path = UseDatafile("0 1\n; halfway\n5 2\n10 3\n");
    EXPECT_THAT(Check(false), ElementsAre(Holds("exceeds length of Infile.\nRe-scale"), Holds("Proceed anyway?")));
    Page.Preview.Valid = true;
    Check(true, {Answer::Yes});
    EXPECT_THAT(LinesOf(path), ElementsAre("0\t1", "; halfway", "1.25\t2", "2.5\t3"));
    EXPECT_FALSE(Page.Preview.Valid);

    // Process 124 measures against the output length in parameter 2, so 10 shrinks to 8 and not to
    // 2.5.
    Open({124, SameParams(2, kTimeVarying)});
    Page.SetValue(2, "8");
    UseDatafile("0 1\n10 3\n");
    EXPECT_THAT(Check(true, {Answer::Yes}), ElementsAre(Holds("length of proposed Outfile")));
    EXPECT_EQ(LinesOf(path).last(), "8\t3");
}

TEST_F(Validation, ProcessRulesRefuseJustBeyondTheirLimits)
{
    // Each pair lies close to a limit, and limits differ on equality: 27 accepts 2 against 2,
    // while 1541 refuses it. For 120, a start of 2 s plus a 500 ms loop just fills the 2.5 s
    // input; a start of 2.1 s leaves 400 ms, the figure in the message.
    const struct {
        int Process, Mode;
        const char* Passes;
        const char* Fails;
        const char* Message;
    } cases[] = {
        {12, 1, "1=11025", "1=11026", "must not be above 11025 Hz"},
        {12, 5, "2=-1", "2=0", "use negative value"},
        {15, 1, "2=5", "2=5 3=4", "[P2]=5\nError: More than [P3]"},
        {24, 1, "1=0.79", "1=0.8", "High values of DECAY"},
        {27, 1, "1=2 2=2", "1=3 2=2", "More than [P2]"},
        {55, 1, "1=4", "1=3", "multiple of 2"},
        {119, 1, "1=0 2=2 3=3 4=0.1 5=2", "1=0 2=2 3=2.5 4=3 5=2", "Duration must be greater"},
        {119, 1, "1=0 2=2 3=3 4=0.1 5=2", "1=0 2=2 3=3 4=0.1 5=2.1", "Max. Zig length"},
        {120, 1, "1=2 4=500", "1=2.1 4=500",
         "Max. StartTime for this Looplength: 2\nMax. Looplength for this StartTime: 400"},
        {123, 2, "6=1 7=1", "6=2 7=1", "More than [P7]"},
        {157, 1, "1=1 2=1.5", "1=x", "Parameter 1 is not a valid number"},
        {198, 1, "4=-0.89", "4=-0.9", "Extreme values of FEEDBACK"},
        {206, 1, "1=0.015 3=2.4", "1=0.015 3=2.4 5=20", "Raise START"},
        {206, 1, "1=1 3=2.48", "1=1 3=2.49", "Lower END"},
        {206, 2, "2=1 4=2", "2=1 4=x", "Parameter 4 is not a valid number"},
        {207, 1, "1=0.04", "1=0.02", "Raise LENGTH"},
        {237, 1, "1=88200", "1=44000", "Invalid Sample Rate"},
        {463, 1, "2=4 3=3", "2=4 3=4", "FOLDS must be less"},
        {464, 1, "2=100 3=531 4=10", "2=100 3=531 4=11", "less than 9 channels"},
        {1193, 2, "9=3", "9=2", "3 or more output channels"},
        {1194, 1, "2=50 6=10", "2=50 6=11", "less than: 10\n"},
        {1541, 2, "2=1 4=2", "2=2 4=2", "More than [P4]"},
        {1971, 1, "1=1 2=1.02", "1=1 2=1.005", "0.01 secs before"},
        {2182, 3, "6=31", "6=30", "2 x SPLICE"},
        {2393, 1, "2=96000 3=4", "2=90000 3=4", "Invalid Sample Rate"},
        {2394, 1, "1=88200", "1=50000", "Invalid Sample Rate"},
        {2396, 1, "9=96000", "9=50000", "Invalid Sample Rate"},
        {2752, 1, "5=x", "5=3", "SUBDIV"},
    };
    Setup.Analysis.AnalysisPoints = 1024;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Process);
        OpenWith(c.Process, c.Mode, c.Passes);
        EXPECT_THAT(Check(true), IsEmpty());
        // Opening the page again clears the passing settings, so the failing text has to name all
        // the values that it relies on.
        OpenWith(c.Process, c.Mode, c.Fails);
        EXPECT_THAT(Check(false), ElementsAre(Holds(c.Message)));
    }
}

TEST_F(Validation, RulesThatLookBeyondTheValues)
{
    OpenWith(135, 1, "4=2 17=2");
    EXPECT_EQ(Check(false).size(), 2) << "a box for each pair";

    OpenWith(1242, 2, "7=0");
    EXPECT_THAT(Check(false), ElementsAre(Holds("more than 1 Infile")));
    // The page's own Setup is edited, so the next check sees the new input without the page being
    // opened again.
    Page.Setup.Infile2 = "~B_0.wav";
    Check(true);
    Page.Setup.UseLoopPoints = true;
    EXPECT_THAT(Check(false), ElementsAre(Holds("only 2 or 4 output channels")));

    // Here a Yes also corrects the value: a split of 20000 with a shift of -9 is lowered to 13000.
    // With -133 the fitting split would fall below the range, so it stops at the lowest allowed,
    // 5.
    OpenWith(12, 5, "1=20000 2=-9");
    Check(true, {Answer::Yes});
    EXPECT_EQ(Page.Param(1).Value, "13000");
    Open({12,
          {{"SPLIT", "1,1,1,0,1000,0,1,2,5,0,22050,1000"}, {"SEMITONES", "1,1,1,0,1000,0,1,2,-133,0,133,-5"}},
          {"1", "1", "1", "1,2", "1,2"}});
    Page.SelectMode(5);
    Page.SetValue(1, "20000");
    Page.SetValue(2, "-133");
    Check(true, {Answer::Yes});
    EXPECT_EQ(Page.Param(1).Value, "5") << "not below the lowest split";
    OpenWith(12, 3, "1=100");
    // The rule reads a data file too: 100 is the number that stood there before, so it is 12000
    // that fails.
    UseDatafile("0 100\n1 12000\n");
    Check(false);

    // The table above shows that 3 fails for this process; once a file stands in its place, the
    // number is not looked at.
    OpenWith(55, 1, "1=3");
    UseDatafile("0 2\n");
    EXPECT_THAT(Check(true), IsEmpty()) << "a number that a data file has replaced";
}

TEST_F(Validation, ANamedOutputIsAPlainNameThatReplacesNothingUnasked)
{
    Open({305, {{"A"}}});
    for (const char* wrong : {"", "../take", "a\\b"}) {
        Page.Output.SetName(wrong);
        EXPECT_EQ(Check(false).size(), 1);
    }
    // Neither file blocks the name: one has another extension, the other lies in another folder.
    Scratch.Write("Temp/Take.ana", "another type");
    Scratch.Write("Take.wav", "another folder");
    Page.Output.SetName("Take");
    EXPECT_FALSE(Page.Output.WouldOverwrite());
    const QString path = Scratch.Write("Temp/Take.wav", "precious");
    EXPECT_FALSE(Form.Render());
    EXPECT_THAT(User.Shown.last(), Holds("Outfile already exists"));
    EXPECT_EQ(ReadBytes(path), "precious");

    // After consent the old file is removed during the render, so nothing can be read at that path
    // until a program writes there.
    User.Answers = {Answer::Yes};
    EXPECT_TRUE(Form.Render());
    EXPECT_EQ(Form.Result().OutfilePath, path);
    EXPECT_FALSE(ReadBytes(path));
}

} // namespace
} // namespace kv::test
