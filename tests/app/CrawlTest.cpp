#include "tests/support/application/ApplicationTest.h"
#include "tests/support/sound/Sounds.h"
#include "workspace/processes/ProcessNumbers.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMenu>
#include <QPointer>
#include <QTimer>

#include <cmath>

namespace kv::test {
namespace {

/// Every command that a window offers, triggered once as a restless user would, with every question declined and
/// every window that it opens closed again as soon as it shows. Nothing may crash or hang.
class Crawl : public ApplicationTest {
protected:
    void SetUp() override
    {
        ApplicationTest::SetUp();
        m_closer = new QTimer(App.get());
        QObject::connect(m_closer, &QTimer::timeout, [this] { CloseWhatOpened(); });
        m_closer->start(30);
    }

    void FillGrid()
    {
        const QString sound =
            WriteSound(Scratch.Path("crawl tone.wav"), {Frames{2} * 44100, 44100, 2, Encoding::Bits16},
                       [](Frames frame, int) { return 0.3 * std::sin(double(frame) / 9); });
        App->Engine.Opener.RouteOpenedFile(sound);
        for (int run = 0; run < 3; ++run)
            App->Engine.Dispatch.RunProcess(process::Reverse, 1);
        ASSERT_FALSE(App->Engine.Grid.Cell({1, 3}).OutFile.isEmpty());
    }

    /// Triggers every enabled item and clicks every enabled button of the window, the window itself staying.
    void CrawlWindow(QWidget& window)
    {
        m_kept = &window;
        for (QPointer<QAction> action : window.findChildren<QAction*>()) {
            if (action && action->isEnabled() && !action->menu() && !action->isSeparator() && !Skipped(*action))
                Timed(action->objectName() + " " + action->text(), [&] { action->trigger(); });
            Restore(window);
        }
        for (QPointer<QAbstractButton> button : window.findChildren<QAbstractButton*>()) {
            if (button && button->isEnabled() && button->isVisible() && !Skipped(*button))
                Timed(button->objectName() + " " + button->text(), [&] { button->click(); });
            Restore(window);
        }
    }

    QStringList Slow;
    int Triggered = 0;

private:
    static bool Skipped(const QObject& control)
    {
        // Leaving the program ends the crawl; it is tested on its own.
        const QString name = control.objectName();
        return name.contains("Exit", Qt::CaseInsensitive) || name == "Close1";
    }

    void Timed(const QString& what, const std::function<void()>& work)
    {
        QElapsedTimer clock;
        clock.start();
        ++Triggered;
        work();
        QApplication::processEvents();
        constexpr qint64 kHang = 20000;
        if (clock.elapsed() > kHang)
            Slow << what;
    }

    void Restore(QWidget& window)
    {
        User.Answers.clear();
        User.Texts.clear();
        User.Paths.clear();
        if (!window.isVisible())
            window.show();
    }

    void CloseWhatOpened()
    {
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != m_kept) {
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
        }
    }

    QTimer* m_closer = nullptr;
    QWidget* m_kept = nullptr;
};

TEST_F(Crawl, EveryCommandOfTheMainWindowOnAnEmptyAndAFullGrid)
{
    CrawlWindow(App->Launchfm);
    FillGrid();
    CrawlWindow(App->Launchfm);
    EXPECT_GT(Triggered, 600);
    EXPECT_THAT(Slow, testing::IsEmpty());
    EXPECT_TRUE(App->Launchfm.isVisible());
}

TEST_F(Crawl, EveryCommandOfTheOtherWindows)
{
    FillGrid();
    for (QWidget* window :
         std::initializer_list<QWidget*>{&App->BrkFm, &App->Envirfm, &App->PvocFm, &App->ColFm, &App->Splitfm,
                                         &App->MixFm, &App->ProcsFm, &App->UsageFm, &App->SpeechFm, &App->AboutBox}) {
        SCOPED_TRACE(window->objectName().toStdString());
        window->show();
        CrawlWindow(*window);
        window->close();
    }
    EXPECT_GT(Triggered, 300);
    EXPECT_THAT(Slow, testing::IsEmpty());
    EXPECT_TRUE(App->Launchfm.isVisible());
}

} // namespace
} // namespace kv::test
