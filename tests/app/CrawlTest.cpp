/*
 * Drives the application's windows by triggering their menu items, buttons and keys, and gathers
 * whatever goes wrong. FillGrid prepares the state, CrawlWindow works through a window that stays
 * open, and CrawlModal through one whose opener blocks until it closes. Both hand each command to
 * Timed, which arms the watchdog, catches exceptions and notes trouble in lists that TearDown
 * checks. Meanwhile a timer closes stray popups and modal windows from within whatever event loop
 * is running, sparing the one in m_kept. FillGrid also serves as the refill, since the commands
 * themselves may empty the grid.
 */
#include "platform/files/TextFile.h"
#include "tests/support/application/ApplicationTest.h"
#include "tests/support/sound/Sounds.h"
#include "workspace/processes/ProcessNumbers.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QSet>
#include <QTimer>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace kv::test {
namespace {

using namespace std::chrono_literals;

/// Ends the whole test program, naming the command, when one command keeps the window busy for too long: a hang
/// would otherwise only show as a time-out that names nothing.
class Watchdog {
public:
    explicit Watchdog(std::chrono::seconds limit) : m_limit(limit), m_thread([this] { Watch(); }) {}
    ~Watchdog()
    {
        {
            // The flag is set under the mutex, so the thread can't miss it between its test and
            // its wait. Without the join, destroying a running std::thread would end the program.
            std::lock_guard lock(m_mutex);
            m_ending = true;
        }
        m_wake.notify_one();
        m_thread.join();
    }

    void Begin(const QString& what)
    {
        // One command is watched at a time: a Begin within another replaces its name and restarts
        // the clock.
        std::lock_guard lock(m_mutex);
        m_what = what.toStdString();
        m_since = std::chrono::steady_clock::now();
        m_busy = true;
    }
    void End()
    {
        std::lock_guard lock(m_mutex);
        m_busy = false;
    }

private:
    void Watch()
    {
        std::unique_lock lock(m_mutex);
        // The wait gives up the mutex, so Begin and End get through, and returns true only when
        // the watchdog is being destroyed. Otherwise it comes back after a second to compare
        // times, so a limit of 120 s is noticed about a second late at worst.
        while (!m_wake.wait_for(lock, 1s, [this] { return m_ending; })) {
            if (m_busy && std::chrono::steady_clock::now() - m_since > m_limit) {
                std::fprintf(stderr, "The command \"%s\" hangs.\n", m_what.c_str());
                std::fflush(stderr);
                // The hanging thread can't be made to return, so the process is ended from here,
                // after the message has been flushed.
                std::abort();
            }
        }
    }

    const std::chrono::seconds m_limit;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::string m_what;
    std::chrono::steady_clock::time_point m_since;
    bool m_busy = false;
    bool m_ending = false;
    // Declared last, so that the mutex, the condition and the flags exist before the thread starts
    // to use them.
    std::thread m_thread;
};

/// Keeps the consoles, documents and programs that the commands open, so that none of them starts.
struct RecordingDesktop : Desktop {
    bool StartProgram(const CommandLine& command, const QString&) override
    {
        // Reports success like the two below, so the command carries on as if the program had
        // started.
        Opened << command.Program;
        return true;
    }
    Outcome OpenConsole(const CommandLine& command, const QString&) override
    {
        Opened << command.Program;
        return Outcome::Success();
    }
    bool OpenDocument(const QUrl& document) override
    {
        Opened << document.toString();
        return true;
    }
    QStringList Opened;
};

/// Every command that a window offers, triggered once as a restless user would, with every window that it opens
/// closed again as soon as it shows. Nothing may crash, hang or throw.
class Crawl : public ApplicationTest {
protected:
    void SetUp() override
    {
        ApplicationTest::SetUp();
        App->Engine.Runner.SetDesktop(&m_desktop);
        // The application owns the timer and deletes it. It also fires in the nested event loop of
        // a modal window, which is how a window that blocks its command gets closed.
        m_closer = new QTimer(App.get());
        QObject::connect(m_closer, &QTimer::timeout, [this] { CloseWhatOpened(); });
        m_closer->start(30);
    }

