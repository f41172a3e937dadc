#include "tests/support/application/ApplicationTest.h"

#include <QApplication>
#include <QClipboard>

namespace kv::test {
namespace {

using Lifecycle = ApplicationTest;

TEST_F(Lifecycle, CancelKeepsTheProgramRunningAndNoClosesItWithTheSpeechWindow)
{
    QTest::keyClick(&App->Launchfm, Qt::Key_W, Qt::AltModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "Showing Speech Window");

    User.Answers = {Answer::Cancel, Answer::No};
    Click(App->Launchfm, "ExitBtn");
    EXPECT_TRUE(App->Launchfm.isVisible());
    Click(App->Launchfm, "ExitBtn");
    EXPECT_FALSE(App->Launchfm.isVisible());
    EXPECT_FALSE(App->SpeechFm.isVisible());
    EXPECT_THAT(User.Shown, testing::Each(QString("Save History on Exit?")));
}

} // namespace
} // namespace kv::test
