/*
 * Makes sounds from functions of frame and channel, writes them with libsndfile, and turns heard
 * samples back into frame numbers. Counting and CountedFrames are inverses that share one scale,
 * and Stretches builds the list of frames that a test can compare with the result.
 */
#include "tests/support/sound/Sounds.h"

#include <QFile>

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>

namespace kv::test {
namespace {

// A power of two, so the division is exact, and a float holds each step up to 1.0, which frame
// 4194303 reaches.
constexpr double kCountingSteps = 1 << 22;

} // namespace

QString WriteSound(const QString& path, const SoundShape& shape, const Signal& signal)
{
    std::vector<double> samples;
    // Frame outside, channel inside gives the interleaved order that libsndfile expects.
    for (Frames frame = 0; frame < shape.Length; ++frame) {
        for (int channel = 0; channel < shape.Channels; ++channel)
            samples.push_back(signal(frame, channel));
    }

    // Indexed by the value of Encoding, so both must keep the same order.
    constexpr int kEncodings[] = {SF_FORMAT_PCM_16, SF_FORMAT_PCM_24, SF_FORMAT_PCM_32, SF_FORMAT_FLOAT};
    // The ending is tested first, so NamesSpeakers has no effect on an AIFF file.
    const int container = path.endsWith(".aif") ? SF_FORMAT_AIFF
                          : shape.NamesSpeakers ? SF_FORMAT_WAVEX
                                                : SF_FORMAT_WAV;
    SF_INFO info{.samplerate = shape.SampleRate,
                 .channels = shape.Channels,
                 .format = container | kEncodings[int(shape.Samples)]};
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    EXPECT_EQ(sf_writef_double(file, samples.data(), shape.Length), shape.Length);
    sf_close(file);
    return path;
}

double Counting(Frames frame, int)
{
    // Counting from 1 keeps frame 0 from being silent, which Listen would leave out.
    return static_cast<double>(frame + 1) / kCountingSteps;
}

Signal Plucks(int sampleRate, double pitch)
{
    return [sampleRate, pitch](Frames frame, int channel) {
        constexpr double kNote = 0.25, kSounding = 0.15;
        const double time = double(frame) / sampleRate, inNote = std::fmod(time, kNote);
        if (inNote >= kSounding)
            return 0.0;
        // The second channel runs a quarter higher: 275 Hz beside 220.
        const double ramp = std::fmod(time * pitch * (1 + 0.25 * channel), 1.0) * 2 - 1;
        // The last 5 ms fade out evenly, so the note meets the silence without a step: 2.5 ms
        // before the end the factor is 0.5.
        return 0.5 * ramp * std::exp(-20 * inNote) * std::min(1.0, (kSounding - inNote) / 0.005);
    };
}

Signal Pad(int sampleRate)
{
    return [sampleRate](Frames frame, int channel) {
        const double time = double(frame) / sampleRate;
        double chord = 0;
        for (const double pitch : {146.8, 220.0, 277.2})
            chord += std::sin(2 * M_PI * pitch * (1 + 0.003 * channel) * time);
        // The swell moves between 0.2 and 1, so the three sines stay within 0.45.
        return 0.15 * chord * (0.6 + 0.4 * std::sin(2 * M_PI * 0.7 * time));
    };
}

std::vector<Frames> CountedFrames(const std::vector<float>& stereo)
{
    std::vector<Frames> frames;
    // Reads the left channel only. A sample of 3/4194304 gives 3 - 1 = frame 2.
    for (size_t left = 0; left < stereo.size(); left += 2)
        frames.push_back(std::llround(stereo[left] * kCountingSteps) - 1);
    return frames;
}

std::vector<Frames> Stretches(std::initializer_list<std::pair<Frames, Frames>> stretches)
{
    std::vector<Frames> frames;
    // The pairs {0, 3} and {5, 6} give 0, 1, 2, 5. A pair whose end is not past its start adds
    // nothing.
    for (auto [frame, end] : stretches) {
        while (frame < end)
            frames.push_back(frame++);
    }
    return frames;
}

} // namespace kv::test