    /// Whatever a crawl triggered, nothing went wrong.
    void TearDown() override
    {
        // Checked at the end and not where they are noted, so one crawl names all the commands
        // that failed.
        EXPECT_THAT(Slow, testing::IsEmpty());
        EXPECT_THAT(Thrown, testing::IsEmpty());
        EXPECT_THAT(StillBusy, testing::IsEmpty());
        EXPECT_THAT(Lost, testing::IsEmpty());
        EXPECT_TRUE(App->Launchfm.isVisible());
    }

    /// Results in two rows, an analysis file, markers and a selection, a saved patch in the patch list, and a file
    /// in every slot: the pool, the process list, the spare file and the recent files; and, when asked, a request
    /// that waits for its second input with one chosen.
    void FillGrid(bool waitingForInputs = false)
    {
        Engine& engine = App->Engine;
        // Questions are not agreed to while the grid is being filled, even in the crawl that says
        // yes; the old setting comes back on the last line.
        const bool agreeing = std::exchange(User.Agreeing, false);
        User.Answers.clear();
        User.Texts.clear();
        User.Paths.clear();
        // Whatever the last command left half done is given up first.
        if (engine.State.Panels.InputsShowing())
            engine.Inputs.CancelInputs();
        engine.State.Patch.CopyPending = false;
        engine.State.Patch.LinkPending = false;
        engine.State.Patch.IncludeSource = true;
        engine.State.Panels.UseSpareFile = false;
        engine.Clearer.ClearPatch();
        const QString tone = Tone("crawl tone.wav", 9);
        const QString other = Tone("crawl other.wav", 4);
        engine.Navigator.SelectGridCell({1, 0});
        ASSERT_TRUE(engine.Loader.LoadFile(LoadKind::RowSource, tone)) << User.Shown.join('\n').toStdString();
        // The three runs carry row 1 on to column 3, and the analysis below fills {2, 1}. These
        // are the two cells that GridIsFull looks at.
        for (int run = 0; run < 3; ++run)
            engine.Dispatch.RunProcess(process::Reverse, 1);
        engine.Navigator.SelectGridCell({2, 0});
        ASSERT_TRUE(engine.Loader.LoadFile(LoadKind::RowSource, other)) << User.Shown.join('\n').toStdString();
        engine.Dispatch.RunProcess(kAnalyse, 1);
        engine.Navigator.SelectGridCell({1, 2});
        ASSERT_TRUE(GridIsFull()) << User.Shown.join('\n').toStdString();

        // Both markers lie inside the tone, which lasts two seconds.
        engine.Markers.SetMarker(1, "0.25");
        engine.Markers.SetMarker(2, "1.5");
        engine.State.Patch.UseSelection = true;
        engine.Pool.AddToPool(tone);
        engine.Pool.AddToPool(other);
        engine.Processes.AddProcess();
        const QString notes = Scratch.Path("crawl notes.txt");
        WriteLines(notes, {"60", "69"});
        engine.State.Panels.SpareFile = notes;
        // Adds until a favourite is refused, so the list is full however many it takes. The loop
        // has no other end.
        for (int favourite = 1;
             engine.FavouriteFiles.AddFavourite("Tool " + QString::number(favourite), Scratch.Path("tool"));
             ++favourite) {
        }
        // Odd numbers name the tone and even ones a file that doesn't exist, so the crawl also
        // meets recent files that are gone.
        for (int recent = 1; recent <= 10; ++recent)
            engine.Recent.MoveRecentToFront(recent % 2 ? tone : Scratch.Path(QString("gone %1.wav").arg(recent)));
        // The first call saves the patch and later ones load it. A name in m_patch also tells
        // Timed that the crawl's own files exist from now on.
        if (m_patch.isEmpty()) {
            m_patch = Scratch.Path("crawl patch.knp");
            User.Paths = {m_patch};
            User.Texts = {"crawled"};
            engine.PatchSaver.SavePatch();
        } else {
            // The grid then holds a loaded patch, as after the user's LOAD.
            EXPECT_TRUE(engine.PatchLoader.LoadPatch(m_patch)) << User.Shown.join('\n').toStdString();
        }
        engine.Patches.AddCurrentPatch();
        if (waitingForInputs) {
            // Column 3 is the end of the filled row. The process wants two sounds, and the second
            // is handed over but the request is not yet carried out.
            engine.Navigator.SelectGridCell({1, 3});
            engine.Dispatch.RunProcess(process::MergeTwo, 1);
            engine.Inputs.AddSecondaryInput(other);
        }
        // Messages from the filling would otherwise appear among those of the commands that
        // follow.
        User.Shown.clear();
        User.Answers.clear();
        User.Texts.clear();
        User.Paths.clear();
        User.Agreeing = agreeing;
    }

