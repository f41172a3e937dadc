/*
 * Measures the work of the running program: single requests, whole patches, the largest parameter
 * page and waveform scans. The first three drive a RunningProgram, a full application in a home of
 * its own, through its engine. For requests and patches the program's own cost is the elapsed time
 * less what the timing log gives for the external programs, so the log is emptied just before the
 * clock starts. Waveform scans need no application and are set against a plain read of the same
 * file. The sounds are synthesised into the scratch folder.
 */
#include "AutoDialogs.h"
#include "Measures.h"

#include "app/windows/Application.h"
#include "platform/audio/PeakScan.h"
#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"
#include "platform/ui/Theme.h"
#include "processform/description/DescriptionReader.h"
#include "workspace/processes/ProcessNumbers.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTimer>

#include <sndfile.h>

#include <cmath>
#include <iostream>
#include <memory>
#include <numbers>
#include <thread>
#include <vector>

namespace kv::bench {
namespace {

constexpr int kRate = 44100;
/// Speed change on its parameter page.
constexpr int kSpeedChange = 197;

/// Writes a stereo tone in pieces, so that a long file needs little memory.
QString WriteTone(const QString& path, double seconds, int channels = 2)
{
    SF_INFO info{.frames = 0, .samplerate = kRate, .channels = channels, .format = SF_FORMAT_WAV | SF_FORMAT_PCM_16};
    SNDFILE* file = sf_open(path.toUtf8().constData(), SFM_WRITE, &info);
    if (!file)
        return {};
    const sf_count_t total = sf_count_t(seconds * kRate);
    constexpr sf_count_t kPiece = 65536;
    std::vector<float> samples(size_t(kPiece * channels));
    for (sf_count_t done = 0; done < total;) {
        // The last piece is cut to what remains: 3 s are 132300 frames, written as 65536, 65536
        // and 1228.
        const sf_count_t count = std::min(kPiece, total - done);
        // The phase is taken from the frame's place in the whole file, so the tone runs on without
        // a jump between pieces; channel 0 sounds at 220 Hz and channel 1 at 330 Hz.
        for (sf_count_t frame = 0; frame < count; ++frame)
            for (int channel = 0; channel < channels; ++channel)
                samples[size_t(frame * channels + channel)] = float(
                    0.3 * std::sin(2 * std::numbers::pi * (220.0 + 110 * channel) * double(done + frame) / kRate));
        sf_writef_float(file, samples.data(), count);
        done += count;
    }
    sf_close(file);
    return path;
}

double Seconds(const QElapsedTimer& clock)
{
    return double(clock.nsecsElapsed()) / 1e9;
}

QString Ms(double seconds)
{
    return QString::number(seconds * 1000, 'f', 0) + " ms";
}

/// The program with its windows, in a program folder of its own.
struct RunningProgram {
    // Declared before App, which is given its address, so that it is destroyed after App.
    AutoDialogs Dialogs;
    std::unique_ptr<Application> App;

    RunningProgram(const Bench& bench, const QString& name)
    {
        ApplyTheme();
        App = std::make_unique<Application>(Installation::OfThisProgram(), &Dialogs);
        // A failed start leaves App empty, and callers must test it before Work or OpenSource,
        // which dereference it.
        if (!App->Start(bench.NewHome(name))) {
            App.reset();
            return;
        }
        // Without a sound device every playback would look for one again, which is not the run's cost.
        App->Engine.State.Options.Autoplay = false;
        QApplication::processEvents();
    }

    Engine& Work() { return App->Engine; }

    bool OpenSource(int row, const QString& sound)
    {
        // The load call names no row, so the selection must be set first.
        Work().Navigator.SelectGridCell({row, 0});
        return Work().Loader.LoadFile(LoadKind::RowSource, sound);
    }

