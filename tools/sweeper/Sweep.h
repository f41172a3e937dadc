#pragma once

#include "platform/files/Installation.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace kv::sweep {

struct Options {
    /// Empty for the test double of the build.
    QString CdpDir;
    /// Empty for the sounds that the sweep makes.
    QStringList Inputs;
    QList<int> Only;
    QString Log;
    /// The list of CDP's own faults; read only when the sweep runs real programs.
    QString Faults;
    bool Limits = false;
    int Jobs = 1;
};

/// A process and the modes in which it is run.
struct Job {
    int Process = 0;
    QList<int> Modes;
};

struct Plan {
    QList<Job> Jobs;
    /// "process 1502: opens the breakpoint editor".
    QStringList Skipped;
};

/// Every process that a menu, a process grid or a page reaches, and why some are not run.
Plan MakePlan(const Installation& installation, const QString& cdpDir, const QList<int>& only);

struct Tally {
    int Made = 0;
    int Runs = 0;
    /// Modes that were not run, as they fail through a fault of CDP itself.
    int Faulted = 0;
};

/// What a worker reports, line by line.
struct Reporter {
    std::function<void(const QString&)> Failed;
    std::function<void(const QString&)> Skipped;
};

/// Nothing when there are no more.
using NextJob = std::function<std::optional<Job>()>;

/// Runs the jobs one after another in this process. `scratch` ends in "/".
Tally RunJobs(const Installation& installation, const Options& options, const NextJob& next, const QString& scratch,
              const Reporter& report);

/// Where the programs that the sweep runs stand, and the folder of stand-ins that log each command line before
/// handing it on.
QString ProgramsFolder(const Installation& installation, const Options& options);
void MakeLoggingFolder(const QString& programs, const QString& folder, const QString& standIn);

} // namespace kv::sweep
