/*
 * Drives the parameter page through its real window, by keys and clicks, and checks what the page
 * shows and which command it hands back. Work describes a process, hooks the test's steps to the
 * moment the window appears and then shows the form, so the steps run inside ShowProcessForm and
 * the result is there once Work returns. The form, the page, the setup and the recorded messages
 * come from the PageTest base.
 */
#include "processform/window/TGenFm3.h"
#include "tests/support/basics/Windows.h"
#include "tests/support/page/PageTest.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>

namespace kv::test {
namespace {

using testing::ElementsAre;

class PageWindow : public PageTest {
protected:
    FormResult Work(const ProcessText& process, const std::function<void()>& work)
    {
        Describe(process);
        WhenShown(Window, [&] {
            // Press and Type send keys to the focused widget, so the window has to be active
            // before the steps run.
            Window.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
            work();
        });
        return Form.ShowProcessForm(Setup);
    }

    // The focused widget is looked up once per call, so the whole list of chords goes to the
    // widget that had the focus at the start. A QKeySequence holds four chords at most.
    static void Press(const QString& keys) { QTest::keySequence(QApplication::focusWidget(), QKeySequence(keys)); }
    static void Type(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }
    static QString Focus() { return QApplication::focusWidget()->objectName(); }
    QString Value(int param) const { return Find<QLineEdit>(Window, "ScrEd" + QString::number(param)).text(); }

    Options Ticks;
    TGenFm3 Window{Form, Ticks};
    const ProcessText kTwoModes{
        1, {{"GAIN", kTimeVarying}, {"-wWIDTH", kOptional}, {"SIZE"}}, {"1", "3,1,-2,11"}, {"-xFAST"}};
};

TEST_F(PageWindow, CanBeWorkedByKeyboardAlone)
{
    const FormResult result = Work(kTwoModes, [&] {
        EXPECT_EQ(Focus(), "Scr1");
        Press("PgUp, PgUp, Down");
        EXPECT_EQ(Value(1), "2.9");
        Press("Ins");
        EXPECT_EQ(Value(1), "5");

        Press("Ctrl+F2");
        EXPECT_EQ(Focus(), "Scr3");
        EXPECT_TRUE(Find<QRadioButton>(Window, "RadioButton2").isChecked());
        Press("Ctrl+2, Ctrl+Shift+E");
        // A decimal comma is taken as a point: "2,5" reads back as 2.5 and puts the slider at 250,
        // so it counts in hundredths here.
        Type("2,5");
        EXPECT_EQ(Focus(), "ScrEd2");
        EXPECT_EQ(Value(2), "2.5");
        EXPECT_EQ(Find<QSlider>(Window, "Scr2").value(), 250);
        EXPECT_TRUE(Find<QCheckBox>(Window, "YNChk2").isChecked());

        QStringList order;
        for (int step = 0; step < 3; ++step) {
            Press("Shift+Tab");
            order << Focus();
        }
        EXPECT_THAT(order, ElementsAre("TVChk1", "Scr1", "ScrEd1"));
        EXPECT_EQ(Page.CurrentParam(), 1);
        Press("Backspace, Tab, Ctrl+Alt+F1, Return");
    });
    // The typed 2.5 comes back behind the -w of "-wWIDTH", and "-xFAST" gives the bare -x.
    EXPECT_EQ(result.FormCommand.Params, "1 0 -w2.5 -x") << "an emptied box becomes 0";
}

TEST_F(PageWindow, TheSwitchTradesTheValueForAFileName)
{
    QList<int> selected;
    QObject::connect(&Page, &Page::DatafileSelected, [&](int param) { selected << param; });
    Work(kTwoModes, [&] {
        Click(Window, "TVChk1");
        EXPECT_EQ(Focus(), "TVEd1");
        EXPECT_FALSE(Find<QLineEdit>(Window, "ScrEd1").isVisible());
        EXPECT_THAT(selected, ElementsAre(1));
        Press("Ctrl+Shift+T");
        EXPECT_TRUE(Find<QSlider>(Window, "Scr1").isVisible());
        EXPECT_EQ(Page.CurrentParam(), 1);
    });
}

TEST_F(PageWindow, EveryWayOutButRenderCancels)
{
    const std::function<void()> ways[] = {[&] { Press("Esc"); }, [&] { Click(Window, "CancelBtn"); },
                                          [&] { Window.close(); }};
    for (const auto& leave : ways) {
        EXPECT_TRUE(Work(kTwoModes, [&] {
                        // The refused render comes first, so that it cannot pass for a result: the
                        // window stays up, and leaving it afterwards still reports a cancel.
                        Page.SetValue(1, "11");
                        Click(Window, "OKBtn");
                        EXPECT_TRUE(Window.isVisible()) << "refused";
                        leave();
                        EXPECT_FALSE(Window.isVisible());
                    }).Cancelled());
    }
}

TEST_F(PageWindow, ARefusedChoiceIsTakenBack)
{
    Setup.InChannels = 3;
    Work({2210, {{"A"}}, {"1", "1"}}, [&] {
        Click(Window, "RadioButton2");
        EXPECT_TRUE(Find<QRadioButton>(Window, "RadioButton1").isChecked());
    });
    // User.Shown is not cleared between the two forms, so the check at the end finds both refusals
    // in order.
    Work({305, {{"A"}}}, [&] {
        auto& extension = Find<QComboBox>(Window, "ExtnBox");
        // End picks the last extension of the list; the refusal puts the box back to .wav.
        QTest::keyClick(&extension, Qt::Key_End);
        EXPECT_EQ(extension.currentText(), ".wav");
    });
    EXPECT_THAT(User.Shown, ElementsAre(Holds("odd number of channels"), Holds("does not match expected type")));
}

TEST_F(PageWindow, TheLargestPageFitsTheScreenAndScrollsToItsLastParameter)
{
    Work({1401, SameParams(kMaxParams, kOptional)}, [&] {
        EXPECT_TRUE(QRect(0, 0, 1280, 720).contains(Window.geometry()));
        Press("Ctrl+Alt+8");
        EXPECT_EQ(Focus(), "Scr28");
        // isVisible would be true even for a slider scrolled out of sight; a visible region that
        // is not empty shows that the page really scrolled to it.
        EXPECT_FALSE(QApplication::focusWidget()->visibleRegion().isEmpty());
    });
}

} // namespace
} // namespace kv::test
