// Writes a picture of every window of the program, in each skin, after a short piece of typical work: a sound on the
// grid, two processes run on it and the speed change's page open. The menus, the desktop's dialogs and a tooltip are
// taken too, as the skins reach them as well.

#include "app/windows/Application.h"
#include "platform/files/FileOperations.h"
#include "platform/files/Installation.h"
#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"
#include "platform/ui/DesktopDialogs.h"
#include "platform/ui/Theme.h"
#include "tests/support/sound/Sounds.h"
#include "workspace/notices/TUsageFm.h"
#include "workspace/processes/ProcessNumbers.h"
#include "workspace/settings/QuietSetup.h"
#include "workspace/settings/SkinFiles.h"
#include "workspace/settingsview/SettingsCommands.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

#include <clocale>
#include <cmath>
#include <functional>
#include <iostream>
#include <tuple>

namespace {

using namespace kv;

/// Answers as a cautious user would, so that nothing waits for a person.
class QuietDialogs : public Dialogs {
public:
    // Any set of buttons other than Ok and YesNo is answered with Cancel, so a new set that lacks
    // Cancel needs a branch of its own.
    Answer Ask(BoxKind, const QString&, Buttons buttons, OptionalPlace = {}) override
    {
        return buttons == Buttons::Ok ? Answer::Ok : buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
    }
    // Accepts the offered text unchanged, where the other questions are mostly declined.
    std::optional<QString> InputQuery(const QString&, const QString&, const QString& value) override { return value; }
    QString Choose(const ChoiceRequest&) override { return kChoiceCancelled; }
    QStringList OpenFiles(const FileRequest&) override
    {
        // Each call uses up the front path, and an empty queue gives an empty list. Whoever
        // presses a button that asks for a file has to queue the path first.
        return Paths.isEmpty() ? QStringList() : QStringList{Paths.takeFirst()};
    }
    QString SaveFileName(const FileRequest&) override { return {}; }
    QString SelectFolder(const FolderRequest&) override { return {}; }

    /// Handed out one at a time by OpenFiles.
    QStringList Paths;
};

constexpr int kSpeedChange = 197;
/// The page with the most parameters.
constexpr int kFracture = 2183;

// Runs an event loop instead of sleeping, so that painting, layout and timers go on meanwhile.
// Timers set elsewhere can therefore fire inside this call, and the pictures depend on that.
void Settle(int milliseconds = 250)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// Saves what a widget shows as numbered PNG files in one folder. A call that opens a modal window
// does not return until the window closes, so the methods that open one set a timer beforehand,
// and the timer takes the picture and closes the window from within the modal loop.
class Photographer {
public:
    explicit Photographer(QString folder) : m_folder(std::move(folder)) { QDir().mkpath(m_folder); }

    void Take(QWidget& window, const QString& name)
    {
        // The number is padded to two digits, as in 01-main-window.png, so that the files sort in
        // the order taken. It rises before the saving, so a picture that cannot be written leaves
        // a gap.
        const QString path = QString("%1/%2-%3.png").arg(m_folder).arg(++m_count, 2, 10, QChar('0')).arg(name);
        if (window.grab().save(path))
            std::cout << path.toStdString() << '\n';
        else
            std::cerr << "Cannot write " << path.toStdString() << '\n';
    }

    /// Opens a window as the program would and, once it has settled, takes it once for each view (a name and what to
    /// change first), then closes it; a modal window's loop is still running then.
    void TakeWhileOpen(QWidget& window, const std::function<void()>& open,
                       const std::vector<std::pair<QString, std::function<void()>>>& views)
    {
        // Set before `open` is called, as a modal window would otherwise block the code that
        // closes it. The views are copied into the timer's function, and with the window as its
        // context the timer is dropped if the window is destroyed.
        QTimer::singleShot(400, &window, [this, &window, views] {
            window.raise();
            for (const auto& [name, change] : views) {
                // An empty function means that the window is taken as it stands. After a change,
                // the short wait lets the window lay itself out and repaint.
                if (change) {
                    change();
                    Settle(150);
                }
                Take(window, name);
            }
            window.close();
        });
        open();
        // For a window that is not modal, `open` returns at once, and this wait is what lets the
        // 400 ms timer fire. If the views take longer than the wait, their own nested loops hold
        // this one back, so the close below cannot cut them short.
        Settle(500);
        window.close();
    }

