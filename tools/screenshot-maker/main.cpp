// Writes a picture of every window of the program, in each skin, after a short piece of typical work: a sound on the
// grid, two processes run on it and the speed change's page open.

#include "app/windows/Application.h"
#include "platform/files/FileOperations.h"
#include "platform/files/Installation.h"
#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"
#include "platform/ui/Theme.h"
#include "tests/support/sound/Sounds.h"
#include "workspace/processes/ProcessNumbers.h"
#include "workspace/settings/QuietSetup.h"
#include "workspace/settings/SkinFiles.h"
#include "workspace/settingsview/SettingsCommands.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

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
    Answer Ask(BoxKind, const QString&, Buttons buttons, OptionalPlace = {}) override
    {
        return buttons == Buttons::Ok ? Answer::Ok : buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
    }
    std::optional<QString> InputQuery(const QString&, const QString&, const QString& value) override { return value; }
    QString Choose(const ChoiceRequest&) override { return kChoiceCancelled; }
    QStringList OpenFiles(const FileRequest&) override { return {}; }
    QString SaveFileName(const FileRequest&) override { return {}; }
    QString SelectFolder(const FolderRequest&) override { return {}; }
};

constexpr int kSpeedChange = 197;

void Settle(int milliseconds = 250)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

class Photographer {
public:
    explicit Photographer(QString folder) : m_folder(std::move(folder)) { QDir().mkpath(m_folder); }

    void Take(QWidget& window, const QString& name)
    {
        const QString path = QString("%1/%2-%3.png").arg(m_folder).arg(++m_count, 2, 10, QChar('0')).arg(name);
        if (window.grab().save(path))
            std::cout << path.toStdString() << '\n';
        else
            std::cerr << "Cannot write " << path.toStdString() << '\n';
    }

    /// Opens a window as the program would, takes it once it has settled, and closes it again; a modal window's
    /// loop is still running then.
    void TakeWhileOpen(QWidget& window, const QString& name, const std::function<void()>& open)
    {
        QTimer::singleShot(400, &window, [this, &window, name] {
            window.raise();
            Take(window, name);
            window.close();
        });
        open();
        Settle(500);
        window.close();
    }

private:
    QString m_folder;
    int m_count = 0;
};

void PhotographEveryWindow(Application& app, const QString& folder)
{
    Photographer camera(folder);
    app.Launchfm.raise();
    app.Launchfm.activateWindow();
    Settle();
    camera.Take(app.Launchfm, "main-window");

    // The page is taken while the real road has it open.
    ProcessForm& form = app.Engine.Form;
    const auto show = form.Operate;
    form.Operate = [&] {
        QTimer::singleShot(400, &app.GenFm3, [&] {
            camera.Take(app.GenFm3, "parameter-page");
            app.GenFm3.reject();
        });
        show();
    };
    app.Engine.Dispatch.RunProcess(kSpeedChange, 1);
    form.Operate = show;

    const auto shown = [](QWidget& window) { return [&window] { window.show(); }; };
    const QString usage = app.Engine.State.Folders.BatDir + "Usage1.txt";
    const std::tuple<QWidget*, const char*, std::function<void()>> windows[] = {
        {&app.BrkFm, "graph-editor", shown(app.BrkFm)},
        {&app.Envirfm, "settings-page", [&] { app.Launchfm.findChild<QAction*>("Setup1")->trigger(); }},
        {&app.PvocFm, "fft-settings", [&] { app.Launchfm.findChild<QAction*>("Settings1")->trigger(); }},
        {&app.ColFm, "data-editor",
         [&] {
             // A table whose operation has both a value and a threshold shows every part of the page.
             const QString table = app.Engine.State.Folders.TempDir + "pitch curve.brk";
             WriteLines(table, {"0 60", "1.5 64", "3 62"});
             app.Engine.DataEditor.OpenDataEditor({table, app.Engine.State.Folders.TempDir, "pitch curve", 241, 5});
         }},
        {&app.Splitfm, "band-editor", shown(app.Splitfm)},
        {&app.MixFm, "mix-editor", shown(app.MixFm)},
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

    ChoiceRequest choice{.Caption = "OUTPUTS",
                         .Heading = "Where should the outputs go?",
                         .Choices = {{"GRID", "Place each output in a cell of its own"},
                                     {"FOLDER", "Leave the outputs in the temporary folder"}}};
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
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName("KELVARINOTE");
    if (argc != 2) {
        std::cerr << "Usage: kelvarinote-screenshots DIR\n";
        return 2;
    }
    const QString out = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();

    QTemporaryDir scratch;
    const QString home = AsFolder(scratch.path() + "/home");
    EnsureFolder(home);
    const Installation installation = Installation::OfThisProgram();
    if (const Outcome written = WriteSelfContainedSettings(home, installation.StarterDir()); !written) {
        std::cerr << written.Error.toStdString() << '\n';
        return 1;
    }

    ApplyTheme();
    QuietDialogs dialogs;
    Application app(installation, &dialogs);
    if (!app.Start(home))
        return 1;
    app.Launchfm.resize(1280, 720);
    app.Engine.State.Options.Autoplay = false;

    const QString sound =
        test::WriteSound(scratch.path() + "/voice and bell.wav", {Frames{4} * 44100, 44100, 2, test::Encoding::Bits16},
                         [](Frames frame, int channel) {
                             const double time = double(frame) / 44100;
                             return 0.5 * std::exp(-time) * std::sin((440 + 110 * channel) * 6.283 * time);
                         });
    app.Engine.Opener.RouteOpenedFile(sound);
    app.Engine.Dispatch.RunProcess(process::Reverse, 1);
    app.Engine.Dispatch.RunProcess(process::Reverse, 1);
    Settle();

    PhotographEveryWindow(app, out + "/default");
    for (const QString& skin : ListSkins(home)) {
        if (ApplySkin(app.Engine.State.Settings, home, skin))
            PhotographEveryWindow(app, out + '/' + skin);
    }
    app.Engine.State.Options.Autoplay = true;
    return 0;
}
