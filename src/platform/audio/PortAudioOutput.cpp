#include "platform/audio/PortAudioOutput.h"

#include "platform/audio/PortAudioLibrary.h"

#include <portaudio.h>

#include <algorithm>
#include <utility>

namespace kv {
namespace {

/// Short enough for the transport to feel immediate, long enough to ride out a busy machine.
constexpr double kLeastLatency = 0.06;
constexpr int kStereo = 2;

class PortAudioStream final : public OutputStream {
public:
    PortAudioStream(std::shared_ptr<PortAudioLibrary> library, OutputFormat format)
        : m_library(std::move(library)), m_format(format)
    {
    }

    ~PortAudioStream() override
    {
        if (!m_stream)
            return;
        // Closing a running stream would cancel the audio thread wherever it happens to be.
        Pa_StopStream(m_stream);
        Pa_CloseStream(m_stream);
    }

    PaError Open(const PaStreamParameters& device)
    {
        return Pa_OpenStream(&m_stream, nullptr, &device, m_format.SampleRate, paFramesPerBufferUnspecified,
                             paDitherOff, &PortAudioStream::Callback, this);
    }

    OutputFormat Format() const override { return m_format; }
    double Latency() const override { return Pa_GetStreamInfo(m_stream)->outputLatency; }
    bool IsRunning() const override { return Pa_IsStreamActive(m_stream) == 1; }

    bool Start(AudioSource& source) override
    {
        m_source = &source;
        return Pa_StartStream(m_stream) == paNoError;
    }

private:
    static int Callback(const void*, void* output, unsigned long frames, const PaStreamCallbackTimeInfo*,
                        PaStreamCallbackFlags, void* user)
    {
        const auto& self = *static_cast<const PortAudioStream*>(user);
        self.m_source->Render({static_cast<float*>(output), frames * static_cast<size_t>(self.m_format.Channels)});
        return paContinue;
    }

    const std::shared_ptr<PortAudioLibrary> m_library;
    const OutputFormat m_format;
    AudioSource* m_source = nullptr;
    PaStream* m_stream = nullptr;
};

/// ALSA's software devices ("default", "pulse") claim dozens of channels whatever the loudspeakers
/// are, and drop those they cannot place. Only a card's own count can be believed.
int UsableChannels(const PaDeviceInfo& device)
{
    constexpr int kImplausible = 32;
    const bool isSoftware = Pa_GetHostApiInfo(device.hostApi)->type == paALSA &&
                            device.maxOutputChannels >= kImplausible && !QLatin1String(device.name).contains(u"hw:");
    return isSoftware ? kStereo : device.maxOutputChannels;
}

AudioOutput::Opened OpenDevice(const std::shared_ptr<PortAudioLibrary>& library, int index, OutputFormat wanted)
{
    const PaDeviceInfo& info = *Pa_GetDeviceInfo(index);
    PaStreamParameters device{.device = index,
                              .channelCount = std::min(std::max(wanted.Channels, kStereo), UsableChannels(info)),
                              .sampleFormat = paFloat32,
                              .suggestedLatency = std::max(info.defaultHighOutputLatency, kLeastLatency),
                              .hostApiSpecificStreamInfo = nullptr};
    const bool takesRate = Pa_IsFormatSupported(nullptr, &device, wanted.SampleRate) == paFormatIsSupported;
    const int rate = takesRate ? wanted.SampleRate : static_cast<int>(info.defaultSampleRate);

    auto stream = std::make_unique<PortAudioStream>(library, OutputFormat{rate, device.channelCount});
    if (const PaError error = stream->Open(device); error != paNoError)
        return {nullptr, QString("%1: %2.").arg(QString::fromUtf8(info.name), Pa_GetErrorText(error))};
    return {std::move(stream), {}};
}

} // namespace

AudioOutput::Opened PortAudioOutput::Open(const QString& device, OutputFormat wanted)
{
    if (!m_library)
        m_library = std::make_shared<PortAudioLibrary>();

    Opened opened;
    if (const int index = m_library->OutputIndex(device); index >= 0)
        opened = OpenDevice(m_library, index, wanted);
    else if (device.isEmpty())
        opened.Problem = "No sound output device was found.";
    else
        opened.Problem = QString("The device \"%1\" was not found.").arg(device);

    // PortAudio looks for devices only when it starts, so let the next attempt see one plugged in since.
    if (!opened.Stream)
        m_library.reset();
    return opened;
}

} // namespace kv
