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

/// Puts a large modal window over the asking one, at the top of the screen. The first time it also gets its starting
/// size, which `enlarge` increases on a wide screen.
void PlaceAsPage(QWidget* window, bool enlarge);

} // namespace kv
