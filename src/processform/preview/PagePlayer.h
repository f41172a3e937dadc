#pragma once

#include "processform/session/ProcessForm.h"
#include "workspace/transport/Transport.h"

#include <QObject>

namespace kv {

/// The parameter page's player: it holds the input's sound when the page opens, and then whichever preview is shown.
class PagePlayer : public QObject {
public:
    PagePlayer(ProcessForm& form, const Settings& settings, AudioOutput& output);

    kv::Transport Transport;
    /// "Play Source": the input instead of the preview.
    Watched<bool> PlaySource;
    Watched<QString> Prompt;

    /// `path` is the sound of the preview that the page shows; empty for none.
    void ShowPreviewSound(const QString& path);
    /// Brings back the sound that the player had before it was closed.
    void Reopen();
    void ClosePlayer() { Transport.Close(); }

private:
    void ShowSoundInPlayer(const QString& path);
    void ShowSelection(bool show);

    Page& m_page;
    QString m_preview;
};

} // namespace kv
