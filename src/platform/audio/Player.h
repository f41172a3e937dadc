#pragma once

#include "platform/audio/AudioOutput.h"
#include "platform/audio/CourseReader.h"
#include "platform/audio/SoundFile.h"

#include <QObject>
#include <QTimer>

#include <memory>

namespace kv {

class SoundStream;

struct PlayProblem {
    enum class Cause { Device, File };
    Cause Where;
    QString Detail;
};

/// Plays one sound file. While it is silent it holds no device, file, thread or timer.
/// GUI thread only.
class Player : public QObject {
    Q_OBJECT
public:
    explicit Player(AudioOutput& output);
    ~Player() override;

    /// Stops and takes another sound, at its start. False, and no sound, when the file is not one.
    bool Load(const QString& path);
    void Unload();
    /// All zero without a sound.
    const SoundFormat& Format() const { return m_format; }

    /// Plays on from `Position`; `Failed` tells why when it cannot.
    bool Start(const QString& device);
    /// Falls silent and keeps the position.
    void Stop();
    bool IsPlaying() const { return m_stream != nullptr; }

    /// While playing, what is being heard; otherwise where playing would go on from.
    Frames Position() const;
    void Seek(Frames position);
    void SetCourse(const Course& course);

signals:
    void Moved();
    /// The end of a course without a loop has been heard, and the player has stopped.
    void Finished();
    /// The player has stopped, or could not start.
    void Failed(const kv::PlayProblem& problem);

private:
    void Poll();
    bool Fail(PlayProblem::Cause cause, const QString& detail);

    AudioOutput& m_output;
    QString m_path;
    SoundFormat m_format;
    Frames m_position = 0;
    Course m_course;
    std::unique_ptr<SoundStream> m_stream;
    std::unique_ptr<OutputStream> m_device;
    QTimer m_poll;
};

} // namespace kv
