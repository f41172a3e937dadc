#include "platform/console/UserDesktop.h"

#include "platform/console/ConsoleWindow.h"

#include <QApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>

namespace kv {

UserDesktop::~UserDesktop()
{
    for (const QPointer<QWidget>& console : std::as_const(m_consoles))
        delete console.data();
}

Outcome UserDesktop::OpenConsole(const CommandLine& command, const QString& workingFolder)
{
    auto console = std::make_unique<ConsoleWindow>();
    const Outcome started = console->Start(command, workingFolder);
    if (!started)
        return started;
    // A window that is no child of the modal one would get no keys, Ctrl+C included.
    console->setParent(QApplication::activeModalWidget(), Qt::Window);
    console->setAttribute(Qt::WA_DeleteOnClose);
    console->show();
    m_consoles.removeAll(nullptr);
    m_consoles << console.release();
    return started;
}

bool UserDesktop::OpenDocument(const QUrl& document)
{
    // The desktop's opener says only by its exit code, once it has tried everything, that no program was found; the
    // program that it starts may run on long after, so it is not waited for.
    constexpr int kNoProgramFound = 3;
    const QString opener = QStandardPaths::findExecutable("xdg-open");
    if (opener.isEmpty() || !NoProgramFor)
        return QDesktopServices::openUrl(document);
    auto* open = new QProcess;
    open->setProcessChannelMode(QProcess::ForwardedChannels);
    const QString shown = document.isLocalFile() ? document.toLocalFile() : document.toString();
    QObject::connect(open, &QProcess::finished, open,
                     [open, shown, told = NoProgramFor](int code, QProcess::ExitStatus status) {
                         open->deleteLater();
                         if (status == QProcess::NormalExit && code == kNoProgramFound)
                             told(shown);
                     });
    QObject::connect(open, &QProcess::errorOccurred, open, [open](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            open->deleteLater();
    });
    open->start(opener, {document.toString()});
    return true;
}

} // namespace kv
