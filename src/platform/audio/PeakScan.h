#pragma once

#include "platform/audio/SoundFile.h"

#include <QObject>
#include <QTimer>

#include <atomic>
#include <thread>
#include <vector>

namespace kv {

/// The highest levels in a stretch of sound, 1 being full scale. Of a file with an even number of
/// channels the odd-numbered ones count as left; otherwise every channel counts on both sides.
struct alignas(8) Peak {
    float Left = 0;
    float Right = 0;
};

/// Reads a sound once, in the background, into a fixed number of peaks for drawing. The
/// memory it needs does not depend on the sound's length. GUI thread only.
class PeakScan : public QObject {
    Q_OBJECT
public:
    static constexpr Frames kMostPeaks = 4096;

    PeakScan();

    /// Forgets the last sound and scans `path`; a file that is no sound leaves no peaks.
    void Start(const QString& path);
    /// Ends the scan and waits until it has let go of the file. The peaks found so far stay.
    void Stop();
    void Clear();
    bool IsComplete() const { return m_found == m_peaks.size(); }

    /// The highest levels between two times, as far as the scan has come.
    Peak Between(double fromSeconds, double toSeconds) const;

signals:
    /// More peaks are ready.
    void Advanced();

private:
    template <typename Sample>
    void ScanLevels(SoundFile& file, const std::stop_token& stop);

    QTimer m_poll;

    // Written only while no thread runs.
    double m_secondsPerPeak = 1;
    Frames m_framesPerPeak = 1;

    // Shared with the scan threads, each of which claims the next batch of peaks until none is left.
    std::vector<std::atomic<Peak>> m_peaks;
    std::atomic<size_t> m_claimed = 0;
    std::atomic<size_t> m_found = 0;
    std::atomic<int> m_running = 0;
    /// Last, so that they are joined before anything that they use goes.
    std::vector<std::jthread> m_threads;
};

} // namespace kv
