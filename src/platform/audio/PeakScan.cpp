/*
 * Reduces a sound file to a row of peaks on up to three threads while the GUI thread polls for
 * progress. Start sizes m_peaks and then launches the threads. Each of them claims batches through
 * m_claimed, reads with its own SoundFile and stores finished peaks as atomics, so Between can
 * read them at any moment without a lock. The vector itself must not be resized while a thread
 * runs, which is why Clear stops the scan first.
 */
#include "platform/audio/PeakScan.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <type_traits>
#include <utility>

namespace kv {
namespace {

constexpr Frames kSamplesPerRead = 32768;
constexpr int kPollMilliseconds = 10;
constexpr size_t kPeaksPerBatch = 128;
/// Decoding takes longer than reading, so a long sound is shared among a few threads.
constexpr Frames kSamplesPerThread = 4'000'000;
constexpr Frames kMostThreads = 3;

// Between runs on the GUI thread while peaks are being stored, so neither side may have to wait.
// The alignment of Peak to 8 bytes serves this.
static_assert(std::atomic<Peak>::is_always_lock_free);

/// Gathers extremes in independent lanes, a form that compilers turn into vector instructions.
/// Even lanes see the left channels and odd lanes the right ones.
template <typename Sample>
class Extremes {
public:
    // The samples must be whole frames, beginning with the first channel. Otherwise left and right
    // would swap lanes.
    void Add(std::span<const Sample> samples)
    {
        // Local copies cannot overlap the samples, so the compiler is free to keep them in
        // registers.
        Lanes low = m_low;
        Lanes high = m_high;
        const auto take = [&](size_t lane, Sample sample) {
            // A comparison with NaN is false, so a NaN sample leaves both extremes as they were.
            low[lane] = sample < low[lane] ? sample : low[lane];
            high[lane] = sample > high[lane] ? sample : high[lane];
        };
        const Sample* next = samples.data();
        for (size_t rows = samples.size() / kLanes; rows > 0; --rows, next += kLanes) {
            for (size_t lane = 0; lane < kLanes; ++lane)
                take(lane, next[lane]);
        }
        for (size_t lane = 0; lane < samples.size() % kLanes; ++lane)
            take(lane, next[lane]);
        m_low = low;
        m_high = high;
    }

    Peak Result(int channels) const
    {
        constexpr float kFullScale = std::is_floating_point_v<Sample> ? 1.0f : 32768.0f;
        std::array<float, 2> sides{};
        for (size_t lane = 0; lane < kLanes; ++lane) {
            // Both extremes start at 0, so the level is never negative. A 16-bit low of -32768
            // gives exactly 1.
            const float level = std::max(-static_cast<float>(m_low[lane]), static_cast<float>(m_high[lane]));
            sides[lane % 2] = std::max(sides[lane % 2], std::min(level / kFullScale, 1.0f));
        }
        // With an odd number of channels, a channel changes between even and odd lanes from frame
        // to frame, so the sides cannot be told apart.
        if (channels % 2 != 0)
            sides.fill(std::ranges::max(sides));
        return {sides[0], sides[1]};
    }

private:
    // 4 lanes for float and 8 for 16-bit samples; the number must stay even to keep left and right
    // apart.
    static constexpr size_t kLanes = 16 / sizeof(Sample);
    using Lanes = std::array<Sample, kLanes>;

