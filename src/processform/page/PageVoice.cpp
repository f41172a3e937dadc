/*
 * Sends the page's announcements to the speech channel and opens its message boxes. Tell and Ask
 * hand their spoken text to SpeakText before the box opens, so the words go out while the user has
 * yet to answer.
 */
#include "processform/page/PageVoice.h"

#include "platform/files/FileOperations.h"

#include <utility>

namespace kv {

QString ExpandSpeechAbbreviation(const QString& text)
{
    // The rest of the text follows unchanged, so "PSX" becomes "P S X".
    static const std::pair<QString, QString> kSpokenForms[] = {
        {"FLT", "Filt "}, {"ENV", "Env "}, {"GRN", "Grain "}, {"CYC", "Distort "}, {"PS", "P S "}};
    for (const auto& [abbreviation, spoken] : kSpokenForms) {
        if (text.startsWith(abbreviation))
            return spoken + text.mid(abbreviation.size());
    }
    return text;
}

void PageVoice::SpeakText(const QString& text)
{
    // The append flag is used up only by an announcement that goes out. With speech off or an
    // empty text it stays set for the next one.
    if (SpeechOn() && !text.isEmpty())
        emit m_speech.Written(ExpandSpeechAbbreviation(text), std::exchange(m_append, false));
}

void PageVoice::Tell(BoxKind kind, const QString& text, OptionalPlace place)
{
    Tell(kind, text, "Message: " + text, place);
}

void PageVoice::Tell(BoxKind kind, const QString& text, const QString& spoken, OptionalPlace place)
{
    SpeakText(spoken);
    Boxes.Ask(kind, text, Buttons::Ok, place);
}

bool PageVoice::Ask(const QString& question, const QString& spoken, OptionalPlace place)
{
    SpeakText(spoken);
    return Boxes.Ask(BoxKind::Warning, question, Buttons::YesNo, place) == Answer::Yes;
}

void PageVoice::DeleteFileChecked(const QString& path)
{
    if (!EraseFile(path))
        Boxes.Error("UNABLE TO DELETE FILE:\n" + path, kPagePlace);
}

} // namespace kv
