// tools/sweep [--cdp DIR] [--input FILE]... [--only NUMBER]... [--log FILE] [--material DIR] [--limits] [--jobs N]
// [--faults FILE]
//
// Runs every process that a menu, a process grid or a page reaches, in each of its modes, on each input that it takes,
// whole and on a Selection, through the dispatcher, the page, the script writer, the batch interpreter and the
// finishing of a run. It runs against the test double of the build unless DIR holds the CDP programs; then the modes
// that FILE (by default cdp-faults.txt beside the sweep's source) lists as faults of CDP itself are not run.

#include "Sweep.h"

#include "tools/sweeper/faults/Faults.h"

#include "platform/files/Paths.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <iostream>
#include <string>

using namespace kv;
using namespace kv::sweep;

namespace {

constexpr const char* kWorker = "--worker";

// The flush matters in a worker, whose output is a pipe: a "ready" left in the buffer would keep
// the parent from sending a job while the worker waits for one.
void Print(const QString& line)
{
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

// Status 2 marks a sweep that could not begin, apart from the 1 that main returns when runs fail.
[[noreturn]] void Usage(const QString& problem)
{
    std::fprintf(stderr,
                 "%s\nusage: tools/sweep [--cdp DIR] [--input FILE]... [--only NUMBER]... [--log FILE] "
                 "[--material DIR] [--limits] [--jobs N] [--faults FILE]\n",
                 problem.toUtf8().constData());
    std::exit(2);
}

struct Arguments {
    Options Sweep;
    bool Worker = false;
};

Arguments Parse(QStringList words)
{
    Arguments arguments;
    Options& options = arguments.Sweep;
    options.Faults = KV_SWEEP_FAULTS;
    words.removeFirst();
    while (!words.isEmpty()) {
        const QString word = words.takeFirst();
        // Takes the next word whatever it looks like, so "--log --limits" names a file "--limits".
        // Usage does not return, so the word is there to take.
        const auto value = [&] {
            if (words.isEmpty())
                Usage(word + " needs a value.");
            return words.takeFirst();
        };
        if (word == "--cdp") {
            // Paths are made absolute at once, so that they mean the same in a worker or after a
            // change of working directory.
            options.CdpDir = QFileInfo(value()).absoluteFilePath();
        } else if (word == "--input") {
            options.Inputs << QFileInfo(value()).absoluteFilePath();
        } else if (word == "--only") {
            bool number = false;
            options.Only << value().toInt(&number);
            if (!number)
                Usage("--only takes a process number.");
        } else if (word == "--log") {
            options.Log = QFileInfo(value()).absoluteFilePath();
        } else if (word == "--material") {
            options.Material = QFileInfo(value()).absoluteFilePath();
        } else if (word == "--faults") {
            options.Faults = QFileInfo(value()).absoluteFilePath();
        } else if (word == "--limits") {
            options.Limits = true;
        } else if (word == "--jobs") {
            // Text that is not a number converts to 0, and so gives one job, as 0 and negative
            // numbers do.
            options.Jobs = std::max(1, value().toInt());
        } else if (word == "--help" || word == "-h") {
            std::printf("usage: tools/sweep [--cdp DIR] [--input FILE]... [--only NUMBER]... [--log FILE] [--limits] "
                        "[--jobs N] [--faults FILE]\nRuns every reachable process in every mode without a display.\n");
            std::exit(0);
        } else if (word == kWorker) {
            arguments.Worker = true;
        } else {
            Usage("Unknown argument " + word + '.');
        }
    }
    return arguments;
}

// The inverse of Parse: an option that changes the plan or the runs has to be added in both, or
// workers would differ from their parent. The number of jobs is left out on purpose, since a
// worker runs its jobs itself.
QStringList WorkerArguments(const Options& options, const QString& log)
{
    QStringList words{kWorker};
    if (!options.CdpDir.isEmpty())
        words << "--cdp" << options.CdpDir;
    for (const QString& input : options.Inputs)
        words << "--input" << input;
    if (!options.Material.isEmpty())
        words << "--material" << options.Material;
    for (const int process : options.Only)
        words << "--only" << QString::number(process);
    if (!log.isEmpty())
        words << "--log" << log;
    if (options.Limits)
        words << "--limits";
    words << "--faults" << options.Faults;
    return words;
}

/// A worker asks for each job with "ready" and is given its process number on a line of its own; it then reports
/// "fail TEXT" and "skip TEXT", and "tally MADE RUNS FAULTED" at the end.
Tally RunWorker(const Installation& installation, const Options& options, const QList<Job>& jobs)
{
    // The folder is deleted with this object, which therefore has to outlive RunJobs.
    QTemporaryDir scratch(QDir::tempPath() + "/kelvarinote-sweep-XXXXXX");
    const Reporter report{
        .Failed = [](const QString& line) { Print("fail " + line); },
        .Skipped = [](const QString& line) { Print("skip " + line); },
    };
    const NextJob next = [&]() -> std::optional<Job> {
        Print("ready");
        std::string line;
        // Reading fails once the parent closes its end of the pipe; that is how a worker learns
        // that no jobs are left.
        if (!std::getline(std::cin, line))
            return std::nullopt;
        const int process = std::stoi(line);
        // Only the number crosses the pipe, and the modes come from the worker's own plan. A
        // number that this plan lacks ends the work like the end of input, so both sides have to
        // plan from the same options.
        const auto job = std::ranges::find(jobs, process, &Job::Process);
        return job == jobs.end() ? std::nullopt : std::optional(*job);
    };
    const Tally tally = RunJobs(installation, options, next, AsFolder(scratch.path()), report);
    Print(QString("tally %1 %2 %3").arg(tally.Made).arg(tally.Runs).arg(tally.Faulted));
    return tally;
}

Tally RunHere(const Installation& installation, const Options& options, const QList<Job>& jobs)
{
    QTemporaryDir scratch(QDir::tempPath() + "/kelvarinote-sweep-XXXXXX");
    const Reporter report{
        .Failed = [](const QString& line) { Print(line); },
        .Skipped = [](const QString& line) { Print("skipped " + line); },
    };
    qsizetype taken = 0;
    const NextJob next = [&]() -> std::optional<Job> {
        return taken < jobs.size() ? std::optional(jobs[taken++]) : std::nullopt;
    };
    return RunJobs(installation, options, next, AsFolder(scratch.path()), report);
}

/// The jobs with the most modes go first, so that no worker is left with a long one at the end.
Tally RunInWorkers(const Options& options, QList<Job> jobs, QStringList& skipped)
{
    // Stable, so that jobs with equally many modes keep the order of the plan.
    std::ranges::stable_sort(jobs, std::ranges::greater(), [](const Job& job) { return job.Modes.size(); });
    const int count = std::min<int>(options.Jobs, int(jobs.size()));
    std::vector<std::unique_ptr<QProcess>> workers;
    QStringList logs;
    for (int worker = 0; worker < count; ++worker) {
        // Each worker logs to a file of its own, such as "sweep.log.0" and "sweep.log.1", so that
        // their lines do not mix.
        const QString log = options.Log.isEmpty() ? QString() : options.Log + '.' + QString::number(worker);
        // A part left by an interrupted sweep could otherwise end up in the merged log.
        QFile::remove(log);
        logs << log;
        auto process = std::make_unique<QProcess>();
        // Errors go straight to the parent's own error stream, which leaves standard output to the
        // lines of the protocol.
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(QCoreApplication::applicationFilePath(), WorkerArguments(options, log));
        workers.push_back(std::move(process));
    }

    // Every worker is read as it goes, so that none waits on a full pipe.
    Tally tally;
    qsizetype given = 0;
    // Handles only whole lines; a half-received one stays in the buffer for the next call. Jobs
    // are handed out on request, so a worker with short jobs simply asks more often.
    const auto take = [&](QProcess& worker) {
        while (worker.canReadLine()) {
            const QString line = QString::fromUtf8(worker.readLine()).chopped(1);
            if (line == "ready") {
                if (given < jobs.size())
                    worker.write(QByteArray::number(jobs[given++].Process) + '\n');
                else
                    worker.closeWriteChannel();
            } else if (line.startsWith("fail ")) {
                Print(line.mid(5));
            } else if (line.startsWith("skip ")) {
                // Held back rather than printed, so that main lists these together with what the
                // plan itself skipped.
                skipped << line.mid(5);
            } else if (line.startsWith("tally ")) {
                // Section 0 is the word "tally" itself, so "tally 10 12 1" adds 10 made, 12 run
                // and 1 faulted.
                tally.Made += line.section(' ', 1, 1).toInt();
                tally.Runs += line.section(' ', 2, 2).toInt();
                tally.Faulted += line.section(' ', 3, 3).toInt();
            }
        }
    };
    for (bool running = true; running;) {
        running = false;
        for (auto& worker : workers) {
            if (worker->state() != QProcess::NotRunning) {
                running = true;
                // No event loop runs here, so this wait is what moves data through the pipes. It
                // lasts at most 20 ms, so a silent worker barely delays the others.
                worker->waitForReadyRead(20);
            }
            take(*worker);
        }
    }
    for (auto& worker : workers) {
        // Picks up lines that were still buffered when the worker ended, which may include its
        // tally.
        take(*worker);
        if (worker->exitStatus() != QProcess::NormalExit || worker->exitCode() != 0)
            Print("A worker of the sweep ended early: " + worker->errorString());
    }
    if (!options.Log.isEmpty()) {
        QFile merged(options.Log);
        // main has removed the old log by now, so appending starts afresh. The parts follow one
        // another by worker, not by the time of the runs.
        merged.open(QIODevice::Append);
        for (const QString& log : logs) {
            QFile part(log);
            if (part.open(QIODevice::ReadOnly))
                merged.write(part.readAll());
            part.remove();
        }
    }
    return tally;
}

} // namespace

int main(int argc, char** argv)
{
    // Has to be in the environment before the application object is made, as Qt reads its logging
    // rules on starting up.
    qputenv("QT_LOGGING_RULES", "default.warning=false");
    QCoreApplication qt(argc, argv);
    // On Unix the application object adopts the user's locale, so this has to come after it;
    // otherwise C functions could expect a decimal comma in numbers.
    std::setlocale(LC_NUMERIC, "C");
    const Arguments arguments = Parse(QCoreApplication::arguments());
    const Options& options = arguments.Sweep;
    const Installation installation = Installation::OfThisProgram();
    // Reads the list only to check it, so that an unusable folder stops the sweep before any run
    // or worker starts.
    if (!options.Material.isEmpty()) {
        QString problem;
        if (ReadMaterial(options.Material, problem).isEmpty())
            Usage(problem);
    }
    if (!options.CdpDir.isEmpty()) {
        const QStringList problems = ReadCdpFaults(options.Faults).Problems;
        // Prints every problem before giving up, so that the list can be corrected in one go.
        for (const QString& problem : problems)
            std::fprintf(stderr, "%s: %s\n", options.Faults.toUtf8().constData(), problem.toUtf8().constData());
        if (!problems.isEmpty())
            return 2;
    }
    const Plan plan = MakePlan(installation, ProgramsFolder(installation, options), options.Only);
    // Branches off before the log is removed and the summary printed, since the parent reads this
    // output as protocol. The status is 0 even if runs failed: those are reported by "fail" lines
    // and the tally, and another status would tell the parent that the worker ended early.
    if (arguments.Worker) {
        RunWorker(installation, options, plan.Jobs);
        return 0;
    }

    if (!options.Log.isEmpty())
        QFile::remove(options.Log);
    QStringList skipped = plan.Skipped;
    const Tally tally =
        options.Jobs > 1 ? RunInWorkers(options, plan.Jobs, skipped) : RunHere(installation, options, plan.Jobs);
    for (const QString& line : skipped)
        Print("skipped " + line);
    if (tally.Faulted > 0)
        Print(QString("%1 %2 not run, as they fail through faults of CDP itself")
                  .arg(tally.Faulted)
                  .arg(tally.Faulted == 1 ? "mode was" : "modes were"));
    Print(QString("%1 of %2 runs made their output").arg(tally.Made).arg(tally.Runs));
    // A sweep without a single run counts as failed, so an --only that matches nothing does not
    // pass for success; 12 of 12 gives 0, 11 of 12 gives 1.
    return tally.Made == tally.Runs && tally.Runs > 0 ? 0 : 1;
}
