/*
 * Measures two costs of the editors: the processor time a transport uses after it was stopped, and
 * the time a graph view takes to follow one dragged point. Both drive the real classes in this
 * process, the first with fake speakers and the second with simulated mouse events on a visible
 * window, and append a figure with its verdict. Processor time is read for the whole process, so
 * anything else running in it would count too.
 */
#include "Measures.h"

#include "editors/breakpoint/window/GraphView.h"
#include "tests/support/sound/FakeSpeakers.h"
#include "tests/support/sound/Sounds.h"
#include "workspace/transport/Transport.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>

#include <cmath>
#include <iostream>

namespace kv::bench {
namespace {

double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

} // namespace

void MeasureStoppedPlayer(const Bench& bench, QList<Figure>& figures)
{
    std::cout << "Watching a stopped player ..." << std::endl;
    constexpr int kRate = 44100;
    const QString path =
        test::WriteSound(bench.ScratchDir + "short.wav", {Frames{10} * kRate, kRate, 2, test::Encoding::Bits16},
                         [](Frames frame, int) { return 0.3 * std::sin(double(frame) / 20); });
    test::FakeSpeakers speakers;
    Settings settings;
    Transport transport(speakers, settings);
    transport.Open(path);
    transport.Play();
    // Half a second is played before the stop, and the wait below lets work left over from it
    // finish before the first reading.
    speakers.Listen(kRate / 2);
    transport.Stop();
    QTest::qWait(200);

    constexpr int kIdleMilliseconds = 3000;
    const double before = CpuSeconds();
    QEventLoop idle; // Unlike a test's wait, this sleeps until something is due.
    QTimer::singleShot(kIdleMilliseconds, &idle, &QEventLoop::quit);
    idle.exec();
    const double used = CpuSeconds() - before;
    // The target of none allows 10 ms of processor time over the 3 s, about 0.3 % of one core.
    figures << Figure{.Name = "a stopped player, 3 s at rest",
                      .Measured = QString::number(used * 1000, 'f', 1) + " ms CPU",
                      .Baseline = "-",
                      .Target = "none",
                      .Met = used < 0.010};
}

void MeasureDrag(const Bench&, QList<Figure>& figures)
{
    std::cout << "Dragging a point on a full graph ..." << std::endl;
    GraphData data = NewGraph({.XLow = 0, .XHigh = 10, .YLow = 0, .YMid = 0.5, .YHigh = 1});
    data.Points.clear();
    for (int point = 0; point < kMaxGraphPoints; ++point) {
        // Dividing by the count less one puts the first point at 0 and the last at 10, so the
        // points fill the whole width.
        const double x = 10.0 * point / (kMaxGraphPoints - 1);
        data.Points.append({PlainNumber(x), PlainNumber(0.5 + 0.4 * std::sin(x * 3))});
    }
    Graph graph;
    graph.Assign(data);
    GraphView view(graph);
    view.resize(1000, 600);
    view.show();
    // A window that never appears gives no drawing time, so no figure is appended.
    if (!QTest::qWaitForWindowExposed(&view))
        return;

    const auto pixel = [&](double x, double y) {
        return view.PixelOf({graph.Scale().PlaceOfX(x), graph.Scale().PlaceOfY(y)}).toPoint();
    };
    constexpr int kMoves = 400;
    const GraphPoint& grabbed = graph.Points()[kMaxGraphPoints / 2];
    QTest::mousePress(&view, Qt::LeftButton, {}, pixel(grabbed.X(), grabbed.Y()));
    QElapsedTimer clock;
    clock.start();
    for (int move = 0; move < kMoves; ++move) {
        // The height climbs from 0.1 to 0.884 in 50 steps and falls back, eight times in 400
        // moves.
        QTest::mouseMove(&view, pixel(5, 0.1 + 0.8 * (move % 50) / 50.0));
        // repaint draws at once; update would let several moves share one drawing.
        view.repaint();
    }
    const double perMove = double(clock.nsecsElapsed()) / 1e6 / kMoves;
    QTest::mouseRelease(&view, Qt::LeftButton, {}, pixel(5, 0.5));
    // A move must be drawn within a frame of the screen.
    constexpr double kFrameMs = 16;
    figures << Figure{.Name = QString("drag on a graph of %1 points").arg(graph.Count()),
                      .Measured = QString::number(perMove, 'f', 2) + " ms a move",
                      .Baseline = "-",
                      .Target = "within a frame, 16 ms",
                      .Met = perMove <= kFrameMs};
}

} // namespace kv::bench
