#pragma once

#include "platform/shell/Shell.h"

#include <QList>
#include <QPointer>
#include <QWidget>

namespace kv {

/// The desktop that the user sits at. The consoles that are still open go with it.
class UserDesktop : public Desktop {
public:
    ~UserDesktop() override;

    Outcome OpenConsole(const CommandLine& command, const QString& workingFolder) override;
    bool OpenDocument(const QUrl& document) override;

private:
    QList<QPointer<QWidget>> m_consoles;
};

} // namespace kv
