#pragma once

#include "platform/audio/PeakScan.h"
#include "platform/audio/Player.h"
#include "platform/observe/Watched.h"
#include "workspace/markers/MarkerList.h"
#include "workspace/settings/Settings.h"

#include <QDateTime>
#include <QObject>

#include <optional>

namespace kv {

enum class PlayState {
    Closed,
    /// Open, and not played yet.
    Ready,
    Playing,
    Paused,
    Stopped,
};

/// Where playback starts, except after a pause.
enum class PlayFrom { LoopStart, PlayCursor, StartOfFile, LeftMarker, BothMarkers };
enum class LoopPoint { Start, End };

/// A sound with its waveform, its loop points and the state of its playback. Times are seconds.
class Transport : public QObject {
    Q_OBJECT
public:
    /// A window without markers passes none.
    Transport(AudioOutput& output, const Settings& settings, const MarkerList* markers = nullptr);

    /// Unticked, playback ends at the loop end, or at the right marker when it started from both markers.
    Watched<bool> Looping{true};
    Watched<PlayFrom> From{PlayFrom::LoopStart};

    /// Makes `path` the sound, looped whole, and starts on its waveform. Where it is no sound, `length` stands in
    /// so that loop points can still be set.
    void Open(const QString& path, double length = 0);
    /// When this returns, nothing reads the file any more.
    void Close(double length = 0);
    /// Lets go of the file, but stays open and keeps the waveform found so far.
    void ReleaseFile();
    /// True when opening `path` would change nothing.
    bool Shows(const QString& path) const;

    PlayState State() const { return m_state; }
    bool IsOpen() const { return m_state != PlayState::Closed; }
    bool IsPlaying() const { return m_state == PlayState::Playing; }
    const QString& Path() const { return m_path; }
    bool HasSound() const { return m_player.Format().Length > 0; }
    double Length() const { return m_length; }
    const PeakScan& Peaks() const { return m_peaks; }

    void Play();
    void Pause();
    /// Only while playing.
    void Stop();

    double PlayPosition() const { return m_player.Format().ToSeconds(m_player.Position()); }
    void SetPlayPosition(double seconds) { m_player.Seek(m_player.Format().ToFrames(seconds)); }
    void RewindToLoopStart() { SetPlayPosition(m_loopStart); }

    double LoopStart() const { return m_loopStart; }
    double LoopEnd() const { return m_loopEnd; }
    /// Brings back stored loop points, which is no edit. An end of 0 or less is the end of the sound.
    void RestoreLoop(double start, double end);
    /// A start beyond the sound is its beginning.
    void SetLoopStart(double seconds);
    void SetLoopEnd(double seconds);
    void MarkersToLoops();

signals:
    /// The sound, the state or a loop point.
    void Changed();
    void Moved();
    void LoopEdited(kv::LoopPoint point);
    /// A message for the user.
    void Failed(const QString& message);

private:
    void Enter(PlayState state);
    void CueStart();
    void UpdateCourse();
    void PlayerFailed(const PlayProblem& problem);
    /// The time of the nearest sample within the sound.
    double Snapped(double seconds) const;
    double LeftMarker() const;
    std::optional<double> RightMarker() const;

    const Settings& m_settings;
    const MarkerList* m_markers;
    Player m_player;
    PeakScan m_peaks;
    PlayState m_state = PlayState::Closed;
    QString m_path;
    QDateTime m_fileChanged;
    bool m_scanAbandoned = false;
    double m_length = 0;
    double m_loopStart = 0;
    double m_loopEnd = 0;
    /// Set while the span between the markers is played.
    std::optional<double> m_spanEnd;
};

} // namespace kv