    bool GridIsFull() const
    {
        // The last result of row 1 and the analysis in row 2 stand for the whole grid.
        const GridModel& grid = App->Engine.Grid;
        return !grid.Cell({1, 3}).OutFile.isEmpty() && !grid.Cell({2, 1}).OutFile.isEmpty();
    }

    /// Triggers every enabled item and clicks every enabled button of the window, which stays. For the main window,
    /// each side panel is opened in turn. `refill`, when given, runs before each command that would find the grid
    /// no longer full.
    void CrawlWindow(QWidget& window, const std::function<void()>& refill = {})
    {
        // Tells the closer to leave this window alone, should it be modal.
        m_kept = &window;
        QSet<QObject*> done;
        const auto step = [&](QObject* control) {
            if (done.contains(control))
                return;
            done.insert(control);
            // Checked before each command, because any earlier one may have cleared cells. The
            // first crawl of an empty grid passes no refill and skips this.
            if (refill && !GridIsFull())
                refill();
            if (auto* action = qobject_cast<QAction*>(control); action && action->isEnabled())
                Timed(Name(*action), [&] { action->trigger(); });
            else if (auto* button = qobject_cast<QAbstractButton*>(control);
                     button && button->isEnabled() && button->isVisible())
                Timed(Name(*button), [&] { button->click(); });
            Restore();
            // A command may have closed the window, and invisible buttons are not clicked.
            if (!window.isVisible())
                window.show();
        };
        // Then the keys that the window and its focused control answer themselves.
        const auto keys = [&] {
            for (const Qt::Key key : kKeys) {
                if (refill && !GridIsFull())
                    refill();
                // Looked up again for each key, since the one before may have moved the focus.
                QWidget* focused = window.focusWidget() ? window.focusWidget() : &window;
                Timed(QKeySequence(key).toString(), [&] { QTest::keyClick(focused, key); });
                Restore();
                if (!window.isVisible())
                    window.show();
            }
        };
        // The list holds QPointers, so a control that an earlier command deleted arrives here as
        // null, and neither cast in step accepts it.
        for (QObject* control : Controls(window))
            step(control);
        keys();
        if (&window != &App->Launchfm)
            return;
        PanelState& panels = App->Engine.State.Panels;
        for (const SidePanel panel :
             {SidePanel::Files, SidePanel::Processes, SidePanel::Patches, SidePanel::Spare, SidePanel::Save}) {
            // Five panels, each without and with the inputs showing, make ten passes. The events
            // are processed before the controls are collected, so that the window can follow the
            // new state.
            for (const bool inputs : {false, true}) {
                panels.Showing = panel;
                panels.InputsShowing = inputs;
                QApplication::processEvents();
                for (QObject* control : Controls(window))
                    step(control);
                keys();
            }
        }
        panels.InputsShowing = false;
    }