    Lanes m_low{};
    Lanes m_high{};
};

} // namespace

PeakScan::PeakScan()
{
    connect(&m_poll, &QTimer::timeout, this, [this] {
        // The count is checked before the signal goes out, so the last Advanced comes after all
        // threads have stored their peaks.
        if (m_running == 0)
            m_poll.stop();
        emit Advanced();
    });
}

void PeakScan::Start(const QString& path)
{
    Clear();
    std::optional<SoundFile> file = SoundFile::Open(path);
    if (!file)
        return;

    const SoundFormat format = file->Format();
    // Rounded up, so that the peaks never exceed kMostPeaks. 10000 frames give 3 frames per peak
    // and 3334 peaks, the last of which covers a single frame.
    m_framesPerPeak = (format.Length + kMostPeaks - 1) / kMostPeaks;
    m_secondsPerPeak = format.ToSeconds(m_framesPerPeak);
    m_peaks = std::vector<std::atomic<Peak>>(static_cast<size_t>((format.Length - 1) / m_framesPerPeak + 1));

    // A minute of stereo at 44100 Hz has 5292000 samples and gets 2 threads.
    const Frames threads = std::min(format.Length * format.Channels / kSamplesPerThread + 1, kMostThreads);
    // Each thread needs its own open file, since reading moves the file's position. If the file
    // has changed meanwhile, the scan goes on with the threads it has.
    while (file && file->Format() == format) {
        // Counted before the thread starts, so that the poll cannot see 0 while one is still
        // starting.
        ++m_running;
        m_threads.emplace_back([this, sound = std::move(*file)](const std::stop_token& stop) mutable {
            if (sound.Format().IsFloat)
                ScanLevels<float>(sound, stop);
            else
                ScanLevels<std::int16_t>(sound, stop);
            --m_running;
        });
        file = std::ssize(m_threads) < threads ? SoundFile::Open(path) : std::nullopt;
    }
    m_poll.start(kPollMilliseconds);
}

void PeakScan::Stop()
{
    // Destroying a jthread asks it to stop and joins it. ScanLevels looks for the request before
    // each read.
    m_threads.clear();
}

void PeakScan::Clear()
{
    Stop();
    m_peaks.clear();
    m_claimed = 0;
    m_found = 0;
}

Peak PeakScan::Between(double fromSeconds, double toSeconds) const
{
    const auto count = static_cast<double>(m_peaks.size());
    // Rounds outwards to whole peaks: at 0.01 seconds per peak, 0.025 to 0.041 takes peaks 2, 3
    // and 4. Peaks not scanned yet count as silence.
    const auto first = static_cast<size_t>(std::clamp(std::floor(fromSeconds / m_secondsPerPeak), 0.0, count));
    const auto end = static_cast<size_t>(std::clamp(std::ceil(toSeconds / m_secondsPerPeak), 0.0, count));
    Peak highest;
    for (size_t index = first; index < end; ++index) {
        const Peak peak = m_peaks[index];
        highest = {std::max(highest.Left, peak.Left), std::max(highest.Right, peak.Right)};
    }
    return highest;
}

template <typename Sample>
void PeakScan::ScanLevels(SoundFile& file, const std::stop_token& stop)
{
    const SoundFormat& format = file.Format();
    const Frames framesPerRead = std::min(m_framesPerPeak, kSamplesPerRead / format.Channels);
    std::vector<Sample> buffer(static_cast<size_t>(framesPerRead * format.Channels));

    // fetch_add gives each batch to one thread only. One seek per batch is enough, because its
    // peaks lie one after another in the file.
    for (size_t first = 0; (first = m_claimed.fetch_add(kPeaksPerBatch)) < m_peaks.size();) {
        Frames position = static_cast<Frames>(first) * m_framesPerPeak;
        if (!file.Seek(position))
            return;
        for (size_t index = first; index < std::min(first + kPeaksPerBatch, m_peaks.size()); ++index) {
            Extremes<Sample> extremes;
            for (const Frames end = std::min(position + m_framesPerPeak, format.Length); position < end;) {
                const Frames count = std::min(framesPerRead, end - position);
                const auto samples = std::span(buffer).first(static_cast<size_t>(count * format.Channels));
                // Leaving early keeps m_found below the number of peaks, so IsComplete stays
                // false.
                if (stop.stop_requested() || !file.Read(samples))
                    return;
                extremes.Add(samples);
                position += count;
            }
            m_peaks[index] = extremes.Result(format.Channels);
            ++m_found;
        }
    }
}

} // namespace kv
