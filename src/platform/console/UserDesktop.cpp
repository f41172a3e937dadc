#include "platform/console/UserDesktop.h"

#include "platform/console/ConsoleWindow.h"

#include <QApplication>
#include <QDesktopServices>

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
    return QDesktopServices::openUrl(document);
}

} // namespace kv
