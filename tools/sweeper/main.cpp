// tools/sweep [--cdp DIR] [--input FILE]... [--only NUMBER]... [--log FILE] [--limits] [--jobs N]
//
// Runs every process that a menu, a process grid or a page reaches, in each of its modes, on each input that it takes,
// whole and on a Selection, through the dispatcher, the page, the script writer, the batch interpreter and the
// finishing of a run. It runs against the test double of the build unless DIR holds the CDP programs.

#include "Sweep.h"

#include "platform/files/Paths.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <clocale>
#include <cstdio>

using namespace kv;
using namespace kv::sweep;

namespace {

constexpr const char* kWorker = "--worker";

void Print(const QString& line)
{
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

[[noreturn]] void Usage(const QString& problem)
{
    std::fprintf(stderr,
                 "%s\nusage: tools/sweep [--cdp DIR] [--input FILE]... [--only NUMBER]... [--log FILE] "
                 "[--limits] [--jobs N]\n",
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
    words.removeFirst();
    while (!words.isEmpty()) {
        const QString word = words.takeFirst();
        const auto value = [&] {
            if (words.isEmpty())
                Usage(word + " needs a value.");
            return words.takeFirst();
        };
        if (word == "--cdp") {
            options.CdpDir = value();
        } else if (word == "--input") {
            options.Inputs << QFileInfo(value()).absoluteFilePath();
        } else if (word == "--only") {
            bool number = false;
            options.Only << value().toInt(&number);
            if (!number)
                Usage("--only takes a process number.");
        } else if (word == "--log") {
            options.Log = QFileInfo(value()).absoluteFilePath();
        } else if (word == "--limits") {
            options.Limits = true;
        } else if (word == "--jobs") {
            options.Jobs = std::max(1, value().toInt());
        } else if (word == kWorker) {
            arguments.Worker = true;
        } else {
            Usage("Unknown argument " + word + '.');
        }
    }
    return arguments;
}

QStringList WorkerArguments(const Options& options, const QList<Job>& jobs, const QString& log)
{
    QStringList words{kWorker};
    if (!options.CdpDir.isEmpty())
        words << "--cdp" << options.CdpDir;
    for (const QString& input : options.Inputs)
        words << "--input" << input;
    for (const Job& job : jobs)
        words << "--only" << QString::number(job.Process);
    if (!log.isEmpty())
        words << "--log" << log;
    if (options.Limits)
        words << "--limits";
    return words;
}

/// Worker lines: "fail TEXT", "skip TEXT", "tally MADE RUNS".
Tally RunWorker(const Installation& installation, const Options& options, const QList<Job>& jobs, bool relayed)
{
    QTemporaryDir scratch(QDir::tempPath() + "/kelvarinote-sweep-XXXXXX");
    const Reporter report{
        .Failed = [&](const QString& line) { Print(relayed ? "fail " + line : line); },
        .Skipped = [&](const QString& line) { Print(relayed ? "skip " + line : "skipped " + line); },
    };
    const Tally tally = RunJobs(installation, options, jobs, AsFolder(scratch.path()), report);
    if (relayed)
        Print(QString("tally %1 %2").arg(tally.Made).arg(tally.Runs));
    return tally;
}

Tally RunInWorkers(const Options& options, const QList<Job>& jobs, QStringList& skipped)
{
    const int count = std::min<int>(options.Jobs, int(jobs.size()));
    std::vector<std::unique_ptr<QProcess>> workers;
    QStringList logs;
    for (int worker = 0; worker < count; ++worker) {
        QList<Job> share;
        for (int job = worker; job < jobs.size(); job += count)
            share << jobs[job];
        const QString log = options.Log.isEmpty() ? QString() : options.Log + '.' + QString::number(worker);
        QFile::remove(log);
        logs << log;
        auto process = std::make_unique<QProcess>();
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(QCoreApplication::applicationFilePath(), WorkerArguments(options, share, log));
        workers.push_back(std::move(process));
    }

    // Every worker is read as it goes, so that none waits on a full pipe.
    Tally tally;
    const auto take = [&](QProcess& worker) {
        while (worker.canReadLine()) {
            const QString line = QString::fromUtf8(worker.readLine()).chopped(1);
            if (line.startsWith("fail ")) {
                Print(line.mid(5));
            } else if (line.startsWith("skip ")) {
                skipped << line.mid(5);
            } else if (line.startsWith("tally ")) {
                tally.Made += line.section(' ', 1, 1).toInt();
                tally.Runs += line.section(' ', 2, 2).toInt();
            }
        }
    };
    for (bool running = true; running;) {
        running = false;
        for (auto& worker : workers) {
            if (worker->state() != QProcess::NotRunning) {
                running = true;
                worker->waitForReadyRead(50);
            }
            take(*worker);
        }
    }
    for (auto& worker : workers) {
        worker->waitForFinished();
        take(*worker);
        if (worker->exitStatus() != QProcess::NormalExit || worker->exitCode() != 0)
            Print("A worker of the sweep ended early: " + worker->errorString());
    }
    if (!options.Log.isEmpty()) {
        QFile merged(options.Log);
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
    qputenv("QT_LOGGING_RULES", "default.warning=false");
    QCoreApplication qt(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    const Arguments arguments = Parse(QCoreApplication::arguments());
    const Options& options = arguments.Sweep;
    const Installation installation = Installation::OfThisProgram();
    const Plan plan = MakePlan(installation, ProgramsFolder(installation, options), options.Only);
    if (arguments.Worker)
        return RunWorker(installation, options, plan.Jobs, true).Runs >= 0 ? 0 : 1;

    if (!options.Log.isEmpty())
        QFile::remove(options.Log);
    QStringList skipped = plan.Skipped;
    const Tally tally = options.Jobs > 1 ? RunInWorkers(options, plan.Jobs, skipped)
                                         : RunWorker(installation, options, plan.Jobs, false);
    for (const QString& line : skipped)
        Print("skipped " + line);
    Print(QString("%1 of %2 runs made their output").arg(tally.Made).arg(tally.Runs));
    return tally.Made == tally.Runs && tally.Runs > 0 ? 0 : 1;
}