    /// The page renders its defaults as soon as it is shown.
    void RenderDefaults()
    {
        // Operate is replaced by an immediate Render, so the page's request goes through without
        // anybody pressing a button. The lambda keeps a reference to the engine's form and is
        // stored in that same form.
        ProcessForm& form = Work().Form;
        form.Operate = [&form] { form.Render(); };
    }
};

struct Overheads {
    QList<double> Direct;
    QList<double> Page;
    double Bare = 0;
};

double Median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values[values.size() / 2];
}

/// The seconds that one request takes beyond its programs, or nothing when it made no cell.
std::optional<double> TimeRequest(const Bench& bench, RunningProgram& program, int process, double* bare = nullptr)
{
    Engine& engine = program.Work();
    // The result is expected one column to the right of the current cell. The place is worked out
    // before the run, so that a selection moved by the run does not change what is checked.
    const CellPos output{engine.Grid.Current().Row, engine.Grid.Current().Col + 1};
    // The return value is dropped: the call empties the log, so that the reading after the run
    // covers this request alone.
    bench.TakeProgramSeconds();
    QElapsedTimer clock;
    clock.start();
    engine.Dispatch.RunProcess(process, 1);
    // Work that the request left in the event queue belongs to its cost, so it is handled before
    // the clock is read.
    QApplication::processEvents();
    const double took = Seconds(clock);
    const double programs = bench.TakeProgramSeconds();
    // The programs' time is added even when no cell came of the request.
    if (bare)
        *bare += programs;
    if (engine.Grid.Cell(output).OutFile.isEmpty()) {
        std::cerr << "  (no cell " << output.Row << "," << output.Col
                  << "; status: " << engine.State.Status.State().toStdString() << ")\n";
        return std::nullopt;
    }
    return took - programs;
}

} // namespace

void MeasureRequests(const Bench& bench, QList<Figure>& figures)
{
    std::cout << "Running single requests ..." << std::endl;
    constexpr int kRuns = 8;
    Overheads overheads;
    const auto measure = [&](const QString& name, int process, QList<double>& extras, bool page) {
        RunningProgram program(bench, name);
        // A program that does not start or a source that does not load leaves the list empty,
        // which the figure reports as no cell.
        if (!program.App || !program.OpenSource(1, WriteTone(bench.ScratchDir + name + ".wav", 3)))
            return;
        if (page)
            program.RenderDefaults();
        for (int run = 0; run < kRuns; ++run)
            if (const auto extra = TimeRequest(bench, program, process, &overheads.Bare))
                extras << *extra;
    };
    measure("direct", process::Reverse, overheads.Direct, false);
    measure("page", kSpeedChange, overheads.Page, true);
    constexpr double kLimit = 0.030;
    const auto figure = [&](const QString& road, const QList<double>& extra) {
        // Both roads share one baseline, the summed time of the programs divided by the 16 planned
        // runs. A single run without a cell leaves fewer than eight values and misses the target.
        return Figure{.Name = "request to placed cell, " + road,
                      .Measured = extra.size() == kRuns ? "+" + Ms(Median(extra)) : "no cell",
                      .Baseline = "its programs " + Ms(overheads.Bare / (2 * kRuns)) + " a run",
                      .Target = "at most +" + Ms(kLimit),
                      .Met = extra.size() == kRuns && Median(extra) <= kLimit};
    };
    figures << figure("fixed command", overheads.Direct) << figure("parameter page", overheads.Page);
}

namespace {

/// The seconds that one command takes on a sound of the given length: the mean of a few runs, each on the result
/// of the one before.
double CommandSeconds(const Bench& bench, RunningProgram& prober, int row, double length)
{
    const QString sound = WriteTone(bench.ScratchDir + QString("probe %1.wav").arg(row), length);
    if (!prober.OpenSource(row, sound))
        return 0;
    // Loading may have run programs of its own; they are cleared from the log before the commands.
    bench.TakeProgramSeconds();
    for (int run = 0; run < 3; ++run)
        prober.Work().Dispatch.RunProcess(process::Reverse, 1);
    const ProgramTimes times = bench.TakeProgramTimes();
    // The mean leaves out the file queries in time and count alike. Zero means that no command
    // ran, and SoundLengthFor takes it as failure.
    return times.Commands ? times.CommandSeconds() / times.Commands : 0;
}

/// The length of sound on which one command takes `seconds`. A program's start costs the same on any sound, so
/// the time is fitted to a line through two lengths.
double SoundLengthFor(const Bench& bench, double seconds)
{
    RunningProgram prober(bench, "probe");
    if (!prober.App)
        return 0;
    constexpr double kShort = 10;
    constexpr double kLong = 60;
    const double onShort = CommandSeconds(bench, prober, 1, kShort);
    const double onLong = CommandSeconds(bench, prober, 2, kLong);
    if (onShort <= 0 || onLong <= 0)
        return 0;
    // With 0.06 s on 10 s of sound and 0.16 s on 60 s, the slope is 0.002, and 0.2 s needs 10 +
    // 0.14 / 0.002 = 80 s. Noise can make the slope zero or negative; then the longer reading is
    // scaled in proportion, so that 0.05 s on 60 s gives 240 s.
    const double perSecond = (onLong - onShort) / (kLong - kShort);
    const double length = perSecond > 0 ? kShort + (seconds - onShort) / perSecond : kLong * seconds / onLong;
    // Kept between one second and ten minutes, so a usable length never equals the 0 that marks
    // failure.
    return std::clamp(length, 1.0, 600.0);
}

} // namespace