    void TakeWhileOpen(QWidget& window, const QString& name, const std::function<void()>& open)
    {
        TakeWhileOpen(window, open, {{name, {}}});
    }

    /// Takes the modal dialog that `open` shows, then cancels it.
    void TakeDialog(const QString& name, const std::function<void()>& open)
    {
        // The dialog does not exist yet, so it is looked up as the active modal widget when the
        // timer fires. If that is not a QDialog, nothing is taken and nothing is cancelled.
        // Rejecting the dialog ends its loop and lets `open` return.
        QTimer::singleShot(400, [this, name] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                Take(*dialog, name);
                dialog->reject();
            }
        });
        open();
    }

    void TakeMenu(QMenu& menu, const QString& name, QPoint at)
    {
        // Unlike exec, popup returns at once, so no timer is needed and the picture can be taken
        // in line.
        menu.popup(at);
        Settle();
        Take(menu, name);
        menu.hide();
    }

private:
    QString m_folder;
    int m_count = 0;
};

// Gives null when no child has both this type and this object name. The callers use the result
// directly, so the names they pass must match those in the windows.
template <typename Widget>
Widget* Named(const QWidget& window, const char* name)
{
    return window.findChild<Widget*>(name);
}

/// A mix of two sounds being put together: the list of sounds, the current one and the mix list.
void PhotographMixEditor(Application& app, Photographer& camera, QuietDialogs& dialogs)
{
    TMixFm& window = app.MixFm;
    const QString second = app.Engine.Grid.Cell({1, 1}).OutFile;
    // Fills in the start and the level and presses the button, as a user would.
    const auto place = [&window](const QString& seconds, const QString& level) {
        Named<QLineEdit>(window, "ScrEd3")->setText(seconds);
        Named<QLineEdit>(window, "ScrEd4")->setText(level);
        Named<QPushButton>(window, "AddBtn")->click();
    };
    // Its further sounds are chosen in the window itself.
    camera.TakeWhileOpen(window,
                         [&] {
                             app.Engine.State.Process.InputsChosen = true;
                             app.Engine.Dispatch.RunProcess(process::Mix, 1);
                         },
                         {{"mix-editor", [&] {
                               // The same window serves each skin, so both lists are emptied
                               // first; otherwise the entries of the previous skin would still be
                               // there.
                               for (const char* clear : {"ClearSfBtn", "ClearMixBtn"})
                                   Named<QPushButton>(window, clear)->click();
                               // Queued before the click, because the file question is answered
                               // from this queue.
                               dialogs.Paths << app.Engine.Grid.Cell({1, 0}).OutFile;
                               Named<QPushButton>(window, "AddSfBtn")->click();
                               place("0", "1");
                               dialogs.Paths << second;
                               Named<QPushButton>(window, "AddSfBtn")->click();
                               place("1.5", "0.7");
                           }}});
    // A path left unused would answer some later file question.
    dialogs.Paths.clear();
}

/// The page is taken while the real road has it open.
void PhotographPage(Application& app, Photographer& camera, int process, const QString& name)
{
    ProcessForm& form = app.Engine.Form;
    // A copy, since the member is replaced next and the wrapper still has to call the real
    // function.
    const auto show = form.Operate;
    // Wraps the function that shows the page, so that the timer starts just before the page opens
    // and not while the process is still being prepared. The wrapper refers to locals of this
    // call, which is why the real function is put back before returning.
    form.Operate = [&] {
        QTimer::singleShot(400, &app.GenFm3, [&] {
            camera.Take(app.GenFm3, name);
            app.GenFm3.reject();
        });
        show();
    };
    app.Engine.Dispatch.RunProcess(process, 1);
    form.Operate = show;
}

