/*
 * Times starts of the program and watches it at rest, beside a bare Qt window measured in the same
 * way. For a start, the bench launches itself in a child mode, and the child prints a ready word
 * from its event loop that the parent waits for on a pipe. At rest, the kelvarinote program beside
 * the bench is left alone while its ticks and memory are read from /proc. The children go on
 * running once they are ready, so the parent kills them after taking its reading.
 */
#include "AutoDialogs.h"
#include "Measures.h"

#include "app/windows/Application.h"
#include "platform/ui/Theme.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QProcess>
#include <QTableWidget>
#include <QThread>
#include <QTimer>

#include <unistd.h>

#include <algorithm>
#include <iostream>

namespace kv::bench {
namespace {

constexpr int kStarts = 5;
constexpr const char* kReady = "ready";

/// Says that the window is usable once the event loop has handled what showing it queued.
int ReportReadyAndWait()
{
    // The flush of endl matters, since output to a pipe is otherwise buffered and the parent would
    // not see the word.
    QTimer::singleShot(0, [] { std::cout << kReady << std::endl; });
    return QApplication::exec();
}

/// The milliseconds from starting a program until it says it is ready; nothing when it never does.
std::optional<double> TimeToReady(const QStringList& arguments)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    child.start(QCoreApplication::applicationFilePath(), arguments);
    std::optional<double> took;
    // The limit of ten seconds applies to each wait; the wait also ends with false when the child
    // exits, which leaves the result empty.
    while (child.waitForReadyRead(10000)) {
        if (child.readAll().contains(kReady)) {
            took = clock.nsecsElapsed() / 1e6;
            break;
        }
    }
    child.kill();
    child.waitForFinished();
    return took;
}

double Median(QList<double> values)
{
    // The list is a copy, so sorting it leaves the caller's order alone. An even count gives the
    // upper of the middle two: 1, 2, 3, 4 gives 3.
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values[values.size() / 2];
}

std::optional<double> MedianStart(const QStringList& arguments)
{
    QList<double> times;
    for (int start = 0; start < kStarts; ++start) {
        // One failed start voids the series, since a median of the rest would hide it.
        const std::optional<double> took = TimeToReady(arguments);
        if (!took)
            return std::nullopt;
        times << *took;
    }
    return Median(times);
}

struct Usage {
    double CpuPercent = 0;
    double Megabytes = 0;
};

long CpuTicks(qint64 pid)
{
    QFile stat(QString("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    // The name in brackets may hold blanks; the fields that follow it are plain.
    const QByteArray text = stat.readAll();
    // The last bracket is sought because the name may hold brackets too. Past it and a blank the
    // fields begin with the third of the file, so 11 and 12 are its 14th and 15th: user and system
    // time in ticks.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    return fields.value(11).toLong() + fields.value(12).toLong();
}

double ResidentMegabytes(qint64 pid)
{
    QFile status(QString("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // The value is given in kB: "VmRSS: 153600 kB" yields 150.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
}

/// Starts a program, lets it settle and watches it at rest.
std::optional<Usage> UsageAtRest(const QString& program, const QStringList& arguments, const QString& home)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("KELVARINOTE_HOME", home);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(program, arguments);
    if (!child.waitForStarted())
        return std::nullopt;
    QThread::msleep(2500);
    const long before = CpuTicks(child.processId());
    constexpr double kWatchedSeconds = 3;
    QThread::msleep(unsigned(kWatchedSeconds * 1000));
    const long after = CpuTicks(child.processId());
    // Ticks become seconds through the system's tick rate: 3 ticks at 100 a second are 0.03 s, or
    // 1 % of the 3 s watched.
    Usage usage{.CpuPercent = 100.0 * double(after - before) / double(sysconf(_SC_CLK_TCK)) / kWatchedSeconds,
                .Megabytes = ResidentMegabytes(child.processId())};
    const bool running = child.state() == QProcess::Running;
    child.kill();
    child.waitForFinished();
    return running ? std::optional(usage) : std::nullopt;
}

QString Milliseconds(double value)
{
    return QString::number(value, 'f', 0) + " ms";
}

} // namespace

int RunStartChild(const QString& home)
{
    ApplyTheme();
    // Declared before the application, which is given its address, so that it is destroyed later.
    AutoDialogs dialogs;
    Application application(Installation::OfThisProgram(), &dialogs);
    if (!application.Start(home))
        return 1;
    return ReportReadyAndWait();
}

int RunBareChild()
{
    QMainWindow window;
    window.menuBar()->addMenu("File");
    window.setCentralWidget(new QTableWidget(8, 16));
    window.resize(1280, 720);
    window.show();
    return ReportReadyAndWait();
}

void MeasureStart(const Bench& bench, QList<Figure>& figures)
{
    std::cout << "Starting the program " << kStarts << " times ..." << std::endl;
    const QString home = bench.NewHome("start");
    TimeToReady({"--start-child", home}); // The first start installs the program's files.
    const std::optional<double> program = MedianStart({"--start-child", home});
    const std::optional<double> bare = MedianStart({"--bare-child"});
    constexpr double kLimit = 500;
    // A bare window that did not start costs only the baseline text; the verdict rests on the
    // program alone.
    figures << Figure{.Name = "start to a usable window",
                      .Measured = program ? Milliseconds(*program) : "did not start",
                      .Baseline = bare ? "an empty Qt window " + Milliseconds(*bare) : "-",
                      .Target = "at most " + Milliseconds(kLimit),
                      .Met = program && *program <= kLimit};
}

void MeasureRest(const Bench& bench, QList<Figure>& figures)
{
    std::cout << "Watching the program at rest ..." << std::endl;
    const QString home = bench.NewHome("rest");
    const QString program = QCoreApplication::applicationDirPath() + "/kelvarinote";
    const std::optional<Usage> usage = UsageAtRest(program, {}, home);
    const std::optional<Usage> bare = UsageAtRest(QCoreApplication::applicationFilePath(), {"--bare-child"}, home);
    const auto percent = [](const std::optional<Usage>& use) {
        return use ? QString::number(use->CpuPercent, 'f', 1) + " % CPU" : QString("did not run");
    };
    const auto megabytes = [](const std::optional<Usage>& use) {
        return use ? QString::number(use->Megabytes, 'f', 0) + " MB" : QString("did not run");
    };
    constexpr double kMemoryLimit = 150;
    // A program at rest wakes for nothing: less than a tick in three seconds.
    constexpr double kIdlePercent = 0.4;
    // At 100 ticks a second a single tick over the watch is 0.33 % and passes, two are 0.67 % and
    // do not.
    figures << Figure{.Name = "at rest: processor",
                      .Measured = percent(usage),
                      .Baseline = "an empty Qt window " + percent(bare),
                      .Target = "none",
                      .Met = usage && usage->CpuPercent < kIdlePercent};
    figures << Figure{.Name = "at rest: memory",
                      .Measured = megabytes(usage),
                      .Baseline = "an empty Qt window " + megabytes(bare),
                      .Target = "at most " + QString::number(kMemoryLimit) + " MB",
                      .Met = usage && usage->Megabytes <= kMemoryLimit};
}

} // namespace kv::bench
