/*
 * Measures three costs of the program and prints them: scanning a sound for its waveform against a
 * bare read of the same file, dragging a point on a full graph, and the processor time that passes
 * while a stopped player idles. The application object is built first, since the widgets, timers
 * and event loops depend on it, and one temporary folder holds the sounds for the whole run. No
 * figure is compared with a limit, so the exit code is 0 whatever was measured.
 */
#include "editors/breakpoint/window/GraphView.h"
#include "platform/audio/PeakScan.h"
#include "platform/audio/SoundFile.h"
#include "tests/support/sound/FakeSpeakers.h"
#include "workspace/transport/Transport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <thread>

namespace kv {
namespace {

constexpr int kRate = 44'100;

/// The memory that the process holds now.
double ResidentMib()
{
    QFile statm("/proc/self/statm");
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    // The second field of statm counts resident pages, so 2560 pages of 4096 bytes give 10 MiB.
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024 * 1024) : 0;
}

/// A stereo tone in 16 bits, written a block at a time so that the writing holds no more memory than the reading.
void WriteLongTone(const QString& path, Frames frames)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    // Writes the bytes as they lie in memory, so the header is right only on a little-endian
    // machine. The casts at the calls set the width of each field, and changing one would shift
    // all that follows.
    const auto put = [&](auto value) { file.write(reinterpret_cast<const char*>(&value), sizeof(value)); };
    // Two channels of two bytes make 4 bytes a frame. Thirty minutes are 79,380,000 frames or
    // 317,520,000 bytes, well within the 32 bits of the header field; a length near 2^30 frames
    // would not fit.
    const auto bytes = std::uint32_t(frames * 4);
    file.write("RIFF");
    // What follows this field before the samples: 4 bytes of WAVE, 24 of the format chunk and 8 of
    // the data chunk's head.
    put(std::uint32_t(36 + bytes));
    file.write("WAVEfmt ");
    put(std::uint32_t(16));
    put(std::uint16_t(1));
    put(std::uint16_t(2));
    put(std::uint32_t(kRate));
    put(std::uint32_t(kRate * 4));
    put(std::uint16_t(4));
    put(std::uint16_t(16));
    file.write("data");
    put(bytes);
    std::vector<std::int16_t> block(2 * 65536);
    // The inner loop advances `done`. One minute is 2,646,000 frames: 40 full blocks and a last
    // one of 24,560.
    for (Frames done = 0; done < frames;) {
        const Frames count = std::min<Frames>(65536, frames - done);
        for (Frames frame = 0; frame < count; ++frame, ++done) {
            // The phase comes from the position in the whole file, so the tone runs on without a
            // jump between blocks.
            const double level = 16000 * std::sin(2 * std::numbers::pi * 440 * double(done) / kRate);
            block[std::size_t(2 * frame)] = std::int16_t(level);
            block[std::size_t(2 * frame + 1)] = std::int16_t(-level);
        }
        file.write(reinterpret_cast<const char*>(block.data()), qint64(count * 4));
    }
}

/// Seconds that libsndfile needs to read the whole file in the cheapest form, blocks of 16-bit samples.
double PlainRead(const QString& path)
{
    QElapsedTimer clock;
    clock.start();
    std::optional<SoundFile> file = SoundFile::Open(path);
    const SoundFormat format = file->Format();
    constexpr Frames kBlock = 32768;
    std::vector<std::int16_t> block(std::size_t(kBlock * format.Channels));
    for (Frames done = 0; done < format.Length; done += kBlock) {
        const Frames count = std::min<Frames>(kBlock, format.Length - done);
        if (!file->Read(std::span(block).first(std::size_t(count * format.Channels))))
            return 0;
    }
    return double(clock.nsecsElapsed()) / 1e9;
}

struct Scanned {
    double Seconds = 0;
    /// The most memory held while scanning, beyond what was held before.
    double GrowthMib = 0;
};

