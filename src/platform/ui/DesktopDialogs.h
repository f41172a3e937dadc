#pragma once

#include "platform/dialogs/Dialogs.h"

class QWidget;

namespace kv {

/// The desktop's message boxes and file dialogs, over whichever window of the program is in front.
class DesktopDialogs : public Dialogs {
public:
    Answer Ask(BoxKind kind, const QString& text, Buttons buttons, OptionalPlace place) override;
    std::optional<QString> InputQuery(const QString& title, const QString& prompt, const QString& value) override;
    QStringList OpenFiles(const FileRequest& request) override;
    QString SaveFileName(const FileRequest& request) override;
    QString SelectFolder(const FolderRequest& request) override;
};

/// The modal window in front, else the active one, else any that is showing.
QWidget* AskingWindow();

} // namespace kv