/// A menu and one of its families, a tooltip, and the desktop's boxes and dialogs over the main window.
void PhotographMenusAndDialogs(Application& app, Photographer& camera, const QString& folder)
{
    TLaunchfm& main = app.Launchfm;
    // Menus are picked by position. Asking for one past the end gives null, so a shorter menu bar
    // costs a picture and not a crash.
    const QList<QAction*> menus = main.menuBar()->actions();
    // The File menu is the longest, and must fit a screen of 720 lines in one column.
    if (QAction* file = menus.value(0); file && file->menu())
        camera.TakeMenu(*file->menu(), "file-menu", main.mapToGlobal(QPoint(0, 30)));
    if (QAction* editMix = menus.value(2); editMix && editMix->menu())
        camera.TakeMenu(*editMix->menu(), "menu", main.mapToGlobal(QPoint(140, 30)));
    // The family that holds the level changes, with an item under the mouse.
    for (QMenu* family : main.findChildren<QMenu*>()) {
        const QList<QAction*> items = family->actions();
        // Takes out the & that marks a shortcut letter, so "LO&UDNESS" is found too. The text is a
        // temporary copy, and the menu keeps its marks.
        const auto loudness = std::find_if(items.begin(), items.end(), [](const QAction* item) {
            return item->text().remove('&').startsWith("LOUDNESS");
        });
        if (loudness != items.end()) {
            family->setActiveAction(*loudness);
            camera.TakeMenu(*family, "process-menu", main.mapToGlobal(QPoint(240, 80)));
            break;
        }
    }

    // Taken at once: the tip goes as soon as anything happens in the window.
    for (QToolButton* button : main.findChildren<QToolButton*>()) {
        if (button->isVisible() && !button->toolTip().isEmpty()) {
            QToolTip::showText(button->mapToGlobal(QPoint(4, button->height())), button->toolTip(), button);
            // The tip is a window of Qt's own and not reached through the main window, so it is
            // sought among all widgets by the object name that Qt gives it.
            for (QWidget* widget : QApplication::allWidgets()) {
                if (widget->objectName() == "qtooltip_label")
                    camera.Take(*widget, "tooltip");
            }
            QToolTip::hideText();
            break;
        }
    }

    main.activateWindow();
    // The dialogs handed to the application answer without showing anything, so an object that
    // really shows the desktop's dialogs is made here. The answers are ignored, as each dialog is
    // cancelled once taken.
    struct : DesktopDialogs {
        QString Choose(const ChoiceRequest&) override { return kChoiceCancelled; }
    } desktop;
    camera.TakeDialog("message-box", [&] {
        desktop.Ask(BoxKind::Confirmation, "Save final cell of row A? (Cell A_2)", Buttons::YesNoCancel, {});
    });
    camera.TakeDialog("warning-box", [&] {
        desktop.Ask(BoxKind::Warning, "Folder /home/me/sounds/old does not exist.\nDo you want to create it?",
                    Buttons::YesNo, {});
    });
    camera.TakeDialog("input-box", [&] {
        desktop.InputQuery("PATCH DESCRIPTION (optional)", "Enter optional description of patch or CANCEL", "");
    });
    const QString temp = app.Engine.State.Folders.TempDir;
    camera.TakeDialog("open-dialog", [&] { desktop.OpenFiles(FileTypeRequest(temp, FileType::Sound)); });
    camera.TakeDialog("folder-dialog", [&] {
        // The parent of this skin's folder: for /tmp/out/dark the dialog starts in /tmp/out.
        desktop.SelectFolder({.Title = "Select Save Folder", .Folder = QFileInfo(folder).path()});
    });
}

