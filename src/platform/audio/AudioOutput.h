#pragma once

#include <QString>

#include <memory>
#include <span>

namespace kv {

struct OutputFormat {
    int SampleRate = 0;
    int Channels = 0;
};

/// What an output stream plays. `Render` runs on the audio thread: it must not lock, allocate or wait.
class AudioSource {
public:
    virtual ~AudioSource() = default;
    virtual void Render(std::span<float> interleaved) noexcept = 0;
};

/// An open device. Destroying it stops the sound; the source is never called afterwards.
class OutputStream {
public:
    virtual ~OutputStream() = default;
    virtual OutputFormat Format() const = 0;
    /// Seconds between rendering a sample and hearing it.
    virtual double Latency() const = 0;
    virtual bool Start(AudioSource& source) = 0;
    /// False once the device has gone.
    virtual bool IsRunning() const = 0;
};

/// The sound system, behind an interface so that everything above it runs without a sound card.
class AudioOutput {
public:
    struct Opened {
        std::unique_ptr<OutputStream> Stream;
        QString Problem; ///< Why there is no stream.
    };

    virtual ~AudioOutput() = default;
    /// Opens `device` (empty: the system's default) in the format nearest to `wanted` that it accepts.
    virtual Opened Open(const QString& device, OutputFormat wanted) = 0;
};

} // namespace kv