void MeasurePatch(const Bench& bench, QList<Figure>& figures)
{
    std::cout << "Building and running patches ..." << std::endl;
    // A source on which one command takes about 0.2 s.
    const double length = SoundLengthFor(bench, 0.2);
    if (length <= 0)
        return;
    const QString source = WriteTone(bench.ScratchDir + "patch source.wav", length);

    RunningProgram program(bench, "patch");
    if (!program.App)
        return;
    Engine& engine = program.Work();
    const int columns = engine.Grid.ColCount();
    // The patch is held to 128 cells or fewer in whole rows: 20 columns give at most 6 rows and
    // 120 cells.
    const int rows = std::min(engine.Grid.RowCount(), 128 / columns);

    struct Walk {
        int Cells = 0;
        double Took = 0;
        ProgramTimes Bare;
        /// Beyond the programs, file-information queries included.
        double Added() const { return Took - Bare.Seconds; }
    };
    const auto build = [&](int firstRow, int lastRow) {
        for (int row = firstRow; row <= lastRow; ++row) {
            // OpenSource puts the selection at column 0 of the row, and the requests are to fill
            // the cells to its right one after another. The first that makes no cell ends the
            // build.
            if (!program.OpenSource(row, source))
                return false;
            for (int column = 0; column < columns; ++column)
                if (!TimeRequest(bench, program, process::Reverse))
                    return false;
        }
        return true;
    };
    const auto walk = [&] {
        bench.TakeProgramSeconds();
        QElapsedTimer clock;
        clock.start();
        engine.PatchRuns.RunWholePatch();
        QApplication::processEvents();
        return Walk{
            .Cells = int(engine.Grid.RunList.Names().size()), .Took = Seconds(clock), .Bare = bench.TakeProgramTimes()};
    };

    // The machine may be busy for a moment, so each patch is walked twice and the walk that added less counts.
    const auto betterWalk = [&] {
        const Walk first = walk();
        const Walk second = walk();
        return first.Added() <= second.Added() ? first : second;
    };

    // Rows are counted from 1.
    const int fewRows = std::max(1, rows / 4);
    // The smaller patch must be walked before the remaining rows are built, because a walk runs
    // the whole patch that the grid holds by then. Eight rows give a smaller patch of two.
    const bool builtFew = build(1, fewRows);
    const Walk few = builtFew ? betterWalk() : Walk{};
    const bool builtAll = builtFew && build(fewRows + 1, rows);
    const Walk all = builtAll ? betterWalk() : Walk{};

    constexpr double kRatio = 1.15;
    const double ratio = all.Bare.Seconds > 0 ? all.Took / all.Bare.Seconds : 0;
    const double commandRatio = all.Bare.CommandSeconds() > 0 ? all.Took / all.Bare.CommandSeconds() : 0;
    const double command = all.Bare.Commands ? all.Bare.CommandSeconds() / all.Bare.Commands : 0;
    figures << Figure{.Name = QString("patch of %1 cells (%2 s commands)").arg(all.Cells).arg(command, 0, 'f', 2),
                      .Measured = builtAll ? QString::number(all.Took, 'f', 1) + " s" : "could not be built",
                      .Baseline =
                          QString("its programs %1 s, ratio %2").arg(all.Bare.Seconds, 0, 'f', 1).arg(ratio, 0, 'f', 3),
                      .Target = "ratio at most " + QString::number(kRatio),
                      .Met = builtAll && ratio <= kRatio};
    // Met stays true, so this line informs without affecting the exit code.
    figures << Figure{
        .Name = "  the same against its commands alone",
        .Measured = "",
        .Baseline =
            QString("commands %1 s, ratio %2").arg(all.Bare.CommandSeconds(), 0, 'f', 1).arg(commandRatio, 0, 'f', 3),
        .Target = "-",
        .Met = true};
    const auto perCell = [](const Walk& walk) { return walk.Cells ? walk.Added() / walk.Cells : 0; };
    // Within a millisecond a cell, or a tenth of the smaller patch's cost, whichever is larger.
    const double allowed = std::max(0.001, perCell(few) * 0.1);
    figures << Figure{.Name = QString("patch cost a cell, %1 against %2 cells").arg(all.Cells).arg(few.Cells),
                      .Measured = "+" + Ms(perCell(all)),
                      .Baseline = "+" + Ms(perCell(few)) + " with " + QString::number(few.Cells) + " cells",
                      .Target = "no growth",
                      .Met = builtAll && perCell(all) <= perCell(few) + allowed};
}