    /// As CrawlWindow for a window that `open` shows modally. A command that closes it is followed by `open` again,
    /// and the crawl goes on with the next command.
    void CrawlModal(QWidget& window, const std::function<void()>& open)
    {
        // Kept across openings, so each opening goes on where the last one stopped. This relies on
        // Controls giving the same order each time.
        int next = 0;
        bool finished = false;
        // The limit ends the crawl of a window that closes again and again; finished then stays
        // false and the last check fails.
        for (int opening = 0; !finished && opening < 60; ++opening) {
            bool shown = false;
            // Registered before the window opens, because the call to open does not return until
            // the window has closed.
            WhenShown(window, [&] {
                shown = true;
                const QList<QPointer<QObject>> controls = Controls(window);
                // The keys are numbered after the controls: with 12 controls, step 12 is the first
                // key and step 21 the tenth and last.
                const qsizetype steps = controls.size() + std::size(kKeys);
                // When a command closes the window, next is still advanced before the loop ends,
                // so the same command is not tried again at the next opening.
                for (; next < steps && window.isVisible(); ++next) {
                    QString name;
                    if (next >= controls.size()) {
                        // Then the keys that the window or its focused control answer themselves.
                        const Qt::Key key = kKeys[next - controls.size()];
                        QWidget* focused = window.focusWidget() ? window.focusWidget() : &window;
                        name = QKeySequence(key).toString();
                        Timed(name, [&] { QTest::keyClick(focused, key); });
                    } else if (QObject* control = controls[next]; !control) {
                        // An earlier command deleted this control; its step is passed over.
                        continue;
                    } else if (auto* action = qobject_cast<QAction*>(control)) {
                        name = Name(*action);
                        if (action->isEnabled())
                            Timed(name, [&] { action->trigger(); });
                    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
                        name = Name(*button);
                        if (button->isEnabled() && button->isVisible())
                            Timed(name, [&] { button->click(); });
                    }
                    Restore();
                    // Remembered for the message below, in case the window can't be opened again
                    // after this command.
                    if (!window.isVisible())
                        m_closedBy = name;
                }
                finished = next >= steps;
            });
            // Set before it opens, so that the closer leaves it.
            m_kept = &window;
            Timed("opening " + window.objectName(), open);
            // The main window takes over as the one to keep, so the closer may now close this one
            // if it appears again.
            m_kept = &App->Launchfm;
            ASSERT_TRUE(shown) << window.objectName().toStdString() << " did not open again after "
                               << m_closedBy.toStdString() << ", " << App->Engine.State.Status.State().toStdString()
                               << ": " << User.Shown.join('\n').toStdString();
            User.Shown.clear();
        }
        EXPECT_TRUE(finished) << window.objectName().toStdString();
    }

    QString Tone(const QString& name, double base)
    {
        // Two seconds of a stereo sine at 0.3 of full scale. A base of 9 gives 44100 / (2π · 9),
        // about 780 Hz, and a base of 4 about 1755 Hz.
        return WriteSound(Scratch.Path(name), {Frames{2} * 44100, 44100, 2, Encoding::Bits16},
                          [base](Frames frame, int) { return 0.3 * std::sin(double(frame) / base); });
    }

    static constexpr Qt::Key kKeys[] = {Qt::Key_Space,  Qt::Key_Up,    Qt::Key_Down,      Qt::Key_Left,
                                        Qt::Key_Right,  Qt::Key_F2,    Qt::Key_Backspace, Qt::Key_Delete,
                                        Qt::Key_Return, Qt::Key_Escape};
    static constexpr int kAnalyse = 202;
    static constexpr int kConvertPitches = 240;
    static constexpr int kDovetail = 157;
    static constexpr int kBlur = 31;
    static constexpr int kSynthesiseWave = 237;

    QStringList Slow;
    QStringList Thrown;
    QStringList StillBusy;
    QStringList Lost;
    int Triggered = 0;

private:
    static QString Name(const QObject& control)
    {
        // Actions and buttons both have a "text" property, so no cast is needed. The caption helps
        // where a control has no object name.
        const QVariant text = control.property("text");
        return control.objectName() + " " + text.toString();
    }

    /// The commands in a fixed order: the menu items, then the buttons.
    QList<QPointer<QObject>> Controls(QWidget& window) const
    {
        QList<QPointer<QObject>> controls;
        for (QAction* action : window.findChildren<QAction*>()) {
            // An action with a menu only opens its submenu, whose own actions are found
            // separately.
            if (!action->menu() && !action->isSeparator() && !Skipped(*action))
                controls << action;
        }
        for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
            if (!Skipped(*button))
                controls << button;
        }
        return controls;
    }

