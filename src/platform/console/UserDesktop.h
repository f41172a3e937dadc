#pragma once

#include "platform/shell/Shell.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

namespace kv {

/// The desktop that the user sits at. The consoles that are still open go with it.
class UserDesktop : public Desktop {
public:
    ~UserDesktop() override;

    Outcome OpenConsole(const CommandLine& command, const QString& workingFolder) override;
    bool OpenDocument(const QUrl& document) override;

    /// Told, some time after OpenDocument, when the desktop has no program that could show the document.
    std::function<void(const QString& document)> NoProgramFor;

private:
    QList<QPointer<QWidget>> m_consoles;
};

} // namespace kv