void PhotographEveryWindow(Application& app, QuietDialogs& dialogs, const QString& folder)
{
    // One for each skin, so the numbers start again at 01 and a window keeps its number from skin
    // to skin as long as the same pictures are taken.
    Photographer camera(folder);
    app.Launchfm.raise();
    app.Launchfm.activateWindow();
    Settle();
    camera.Take(app.Launchfm, "main-window");
    // Fixed lines, so the picture does not depend on what the processes really reported.
    app.Engine.Report.ShowLines({"> modify speed 1 ~A_1.wav ~A_2.wav 1.5", "INFO: Processing.",
                                 "INFO: New duration 2.666667 secs.", "---- CDP FINISHED ----"});
    Settle();
    camera.Take(app.Launchfm, "report");
    app.Engine.Report.Close();

    PhotographPage(app, camera, kSpeedChange, "parameter-page");

    // For windows that need nothing but to be shown. The function returned refers to the window
    // itself, which belongs to the application and outlives it.
    const auto shown = [](QWidget& window) { return [&window] { window.show(); }; };
    const QString usage = UsageFileFor(kSpeedChange, app.Engine.State.Folders.BatDir);
    // The order here sets the numbers of the pictures. Each function runs only when its window's
    // turn comes, so the files that some of them write are made afresh for every skin.
    const std::tuple<QWidget*, const char*, std::function<void()>> windows[] = {
        {&app.BrkFm, "graph-editor",
         [&] {
             // A level curve over the current sound.
             const QString curve = app.Engine.State.Folders.TempDir + "swell.brk";
             // Pairs of time and level that span the scale given below, from 0 to 4 across and up
             // to 1 in height. The path is joined without a separator, so the temporary folder's
             // name has to end in one.
             WriteLines(curve, {"0 0.1", "0.6 1", "1.5 0.45", "2.5 0.8", "4 0"});
             app.Engine.GraphEditor.ShowGraphEditor({.Scale = {.XHigh = 4, .YMid = 0.5, .YHigh = 1},
                                                     .Load = LoadMode::Open,
                                                     .EditFile = curve,
                                                     .WavFile = app.Engine.Grid.Cell({1, 0}).OutFile,
                                                     .ProcessNo = process::Loudness,
                                                     .ParamNo = 1});
         }},
        {&app.PvocFm, "fft-settings", [&] { app.Launchfm.findChild<QAction*>("Settings1")->trigger(); }},
        {&app.ColFm, "data-editor",
         [&] {
             // A table whose operation has both a value and a threshold shows every part of the page.
             const QString table = app.Engine.State.Folders.TempDir + "pitch curve.brk";
             WriteLines(table, {"0 60", "1.5 64", "3 62"});
             app.Engine.DataEditor.OpenDataEditor({table, app.Engine.State.Folders.TempDir, "pitch curve", 241, 5});
         }},
        {&app.AboutBox, "about-box", shown(app.AboutBox)},
        {&app.SpeechFm, "speech-window",
         [&] {
             app.SpeechFm.ShowSpeechmemo1Click();
             app.Engine.State.Speech.SpeakText("Cell A_2. Reverse. Processing finished.");
         }},
        {&app.UsageFm, "quick-usage", [&] { app.UsageFm.ShowUsage(kSpeedChange, usage); }},
        {&app.ProcsFm, "process-grid", [&] { app.ProcsFm.ShowProcessGrid(1); }},
    };
    for (const auto& [window, name, open] : windows)
        camera.TakeWhileOpen(*window, name, open);

    const auto tab = [&app](int index) {
        // Keeps the index by value, because the call that made this function is over by the time a
        // view runs it.
        return [&app, index] { app.Envirfm.findChild<QTabWidget*>()->setCurrentIndex(index); };
    };
    // The first view changes nothing and so takes the page that the window opens on; the other two
    // turn to the tabs at 1 and 2.
    camera.TakeWhileOpen(app.Envirfm, [&] { app.Launchfm.findChild<QAction*>("Setup1")->trigger(); },
                         {{"settings-folders", {}}, {"settings-values", tab(1)}, {"settings-options", tab(2)}});
    const auto addBands = [&app] {
        // The bands stay from one skin to the next.
        if (Named<QListWidget>(app.Splitfm, "BndList")->count() > 0)
            return;
        // Two bands that do not overlap, 100 to 400 at full level and 800 to 2000 at half, typed
        // in and added one after the other.
        for (const auto& [low, high, level] : {std::tuple("100", "400", "1"), std::tuple("800", "2000", "0.5")}) {
            Named<QLineEdit>(app.Splitfm, "Edit1")->setText(low);
            Named<QLineEdit>(app.Splitfm, "Edit2")->setText(high);
            Named<QLineEdit>(app.Splitfm, "Edit3")->setText(level);
            Named<QPushButton>(app.Splitfm, "AddBtn")->click();
        }
    };
    camera.TakeWhileOpen(app.Splitfm, shown(app.Splitfm), {{"band-editor", addBands}});
    PhotographMixEditor(app, camera, dialogs);
    PhotographPage(app, camera, kFracture, "largest-parameter-page");
    PhotographMenusAndDialogs(app, camera, folder);

    ChoiceRequest choice{.Caption = "OUTPUTS",
                         .Heading = "Where should the outputs go?",
                         .Choices = {{"GRID", "Place each output in a cell of its own"},
                                     {"FOLDER", "Leave the outputs in the temporary folder"}}};
    // Set before the call below, and refers to locals of this function, so it relies on Choose not
    // returning until the window is closed. The window is asked directly, since the application's
    // quiet dialogs would cancel the choice unseen.
    QTimer::singleShot(400, &app.MessageFm, [&] {
        camera.Take(app.MessageFm, "choice-box");
        app.MessageFm.close();
    });
    app.MessageFm.Choose(choice);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication qt(argc, argv);
    // Has to follow the application object, whose constructor takes up the user's locale on Unix.
    // Without it, the C library's number functions could expect a decimal comma, and "1.5" would
    // be read as 1.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName("KELVARINOTE");
    const QString first = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (argc == 2 && (first == "--help" || first == "-h")) {
        std::cout << "Usage: kelvarinote-screenshots DIR\nWrites a picture of every window, for each skin.\n";
        return 0;
    }
    // A leading dash is refused so that a mistyped option does not become a folder; a folder of
    // such a name can be given as ./-name. Wrong usage returns 2, a failed start 1.
    if (argc != 2 || first.startsWith('-')) {
        std::cerr << "Usage: kelvarinote-screenshots DIR\n";
        return 2;
    }
    const QString out = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();

    // Holds the settings and the test sound, so the user's own settings folder is not the one
    // used. Declared before the application, it is removed only after the application is gone.
    QTemporaryDir scratch;
    const QString home = AsFolder(scratch.path() + "/home");
    EnsureFolder(home);
    const Installation installation = Installation::OfThisProgram();
    // The settings have to be in the folder before the application starts from it.
    if (const Outcome written = WriteSelfContainedSettings(home, installation.StarterDir()); !written) {
        std::cerr << written.Error.toStdString() << '\n';
        return 1;
    }

    ApplyTheme();
    // The application is given a pointer to this object, so it is declared first and destroyed
    // last.
    QuietDialogs dialogs;
    Application app(installation, &dialogs);
    if (!app.Start(home))
        return 1;
    app.Launchfm.resize(1280, 720);
    // Switched off before the first process runs. The end of main sets it to true, whatever it was
    // here.
    app.Engine.State.Options.Autoplay = false;

    const QString sound =
        test::WriteSound(scratch.path() + "/voice and bell.wav", {Frames{4} * 44100, 44100, 2, test::Encoding::Bits16},
                         [](Frames frame, int channel) {
                             // Four seconds of stereo, 440 Hz on the left and 550 Hz on the right,
                             // fading from 0.5 to about 0.009, so the waveform has a visible
                             // shape.
                             const double time = double(frame) / 44100;
                             return 0.5 * std::exp(-time) * std::sin((440 + 110 * channel) * 6.283 * time);
                         });
    app.Engine.Opener.RouteOpenedFile(sound);
    // Later pictures read the output files of grid cells, so the sound is opened and both runs are
    // made before the first picture.
    app.Engine.Dispatch.RunProcess(process::Reverse, 1);
    app.Engine.Dispatch.RunProcess(process::Reverse, 1);
    Settle();

    // The built-in skin is the one in use at the start.
    for (const QString& skin : ListSkins(home)) {
        // Each skin gets a folder of its own name. One that cannot be applied is passed over, and
        // the exit code stays 0. The same application serves them all, so what one round leaves in
        // a window is still there in the next.
        if (ApplySkin(app.Engine.State.Settings, home, skin))
            PhotographEveryWindow(app, dialogs, out + '/' + skin);
    }
    app.Engine.State.Options.Autoplay = true;
    return 0;
}
