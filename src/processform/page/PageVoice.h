#pragma once

#include "platform/dialogs/Dialogs.h"
#include "platform/observe/Watched.h"
#include "workspace/state/SpeechChannel.h"

#include <QString>

namespace kv {

/// Spells out an abbreviation at the start of a function name, which a screen reader would stumble over.
QString ExpandSpeechAbbreviation(const QString& text);

/// How the page addresses the user: announcements for the speech window, and boxes that are announced first.
class PageVoice {
public:
    PageVoice(SpeechChannel& speech, Dialogs& dialogs) : Boxes(dialogs), m_speech(speech) {}

    Dialogs& Boxes;
    /// "Speech Window Focus": nothing is announced without it.
    Watched<bool> SpeechOn;

    void SpeakText(const QString& text);
    /// The next announcement goes below the last one instead of replacing it.
    void AppendNext() { m_append = true; }

    /// A box with an OK button, announced as "Message: " and its text.
    void Tell(BoxKind kind, const QString& text, OptionalPlace place = {});
    /// A box with an OK button and an announcement of its own, which may be empty.
    void Tell(BoxKind kind, const QString& text, const QString& spoken, OptionalPlace place = {});
    /// A warning with Yes and No; true for Yes.
    bool Ask(const QString& question, const QString& spoken = {}, OptionalPlace place = {});

    /// Deletes the file, if there is one, and says so when it cannot.
    void DeleteFileChecked(const QString& path);

private:
    SpeechChannel& m_speech;
    bool m_append = false;
};

} // namespace kv
