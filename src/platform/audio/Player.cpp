/*
 * Connects a sound file to an output device for as long as it plays. Start opens both and puts a
 * SoundStream between them; a timer then watches the stream, the file and the device, and Stop
 * takes everything down again. m_position and m_course outlast the stream, so the next Start goes
 * on with them. While a stream exists, changes are passed on to it as well.
 */
#include "platform/audio/Player.h"

#include "platform/audio/SoundStream.h"

#include <QFileInfo>

#include <algorithm>
#include <utility>

namespace kv {
namespace {

constexpr int kPollMilliseconds = 16;

} // namespace

Player::Player(AudioOutput& output) : m_output(output)
{
    m_poll.setInterval(kPollMilliseconds);
    m_poll.setTimerType(Qt::PreciseTimer);
    connect(&m_poll, &QTimer::timeout, this, &Player::Poll);
}

Player::~Player()
{
    Stop();
}

bool Player::Load(const QString& path)
{
    // The old sound goes even if the new one cannot be opened.
    Unload();
    const std::optional<SoundFile> file = SoundFile::Open(path);
    if (!file)
        return false;
    m_path = path;
    m_format = file->Format();
    return true;
}

void Player::Unload()
{
    // Must come before m_position is reset, because Stop stores the stream's position there.
    Stop();
    m_path.clear();
    m_format = {};
    m_position = 0;
    m_course = {};
}

bool Player::Start(const QString& device)
{
    Stop();
    std::optional<SoundFile> file = SoundFile::Open(m_path);
    if (!file)
        return Fail(PlayProblem::Cause::File, "The file cannot be read as a sound.");
    // The file may have changed since Load, so its format is taken again.
    m_format = file->Format();

    AudioOutput::Opened opened = m_output.Open(device, {m_format.SampleRate, m_format.Channels});
    if (!opened.Stream)
        return Fail(PlayProblem::Cause::Device, opened.Problem);
    m_device = std::move(opened.Stream);
    // Built for the format that the device really has, which may differ from the one asked for.
    m_stream =
        std::make_unique<SoundStream>(std::move(*file), m_device->Format(), m_device->Latency(), m_position, m_course);
    if (!m_device->Start(*m_stream))
        return Fail(PlayProblem::Cause::Device, "The device does not start.");
    m_poll.start();
    return true;
}

void Player::Stop()
{
    m_poll.stop();
    m_device.reset(); // First, because the audio thread reads the stream until then.
    // The device has played out all that it was given, so that is where the sound goes on from.
    if (m_stream)
        m_position = m_stream->Position();
    m_stream.reset();
}

Frames Player::Position() const
{
    return m_stream ? m_stream->HeardPosition() : m_position;
}

void Player::Seek(Frames position)
{
    // Without a sound the length is 0, so the position stays 0.
    m_position = std::clamp<Frames>(position, 0, m_format.Length);
    if (m_stream)
        m_stream->Seek(m_position);
    emit Moved();
}

void Player::SetCourse(const Course& course)
{
    m_course = course;
    if (m_stream)
        m_stream->SetCourse(course);
}

void Player::Poll()
{
    // The timer runs only between a successful Start and the next Stop, so stream and device both
    // exist here. Progress is asked first, so that a sound that has ended is not reported as a
    // failure.
    const SoundStream::Outcome progress = m_stream->Progress();
    if (progress == SoundStream::Outcome::Ended) {
        // Stopping before the signal lets a receiver see a silent player and call Start again.
        Stop();
        emit Finished();
    } else if (progress == SoundStream::Outcome::Unreadable) {
        Fail(PlayProblem::Cause::File, "The file was cut short while it played.");
    } else if (!QFileInfo::exists(m_path)) {
        Fail(PlayProblem::Cause::File, "The file was removed while it played.");
    } else if (!m_device->IsRunning()) {
        Fail(PlayProblem::Cause::Device, "The device has stopped.");
    } else {
        emit Moved();
    }
}

bool Player::Fail(PlayProblem::Cause cause, const QString& detail)
{
    // Also clears away a device or stream that a failed Start has left half set up.
    Stop();
    emit Failed({cause, detail});
    return false;
}

} // namespace kv
