#include "app/windows/Application.h"
#include "platform/ui/Icons.h"
#include "platform/ui/Theme.h"

#include <QApplication>
#include <QMessageBox>

#include <clocale>
#include <cstdio>
#include <cstring>
#include <exception>

namespace {

/// Shows an exception that escapes a handler, and goes on: the user's patch is worth more than a clean exit.
class GuardedApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& error) {
            QMessageBox::critical(activeWindow(), applicationName(), error.what());
            return true;
        }
    }
};

} // namespace

constexpr const char* kUsage =
    "Usage: kelvarinote [FILE]\n"
    "Opens the workstation; FILE (a sound, or a text file for the spare file) becomes the source of row A.\n"
    "The program folder is $KELVARINOTE_HOME, else the XDG data folder.\n";

int main(int argc, char** argv)
{
    // Answered before any window exists, so that it works without a display.
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    GuardedApplication qt(argc, argv);
    // What Qt does not take for itself must be the one file.
    const QStringList arguments = QApplication::arguments().mid(1);
    if (arguments.size() > 1 || (arguments.size() == 1 && arguments[0].startsWith('-'))) {
        std::fprintf(stderr, "kelvarinote: unknown arguments: %s\n%s", arguments.join(' ').toLocal8Bit().constData(),
                     kUsage);
        return 2;
    }
    // Qt adopts the user's locale, and the C libraries must go on writing numbers with a point.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName("KELVARINOTE");
    QApplication::setDesktopFileName("kelvarinote");
    QApplication::setWindowIcon(kv::ProgramIcon());
    kv::ApplyTheme();

    kv::Application application(kv::Installation::OfThisProgram());
    QObject::connect(
        &application.Launchfm, &kv::TLaunchfm::Closed, &qt, [] { QApplication::exit(); }, Qt::QueuedConnection);
    try {
        application.Start(kv::FindProgramFolder(), QApplication::arguments().value(1).trimmed());
    } catch (const std::exception& error) {
        // The start-up ends where it failed, and the window stays for the user to close, as after a refused one.
        QMessageBox::critical(&application.Launchfm, QApplication::applicationName(), error.what());
    }
    return QApplication::exec();
}
