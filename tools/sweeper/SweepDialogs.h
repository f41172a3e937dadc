#pragma once

#include "platform/dialogs/Dialogs.h"

namespace kv::sweep {

/// Answers as a user does who wants the process to run: yes to going on, no to leaving first to change something.
/// What it is warned of or refused with is kept, since a run that was warned about has not gone as it should.
class SweepDialogs : public Dialogs {
public:
    explicit SweepDialogs(QString folder) : m_folder(std::move(folder)) {}

    QStringList Complaints;
    /// Every message, for the account of a run that failed without a complaint.
    QStringList Shown;

    Answer Ask(BoxKind kind, const QString& text, Buttons buttons, OptionalPlace) override
    {
        Shown << QString(text).replace('\n', ' ');
        // A warning that only informs leaves the run to show whether it went wrong.
        const bool complaint = kind == BoxKind::Error;
        // These questions offer a way out to the user who would rather prepare the input first.
        const bool leaves = text.contains("Exit to do this?") || text.contains("instead?");
        const bool noInput = text.contains("NO VALID INPUT FILE");
        if (complaint || noInput)
            Complaints << QString(text).replace('\n', ' ');
        switch (buttons) {
        case Buttons::Ok:
        case Buttons::OkCancel:
            return Answer::Ok;
        case Buttons::YesNo:
        case Buttons::YesNoCancel:
            return leaves || noInput ? Answer::No : Answer::Yes;
        }
        return Answer::Cancel;
    }

    std::optional<QString> InputQuery(const QString&, const QString&, const QString& value) override
    {
        // A number serves both as a name and as a count of channels.
        return value.isEmpty() ? QString("1") : value;
    }

    QString Choose(const ChoiceRequest& request) override
    {
        Shown << request.Heading;
        for (const ChoiceRequest::Choice& choice : request.Choices) {
            if (!choice.Button.isEmpty())
                return choice.Button;
        }
        return kChoiceCancelled;
    }

    QStringList OpenFiles(const FileRequest&) override { return {}; }

    QString SaveFileName(const FileRequest& request) override
    {
        return m_folder + "out" + QString::number(++m_saved) + request.DefaultExt;
    }

    QString SelectFolder(const FolderRequest&) override { return m_folder; }

private:
    QString m_folder;
    int m_saved = 0;
};

} // namespace kv::sweep