void MeasureLargestPage(const Bench& bench, QList<Figure>& figures)
{
    std::cout << "Opening the largest parameter page ..." << std::endl;
    RunningProgram program(bench, "page");
    if (!program.App)
        return;
    Engine& engine = program.Work();

    // The process with the most parameters, among those whose page takes a sound.
    const QString batDir = engine.State.Folders.BatDir;
    // Parameter count first, number second: sorting the pairs backwards puts the largest page in
    // front, and among equals the higher number.
    QList<std::pair<int, int>> bySize;
    // Multiline mode lets the caret match at each line start, so a line beginning with [197]
    // yields 197. A file that cannot be read counts as empty.
    static const QRegularExpression header(R"(^\[(\d+)\])", QRegularExpression::MultilineOption);
    for (const char* name : {"CmdData.txt", "CmdData2.txt"})
        for (const auto& match : header.globalMatch(QString::fromUtf8(ReadBytes(batDir + name).value_or(QByteArray()))))
            if (const int number = match.captured(1).toInt(); number > 0) {
                const LoadedDescription loaded = LoadProcessDescription(batDir, number);
                if (loaded.Found())
                    bySize << std::pair(loaded.Description.ParamCount(), number);
            }
    std::sort(bySize.rbegin(), bySize.rend());
    program.OpenSource(1, WriteTone(bench.ScratchDir + "page source.wav", 3));

    // Timed from the hand-over to the page until the window has handled what showing it queued.
    struct TimedHost : ProcessFormHost {
        // The page's real host, to which the call is passed on; it must be set before this host is
        // installed.
        ProcessFormHost* Page = nullptr;
        QElapsedTimer Clock;
        FormResult ShowProcessForm(const FormSetup& setup) override
        {
            Clock.start();
            return Page->ShowProcessForm(setup);
        }
    } host;
    host.Page = engine.Hosts.Form;
    engine.Hosts.Form = &host;
    const auto show = engine.Form.Operate;
    QList<double> times;
    engine.Form.Operate = [&] {
        // The timer is queued before show(), so a show() that waits in an event loop of its own
        // still has its closing call pending.
        QTimer::singleShot(0, program.App.get(), [&] {
            times << Seconds(host.Clock);
            program.App->GenFm3.reject();
        });
        show();
    };

    int shown = 0;
    int params = 0;
    constexpr int kOpenings = 5;
    for (const auto& [count, number] : std::as_const(bySize)) {
        // Cleared for each candidate, since a process whose page opened fewer than five times may
        // leave readings behind before the next one is tried.
        times.clear();
        for (int opening = 0; opening < kOpenings; ++opening)
            engine.Dispatch.RunProcess(number, 1);
        if (times.size() == kOpenings) {
            shown = number;
            params = count;
            break;
        }
    }
    // Both hooks refer to locals of this function that are destroyed before the engine, so they
    // are put back first.
    engine.Form.Operate = show;
    engine.Hosts.Form = host.Page;

    constexpr double kLimit = 0.050;
    figures << Figure{.Name = QString("largest parameter page (%1, %2 parameters)").arg(shown).arg(params),
                      .Measured = shown ? Ms(Median(times)) : "never shown",
                      .Baseline = "-",
                      .Target = "at most " + Ms(kLimit),
                      .Met = shown && Median(times) <= kLimit};
}

