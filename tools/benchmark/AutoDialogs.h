#pragma once

#include "platform/dialogs/Dialogs.h"

#include <iostream>

namespace kv::bench {

/// Answers as a cautious user would (No, Cancel, the first choice), so that a measurement never waits for a person.
/// What it was told is printed, since a message during a measurement usually means that the figure is not what it
/// seems.
class AutoDialogs : public Dialogs {
public:
    Answer Ask(BoxKind, const QString& text, Buttons buttons, OptionalPlace = {}) override
    {
        std::cerr << "  (message: " << text.simplified().toStdString() << ")\n";
        switch (buttons) {
        case Buttons::Ok:
            return Answer::Ok;
        case Buttons::YesNo:
            return Answer::No;
        default:
            return Answer::Cancel;
        }
    }
    std::optional<QString> InputQuery(const QString&, const QString&, const QString& value) override { return value; }
    QString Choose(const ChoiceRequest& request) override
    {
        return request.Choices.isEmpty() ? kChoiceCancelled : request.Choices.first().Button;
    }
    QStringList OpenFiles(const FileRequest&) override { return {}; }
    QString SaveFileName(const FileRequest&) override { return {}; }
    QString SelectFolder(const FolderRequest&) override { return {}; }
};

} // namespace kv::bench
