/*
 * Acts as a sound device that moves only when a test pulls frames from it. Starting a stream
 * registers its source with the speakers, Render and Listen draw from that source, and destroying
 * the stream removes it. There is one slot for a source, so streams must not overlap, and the
 * speakers must outlive them.
 */
#include "tests/support/sound/FakeSpeakers.h"

#include <QDeadlineTimer>
#include <QTest>

#include <algorithm>

namespace kv::test {

class FakeSpeakers::Stream : public OutputStream {
public:
    Stream(FakeSpeakers& speakers, OutputFormat format) : m_speakers(speakers), m_format(format) {}
    ~Stream() override { m_speakers.m_source = nullptr; }

    OutputFormat Format() const override { return m_format; }
    double Latency() const override { return m_speakers.Latency; }
    // Read afresh on each call, so a test can pull the plug while a stream is open.
    bool IsRunning() const override { return m_speakers.Plugged; }

    bool Start(AudioSource& source) override
    {
        m_speakers.m_source = &source;
        return true;
    }

private:
    FakeSpeakers& m_speakers;
    OutputFormat m_format;
};

AudioOutput::Opened FakeSpeakers::Open(const QString& device, OutputFormat wanted)
{
    LastDevice = device;
    if (!Plugged)
        return {nullptr, "Unplugged."};
    // With SampleRate 48000 a wish for 44100 is answered with 48000; with 0 it is granted. The
    // wished channel count gives way to Channels.
    return {std::make_unique<Stream>(*this, OutputFormat{SampleRate != 0 ? SampleRate : wanted.SampleRate, Channels})};
}

std::vector<float> FakeSpeakers::Render(size_t frames)
{
    std::vector<float> samples(frames * size_t(Channels));
    // Needs a started stream: there is no check for a missing source here.
    m_source->Render(samples);
    return samples;
}

std::vector<float> FakeSpeakers::Listen(size_t frames)
{
    std::vector<float> heard;
    const QDeadlineTimer patience(30'000);
    while (m_source && heard.size() < frames * size_t(Channels) && !patience.hasExpired()) {
        const std::vector<float> frame = Render(1);
        // A frame is skipped only if all its channels are zero. The wait runs the event loop,
        // where playback can go on or end.
        if (std::ranges::all_of(frame, [](float sample) { return sample == 0; }))
            QTest::qWait(1);
        else
            heard.insert(heard.end(), frame.begin(), frame.end());
    }
    return heard;
}

} // namespace kv::test
