/*
 * Decides whether the player holds the current preview or the input's sound, and opens it in
 * Transport. Changes of preview or of PlaySource end in Reopen, which makes that choice.
 */
#include "processform/preview/PagePlayer.h"

#include "platform/text/Text.h"

namespace kv {

PagePlayer::PagePlayer(ProcessForm& form, const Settings& settings, AudioOutput& output)
    : Transport(output, settings, &form.Page.Markers), m_page(form.Page)
{
    connect(&m_page, &Page::SettingUp, this, &PagePlayer::ClosePlayer);
    connect(&m_page, &Page::Ready, this, [this] { ShowPreviewSound({}); });
    connect(&form, &ProcessForm::Closing, this, &PagePlayer::ClosePlayer);
    connect(&Transport, &Transport::Failed, this, [this](const QString& message) { m_page.Voice.Boxes.Note(message); });
    PlaySource.OnChange(this, [this](bool) { Reopen(); });
    m_page.Switches.ShowSelection.OnChange(this, [this](bool show) { ShowSelection(show); });
}

void PagePlayer::ShowPreviewSound(const QString& path)
{
    m_preview = path;
    // Changing PlaySource calls Reopen through its watcher, so the direct call is needed only when
    // it is already off. The path must be stored before either.
    if (PlaySource())
        PlaySource = false;
    else
        Reopen();
}

void PagePlayer::Reopen()
{
    if (!PlaySource() && !m_preview.isEmpty())
        ShowSoundInPlayer(m_preview);
    else
        ShowSoundInPlayer(m_page.Setup.InfileType <= FileType::Analysis ? m_page.Setup.PlayerFile : QString());
}

void PagePlayer::ShowSoundInPlayer(const QString& path)
{
    Prompt = path.isEmpty() ? "NO SOUND TO PLAY YET" : "HIT SPACEBAR or PLAY BUTTON TO PLAY SOUND";
    m_page.LoadedSound = path;
    if (path.isEmpty())
        return ClosePlayer();
    Transport.Open(path);
    // Only after Open, because the loop is checked against the length of the new sound.
    if (m_page.Switches.ShowSelection())
        ShowSelection(true);
}

void PagePlayer::ShowSelection(bool show)
{
    const double start = show ? ToReal(m_page.Setup.LoopStart).value_or(0) : 0;
    const double end = show ? ToReal(m_page.Setup.LoopEnd).value_or(0) : 0;
    // A start beyond the end of the sound falls back to 0: with a length of 3, a start of 5
    // becomes 0. Unreadable loop points also count as 0.
    Transport.RestoreLoop(start < Transport.Length() ? start : 0, end);
}

} // namespace kv
