/*
 * Plays one sound at a time and keeps its play state, loop points and the scan of its peaks in
 * step. Requests act on the player first and then announce the new state through Changed; the
 * player's own signals come back here when it finishes or fails. Loop points are held in seconds,
 * and UpdateCourse turns them into the frames that the player follows, so it has to run after a
 * change to them, to Looping or to the span end.
 */
#include "workspace/transport/Transport.h"

#include "platform/text/Text.h"

#include <QFileInfo>

#include <algorithm>

namespace kv {
namespace {

/// Also changes when another file is renamed to `path`, which the time of modification does not show.
QDateTime LastChange(const QString& path)
{
    return QFileInfo(path).metadataChangeTime();
}

} // namespace

Transport::Transport(AudioOutput& output, const Settings& settings, const MarkerList* markers)
    : m_settings(settings), m_markers(markers), m_player(output)
{
    Looping.OnChange(this, [this](bool) { UpdateCourse(); });
    connect(&m_player, &Player::Moved, this, &Transport::Moved);
    connect(&m_player, &Player::Failed, this, &Transport::PlayerFailed);
    connect(&m_player, &Player::Finished, this, [this] {
        // Rewinds before the state changes, so that listeners to Changed find the cursor already
        // moved.
        RewindToLoopStart();
        Enter(PlayState::Stopped);
    });
}

void Transport::Open(const QString& path, double length)
{
    m_path = path;
    // Noted before loading, so that a change to the file during the load makes Shows() false.
    m_fileChanged = LastChange(path);
    m_scanAbandoned = false;
    // The caller's length serves only when the player cannot load the file.
    m_length = m_player.Load(path) ? m_player.Format().Seconds() : std::max(length, 0.0);
    m_peaks.Start(path);
    // Set directly instead of through Enter(): RestoreLoop emits Changed once everything is in
    // place.
    m_state = PlayState::Ready;
    RestoreLoop(0, m_length);
}

void Transport::Close(double length)
{
    m_path.clear();
    m_player.Unload();
    m_peaks.Clear();
    m_length = std::max(length, 0.0);
    m_state = PlayState::Closed;
    RestoreLoop(0, m_length);
}

void Transport::ReleaseFile()
{
    Stop();
    m_peaks.Stop();
    // Asked after the scan has stopped. Half a waveform makes Shows() false, although the path is
    // kept.
    m_scanAbandoned = !m_peaks.IsComplete();
}

bool Transport::Shows(const QString& path) const
{
    return HasSound() && path == m_path && !m_scanAbandoned && LastChange(path) == m_fileChanged;
}

void Transport::Play()
{
    if (!IsOpen() || IsPlaying())
        return;
    // A paused sound goes on from where it stood, with its span end kept.
    if (m_state != PlayState::Paused)
        CueStart();
    // Must follow CueStart, which may have set or dropped the span end.
    UpdateCourse();
    if (m_player.Start(m_settings.WaveDevice == kDefaultWaveDevice ? QString() : m_settings.WaveDevice))
        Enter(PlayState::Playing);
}

void Transport::Pause()
{
    if (!IsPlaying())
        return;
    m_player.Stop();
    Enter(PlayState::Paused);
}

void Transport::Stop()
{
    if (!IsPlaying())
        return;
    m_player.Stop();
    Enter(PlayState::Stopped);
}

void Transport::RestoreLoop(double start, double end)
{
    // Loop points are limited to the sound, which may be shorter than when they were set.
    m_loopStart = std::clamp(Snapped(start), 0.0, m_length);
    // An end of 0 or less means the end of the sound. In a sound of 4 seconds, stored points 1 and
    // 6 become 1 and 4.
    m_loopEnd = end > 0 ? std::min(Snapped(end), m_length) : m_length;
    UpdateCourse();
    emit Changed();
}

void Transport::SetLoopStart(double seconds)
{
    // A start beyond the sound goes back to 0, not to the end.
    m_loopStart = seconds > m_length ? 0 : Snapped(seconds);
    UpdateCourse();
    emit Changed();
    emit LoopEdited(LoopPoint::Start);
}

void Transport::SetLoopEnd(double seconds)
{
    m_loopEnd = Snapped(seconds);
    // A span end would take precedence over the new loop end in UpdateCourse.
    m_spanEnd.reset();
    UpdateCourse();
    emit Changed();
    emit LoopEdited(LoopPoint::End);
}

void Transport::MarkersToLoops()
{
    SetLoopStart(LeftMarker());
    SetLoopEnd(RightMarker().value_or(m_length));
}

void Transport::Enter(PlayState state)
{
    m_state = state;
    emit Changed();
}

void Transport::CueStart()
{
    m_spanEnd.reset();
    switch (From()) {
    case PlayFrom::LoopStart:
        return RewindToLoopStart();
    case PlayFrom::PlayCursor:
        return;
    case PlayFrom::StartOfFile:
        return SetPlayPosition(0);
    case PlayFrom::BothMarkers:
        // An empty optional compares as less than any number, so a missing right marker sets no
        // span. Markers 2 and 5 play from 2 to 5; markers 5 and 2 play from 5 to the loop end.
        if (RightMarker() > LeftMarker())
            m_spanEnd = RightMarker();
        [[fallthrough]];
    case PlayFrom::LeftMarker:
        return SetPlayPosition(LeftMarker());
    }
}

void Transport::UpdateCourse()
{
    const SoundFormat& format = m_player.Format();
    // While looping, the span between the markers is ignored.
    if (Looping())
        m_player.SetCourse({.End = format.ToFrames(m_loopEnd), .LoopStart = format.ToFrames(m_loopStart)});
    else
        m_player.SetCourse({.End = format.ToFrames(m_spanEnd.value_or(m_loopEnd))});
}

void Transport::PlayerFailed(const PlayProblem& problem)
{
    const bool isFile = problem.Where == PlayProblem::Cause::File;
    // Without a device the waveform and the loop points are still of use.
    if (isFile)
        Close(m_length);
    else if (IsPlaying())
        Enter(PlayState::Stopped);
    // Emitted last, so that receivers find the new state already settled.
    emit Failed((isFile ? "Can't play file\n" : "Can't initialize device\n") + problem.Detail);
}

double Transport::Snapped(double seconds) const
{
    const SoundFormat& format = m_player.Format();
    // Going through frames puts the time on a frame: at 44100 Hz, 1.00001 seconds becomes 1.
    return HasSound() ? format.ToSeconds(format.ToFrames(seconds)) : std::clamp(seconds, 0.0, m_length);
}

double Transport::LeftMarker() const
{
    const double time = m_markers ? ToReal(m_markers->From()).value_or(0) : 0;
    // A marker at or past the end counts as 0, as does a missing or unreadable one.
    return time < m_length ? time : 0;
}

std::optional<double> Transport::RightMarker() const
{
    return m_markers ? ToReal(m_markers->To()) : std::nullopt;
}

} // namespace kv