namespace {

double ResidentMegabytes()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
}

/// The seconds that it takes to read every sample once.
double PlainRead(const QString& path)
{
    QElapsedTimer clock;
    clock.start();
    std::optional<SoundFile> file = SoundFile::Open(path);
    if (!file)
        return 0;
    const SoundFormat format = file->Format();
    constexpr Frames kPiece = 65536;
    std::vector<std::int16_t> samples(size_t(kPiece * format.Channels));
    for (Frames done = 0; done < format.Length; done += kPiece) {
        const Frames count = std::min(kPiece, format.Length - done);
        file->Read(std::span(samples.data(), size_t(count * format.Channels)));
    }
    return Seconds(clock);
}

struct Scan {
    double Seconds = 0;
    double GrownMegabytes = 0;
};

/// The most memory held while scanning counts, beyond what was held before.
Scan ScanPeaks(const QString& path)
{
    // The scan advances without this thread, which samples the memory every 200 microseconds or
    // so; the time is therefore no finer than that step. Starting from the level held before keeps
    // the growth from going below zero.
    const double before = ResidentMegabytes();
    double most = before;
    QElapsedTimer clock;
    clock.start();
    PeakScan scan;
    scan.Start(path);
    while (!scan.IsComplete()) {
        most = std::max(most, ResidentMegabytes());
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return {.Seconds = kv::bench::Seconds(clock), .GrownMegabytes = most - before};
}

/// The best of a few, so that a busy moment of the machine does not count.
Scan BestScan(const QString& path)
{
    Scan best{.Seconds = 1e9};
    for (int run = 0; run < 5; ++run) {
        const Scan scan = ScanPeaks(path);
        // Time keeps its smallest value but memory its largest, so one run that grew decides the
        // memory figure.
        best = {std::min(best.Seconds, scan.Seconds), std::max(best.GrownMegabytes, scan.GrownMegabytes)};
    }
    return best;
}

} // namespace

void MeasureWaveform(const Bench& bench, QList<Figure>& figures)
{
    std::cout << "Scanning waveforms ..." << std::endl;
    const QString minute = WriteTone(bench.ScratchDir + "one minute.wav", 60);
    const QString tenMinutes = WriteTone(bench.ScratchDir + "ten minutes.wav", 600);
    PlainRead(tenMinutes); // Both are timed with the file in the cache.
    // If the file cannot be opened PlainRead returns 0, which becomes the minimum, and the target
    // then counts as missed.
    double read = 1e9;
    for (int run = 0; run < 5; ++run)
        read = std::min(read, PlainRead(tenMinutes));
    const Scan shortScan = BestScan(minute);
    const Scan longScan = BestScan(tenMinutes);

    constexpr double kRatio = 1.5;
    const double ratio = read > 0 ? longScan.Seconds / read : 0;
    figures << Figure{.Name = "waveform of 10 minutes of stereo",
                      .Measured = Ms(longScan.Seconds),
                      .Baseline = QString("a plain read %1, ratio %2").arg(Ms(read)).arg(ratio, 0, 'f', 2),
                      .Target = "ratio at most " + QString::number(kRatio),
                      .Met = read > 0 && ratio <= kRatio};
    constexpr double kSlackMegabytes = 2;
    figures << Figure{.Name = "waveform memory, 10 minutes against 1",
                      .Measured = QString("+%1 MB").arg(longScan.GrownMegabytes, 0, 'f', 1),
                      .Baseline = QString("+%1 MB for 1 minute").arg(shortScan.GrownMegabytes, 0, 'f', 1),
                      .Target = "no growth",
                      .Met = longScan.GrownMegabytes <= shortScan.GrownMegabytes + kSlackMegabytes};
    // Ten minutes of 16-bit stereo take about 106 MB, so the files go now rather than with the
    // scratch folder.
    QFile::remove(minute);
    QFile::remove(tenMinutes);
}

} // namespace kv::bench
