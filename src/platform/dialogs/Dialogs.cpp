/*
 * Builds the yes-or-no and single-path questions on Ask, OpenFiles and SaveFileName, which a
 * derived class supplies, so the rules about extensions and overwriting hold for whatever boxes it
 * shows.
 */
#include "platform/dialogs/Dialogs.h"

#include "platform/files/Paths.h"

namespace kv {

bool Dialogs::Confirm(const QString& text, Buttons buttons, OptionalPlace place)
{
    const Answer answer = Ask(BoxKind::Confirmation, text, buttons, place);
    return answer == Answer::Yes || answer == Answer::Ok;
}

bool Dialogs::Check(const Outcome& outcome, OptionalPlace place)
{
    if (!outcome)
        Error(outcome.Error, place);
    return bool(outcome);
}

bool Dialogs::MayOverwrite(const QString& path)
{
    return !FileExists(path) ||
           Ask(BoxKind::Warning, path + " already exists.\nDo you want to replace it?", Buttons::YesNo) == Answer::Yes;
}

QString Dialogs::OpenFile(const FileRequest& request)
{
    // A cancelled dialog gives an empty list, for which value(0) is an empty path.
    return OpenFiles(request).value(0);
}

QString Dialogs::SaveFile(const FileRequest& request)
{
    QString path = SaveFileName(request);
    if (path.isEmpty())
        return {};
    // The extension is added before MayOverwrite looks, so the question is about the final name:
    // "song" with ".hst" asks about "song.hst".
    if (ExtensionOf(path).isEmpty())
        path += request.DefaultExt;
    return MayOverwrite(path) ? path : QString();
}

} // namespace kv
