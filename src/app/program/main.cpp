#include "app/windows/Application.h"
#include "platform/ui/Icons.h"
#include "platform/ui/Theme.h"

#include <QApplication>
#include <QMessageBox>

#include <clocale>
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

int main(int argc, char** argv)
{
    GuardedApplication qt(argc, argv);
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