    static bool Skipped(const QObject& control)
    {
        // Leaving the program ends the crawl; it is tested on its own.
        const QString name = control.objectName();
        // The two exceptions are matched with their exact case, so a control named "CancelExit1"
        // is still crawled.
        const bool leaves =
            name.contains("Exit", Qt::CaseInsensitive) && !name.contains("CancelExit") && !name.contains("RunExit");
        return leaves || name == "Close1";
    }

    void Timed(const QString& what, const std::function<void()>& work)
    {
        QElapsedTimer clock;
        clock.start();
        ++Triggered;
        m_watchdog.Begin(what);
        try {
            work();
            // Inside the try and the timing, so that work the command has queued is charged to it
            // and not to the next one.
            QApplication::processEvents();
        } catch (const std::exception& error) {
            // Noted and not passed on, so the crawl continues with the next command.
            Thrown << what + ": " + error.what();
        }
        m_watchdog.End();
        // In milliseconds. A command that takes over 20 s but returns is noted here; one that is
        // still busy after 120 s ends the program through the watchdog.
        constexpr qint64 kSlow = 20000;
        if (clock.elapsed() > kSlow)
            Slow << what;
        for (const QString& own : {QString("crawl tone.wav"), QString("crawl other.wav"), QString("crawl notes.txt")}) {
            // Before the first FillGrid has saved its patch these files need not exist, so their
            // absence says nothing.
            if (!m_patch.isEmpty() && !QFile::exists(Scratch.Path(own)))
                Lost << what + ": " + own;
        }
        // A run that is over leaves no word of it in the caption.
        const QString caption = App->Engine.State.Status.Caption();
        const QString state = App->Engine.State.Status.State();
        for (const char* busy : {"PROCESSING FILE...", "GETTING FILE INFO...", "ANALYSIS / SYNTHESIS...",
                                 "CONVERTING UNIT...", "GENERATING WAVEFORM...", "PLAYING FILE..."}) {
            // While a modal window is up, a run may rightly still be under way, so its words in
            // the caption are not held against the command.
            if ((caption.endsWith(busy) || state.endsWith(busy)) && !QApplication::activeModalWidget())
                StillBusy << what + ": " + caption + " | " + state;
        }
    }

    void Restore()
    {
        // An answer that was queued but not used would otherwise go to a later command's question.
        User.Answers.clear();
        User.Texts.clear();
        User.Paths.clear();
    }

    void CloseWhatOpened()
    {
        // A popup goes first, then one modal window. Where several are stacked, the next tick, 30
        // ms later, takes the one below. Dialogs are rejected, so their callers see a cancel.
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != m_kept) {
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
        }
    }

    RecordingDesktop m_desktop;
    QTimer* m_closer = nullptr;
    // The window that the closer must not touch. Null until a crawl begins, when any modal window
    // may be closed.
    QWidget* m_kept = nullptr;
    QString m_patch;
    QString m_closedBy;
    Watchdog m_watchdog{120s};
};

TEST_F(Crawl, EveryCommandOfTheMainWindowOnAnEmptyAndAFullGrid)
{
    // The first pass has no refill, so the commands meet a grid without files; the second keeps
    // restoring the full one.
    CrawlWindow(App->Launchfm);
    FillGrid(true);
    CrawlWindow(App->Launchfm, [this] { FillGrid(true); });
    // Guards against a crawl that passes because it found hardly anything to trigger.
    EXPECT_GT(Triggered, 1200);
}

TEST_F(Crawl, EveryCommandOfTheMainWindowAnsweredYesOnAFullGrid)
{
    FillGrid(true);
    // Set after the filling. Each refill turns it off for its own duration and then restores it.
    User.Agreeing = true;
    CrawlWindow(App->Launchfm, [this] { FillGrid(true); });
    EXPECT_GT(Triggered, 600);
}

TEST_F(Crawl, EveryCommandOfTheOtherWindowsShownBare)
{
    // Two rounds, first without files and then with the full grid. The windows are shown directly,
    // without the process that normally gives them their work.
    for (const bool full : {false, true}) {
        if (full)
            FillGrid();
        for (QWidget* window : std::initializer_list<QWidget*>{&App->BrkFm, &App->Envirfm, &App->PvocFm, &App->ColFm,
                                                               &App->Splitfm, &App->MixFm, &App->ProcsFm, &App->UsageFm,
                                                               &App->SpeechFm, &App->AboutBox}) {
            SCOPED_TRACE(window->objectName().toStdString());
            window->show();
            CrawlWindow(*window);
            window->close();
        }
    }
    EXPECT_GT(Triggered, 600);
}

