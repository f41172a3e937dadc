#pragma once

#include "platform/observe/Watched.h"

#include <QObject>
#include <QString>

namespace kv {

/// Carries announcements to the speech window, where a screen reader picks them up.
class SpeechChannel : public QObject {
    Q_OBJECT
public:
    /// True while the speech window is open.
    Watched<bool> SpeechOn;

    void SpeakText(const QString& text)
    {
        if (SpeechOn())
            emit Announced(text);
    }

signals:
    /// Replaces the window's text and goes to the clipboard.
    void Announced(const QString& text);
    /// The parameter page's way: into the window whether it is open or not, and not to the clipboard.
    void Written(const QString& text, bool append);
};

} // namespace kv
