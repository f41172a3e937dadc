#pragma once

#include "platform/dialogs/Dialogs.h"

#include <algorithm>

namespace kv::test {

/// Stands in for the user: answers from the queues below, cancels when a queue is empty, and keeps what it was shown.
class ScriptedDialogs : public Dialogs {
public:
    /// For boxes with more than one button.
    QList<Answer> Answers;
    /// For input queries and the choice box.
    QStringList Texts;
    /// For open, save and folder dialogs; an entry may hold several files, one to a line.
    QStringList Paths;
    /// With the queues empty, agrees as a user who presses Enter would: Yes or OK, the offered text, the first
    /// choice. File dialogs are still cancelled.
    bool Agreeing = false;

    /// The text of every box and the prompt of every query.
    QStringList Shown;
    QList<FileRequest> FileRequests;

    Answer Ask(BoxKind, const QString& text, Buttons buttons, OptionalPlace = {}) override
    {
        Shown << text;
        if (buttons == Buttons::Ok)
            return Answer::Ok;
        if (Answers.isEmpty() && Agreeing)
            return buttons == Buttons::OkCancel ? Answer::Ok : Answer::Yes;
        if (Answers.isEmpty())
            return buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
        return Answers.takeFirst();
    }

    std::optional<QString> InputQuery(const QString&, const QString& prompt, const QString& value) override
    {
        Shown << prompt;
        if (Texts.isEmpty())
            return Agreeing ? std::optional(value) : std::nullopt;
        return Texts.takeFirst();
    }

    QString Choose(const ChoiceRequest& request) override
    {
        const auto first = std::find_if(request.Choices.begin(), request.Choices.end(),
                                        [](const ChoiceRequest::Choice& choice) { return !choice.Button.isEmpty(); });
        const QString offered = Agreeing && first != request.Choices.end() ? first->Button : QString();
        return InputQuery({}, request.Heading, offered).value_or(kChoiceCancelled);
    }
    QStringList OpenFiles(const FileRequest& request) override
    {
        return SaveFileName(request).split('\n', Qt::SkipEmptyParts);
    }

    QString SaveFileName(const FileRequest& request) override
    {
        FileRequests << request;
        return NextPath();
    }

    QString SelectFolder(const FolderRequest&) override { return NextPath(); }

private:
    QString NextPath() { return Paths.isEmpty() ? QString() : Paths.takeFirst(); }
};

} // namespace kv::test
