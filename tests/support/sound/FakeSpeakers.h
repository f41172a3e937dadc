#pragma once

#include "platform/audio/AudioOutput.h"

#include <vector>

namespace kv::test {

/// A sound system without a clock: time passes only while the test listens.
class FakeSpeakers : public AudioOutput {
public:
    /// The only rate that the device takes; 0 for any.
    int SampleRate = 0;
    int Channels = 2;
    /// Seconds that the device says it takes to play what it has been given.
    double Latency = 0;
    bool Plugged = true;
    QString LastDevice;

    Opened Open(const QString& device, OutputFormat wanted) override;
    bool InUse() const { return m_source != nullptr; }

    /// What the device is given when it next asks for so many frames, interleaved.
    std::vector<float> Render(size_t frames);
    /// The next frames that are played, or fewer when playback ends. Silent frames are left out, since
    /// they may only mean that the test has outrun the disk.
    std::vector<float> Listen(size_t frames);

private:
    class Stream;

    AudioSource* m_source = nullptr;
};

} // namespace kv::test