/// Each window opened on its own road, with the work it is given, and crawled while it is shown modally.
TEST_F(Crawl, EveryCommandOfEachWindowOpenedForItsJob)
{
    FillGrid();
    Engine& engine = App->Engine;
    const auto fromCell = [&](CellPos cell, int process) {
        // The cell and the process are copied, since the returned function outlives this call and
        // CrawlModal may run it up to sixty times. Each run restores the grid and the selection,
        // which the crawl may have changed.
        return [&, cell, process] {
            if (!GridIsFull())
                FillGrid();
            engine.Navigator.SelectGridCell(cell);
            engine.State.Panels.UseSpareFile = false;
            // The mix editor takes its further sounds itself.
            engine.State.Process.InputsChosen = process == process::Mix || process == process::MultichannelMix;
            // With 0 the cell is only selected, and the caller opens the window itself.
            if (process)
                engine.Dispatch.RunProcess(process, 1);
        };
    };
    CrawlModal(App->GenFm3, fromCell({1, 1}, process::Loudness));
    CrawlModal(App->GenFm3, fromCell({1, 1}, process::StretchAndSpeed));
    CrawlModal(App->GenFm3, fromCell({1, 2}, kDovetail));
    CrawlModal(App->GenFm3, fromCell({2, 1}, kBlur));
    CrawlModal(App->GenFm3, [&] {
        // A synthesis wants a row of its own.
        int row = 3;
        while (row < engine.Grid.RowCount() && !engine.Grid.Cell({row, 0}).OutFile.isEmpty())
            ++row;
        fromCell({row, 0}, kSynthesiseWave)();
    });
    CrawlModal(App->MixFm, fromCell({1, 1}, process::Mix));
    CrawlModal(App->Splitfm, fromCell({2, 1}, process::Bands));
    CrawlModal(App->PvocFm, [&] {
        fromCell({1, 1}, 0)();
        engine.Menus.Run(process::PvocSettings, 1);
    });
    CrawlModal(App->Envirfm, [&] { Click(App->Launchfm, "Setup1"); });
    CrawlModal(App->BrkFm, [&] {
        if (!GridIsFull())
            FillGrid();
        engine.Navigator.SelectGridCell({1, 1});
        Click(App->Launchfm, "Brkpt1");
    });
    CrawlModal(App->ColFm, [&] {
        // The conversion takes the spare file, the notes that FillGrid wrote, so the grid is
        // refilled first and the switch set afterwards; FillGrid turns it off.
        if (!GridIsFull())
            FillGrid();
        engine.State.Panels.UseSpareFile = true;
        engine.Dispatch.RunProcess(kConvertPitches, 1);
    });
    CrawlModal(App->AboutBox, [&] { Click(App->Launchfm, "About1"); });
    CrawlModal(App->MessageFm, [&] {
        App->MessageFm.Choose({.Caption = "Crawl",
                               .Heading = "Which one?",
                               .Choices = {{"FIRST", "The first"}, {"", ""}, {"THIRD", "The third"}}});
    });

    // The windows that stay open beside the main window.
    for (int group = 1; group <= 5; ++group) {
        App->ProcsFm.ShowProcessGrid(group);
        CrawlWindow(App->ProcsFm);
        App->ProcsFm.close();
    }
    App->UsageFm.ShowUsage(process::Loudness, UsageFileFor(process::Loudness, engine.State.Folders.BatDir));
    App->UsageFm.show();
    CrawlWindow(App->UsageFm);
    App->UsageFm.close();
    App->SpeechFm.ShowSpeechmemo1Click();
    engine.State.Speech.SpeakText("Crawling");
    CrawlWindow(App->SpeechFm);
    App->SpeechFm.close();
}

} // namespace
} // namespace kv::test