// Polls the scan from this thread, which relies on the scan advancing by itself. The time can run
// over by about one sleep, and a peak of memory that falls between two polls goes unseen.
Scanned Waveform(const QString& path)
{
    // Read before the scan exists, so that everything it allocates counts as growth.
    const double before = ResidentMib();
    double most = before;
    QElapsedTimer clock;
    clock.start();
    PeakScan scan;
    scan.Start(path);
    while (!scan.IsComplete()) {
        most = std::max(most, ResidentMib());
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return {double(clock.nsecsElapsed()) / 1e9, most - before};
}

/// The best of a few runs, so that a busy moment of the machine does not count.
template <typename Measure>
double Best(Measure measure)
{
    double best = 1e9;
    for (int run = 0; run < 5; ++run)
        best = std::min(best, measure());
    return best;
}

void BenchWaveforms(const QTemporaryDir& folder)
{
    std::printf("waveform of a stereo 16-bit sound at %d Hz (best of 5, the file in the page cache)\n", kRate);
    std::printf("%8s %10s %14s %8s %22s\n", "minutes", "read (s)", "waveform (s)", "ratio", "memory while scanning");
    for (const int minutes : {1, 10, 30}) {
        const QString path = folder.filePath(QString("long%1.wav").arg(minutes));
        WriteLongTone(path, Frames(minutes) * 60 * kRate);
        PlainRead(path); // Into the page cache.
        const double read = Best([&] { return PlainRead(path); });
        double growth = 0;
        // The time kept is the smallest of the five runs, but the growth is the largest.
        const double waveform = Best([&] {
            const Scanned scanned = Waveform(path);
            growth = std::max(growth, scanned.GrowthMib);
            return scanned.Seconds;
        });
        std::printf("%8d %10.3f %14.3f %8.2f %18.1f MiB\n", minutes, read, waveform, waveform / read, growth);
        // The longest file takes about 300 MiB, so each is gone before the next is written.
        QFile::remove(path);
    }
}

void BenchDrag()
{
    GraphData data = NewGraph({.XLow = 0, .XHigh = 10, .YLow = 0, .YMid = 0.5, .YHigh = 1});
    data.Points.clear();
    // Dividing by one less than the number of points puts the first at x = 0 and the last at x =
    // 10. The heights stay between 0.1 and 0.9, inside the scale.
    for (int point = 0; point < kMaxGraphPoints; ++point) {
        const double x = 10.0 * point / (kMaxGraphPoints - 1);
        data.Points.append({PlainNumber(x), PlainNumber(0.5 + 0.4 * std::sin(x * 3))});
    }
    Graph graph;
    graph.Assign(data);
    GraphView view(graph);
    view.resize(1000, 600);
    view.show();
    if (!QTest::qWaitForWindowExposed(&view))
        return;

    // Goes from graph values to a place on the scale and from there to a widget pixel, so the
    // mouse lands on the point whatever the window's size.
    const auto pixel = [&](double x, double y) {
        return view.PixelOf({graph.Scale().PlaceOfX(x), graph.Scale().PlaceOfY(y)}).toPoint();
    };
    constexpr int kMoves = 400;
    const int middle = kMaxGraphPoints / 2;
    const GraphPoint& grabbed = graph.Points()[middle];
    QTest::mousePress(&view, Qt::LeftButton, {}, pixel(grabbed.X(), grabbed.Y()));
    QElapsedTimer clock;
    clock.start();
    for (int move = 0; move < kMoves; ++move) {
        // The height climbs from 0.1 to 0.884 in 50 steps and starts again, while x stays at 5.
        QTest::mouseMove(&view, pixel(5, 0.1 + 0.8 * (move % 50) / 50.0));
        // Paints at once. A mere update request could be merged with later ones, and the figure
        // would then miss some of the painting.
        view.repaint();
    }
    const double perMove = double(clock.nsecsElapsed()) / 1e6 / kMoves;
    QTest::mouseRelease(&view, Qt::LeftButton, {}, pixel(5, 0.5));
    std::printf("\ndrag on a graph of %d points, %dx%d: %.2f ms a mouse move with its repaint\n", graph.Count(),
                view.width(), view.height(), perMove);
}

// User and system time of the whole process, so work on other threads is counted too.
double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// A player that has played and been stopped should leave the processor alone.
void BenchStoppedPlayer(const QTemporaryDir& folder)
{
    const QString path = folder.filePath("short.wav");
    WriteLongTone(path, Frames(10) * kRate);
    test::FakeSpeakers speakers;
    Settings settings;
    Transport transport(speakers, settings);
    transport.Open(path);
    transport.Play();
    speakers.Listen(kRate / 2);
    transport.Stop();
    // Lets work left over from the stop finish before the first reading.
    QTest::qWait(200);

    constexpr int kIdleMilliseconds = 3000;
    const double before = CpuSeconds();
    QEventLoop idle; // Unlike a test's wait, this sleeps until something is due.
    QTimer::singleShot(kIdleMilliseconds, &idle, &QEventLoop::quit);
    idle.exec();
    std::printf("\na stopped player: %.1f ms of processor time in %d ms\n", (CpuSeconds() - before) * 1000,
                kIdleMilliseconds);
}

} // namespace
} // namespace kv

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QTemporaryDir folder;
    kv::BenchWaveforms(folder);
    kv::BenchStoppedPlayer(folder);
    kv::BenchDrag();
    return 0;
}
