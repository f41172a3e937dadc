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
    /// A folder that tools/make-material filled; each mode then runs on a few of its sounds, chosen by kind.
    QString Material;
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

/// A sound that tools/make-material made: "speech", "pitched", "plucks", "noise" or "long", and its layout.
struct Material {
    QString Kind;
    int Channels = 0;
    int Rate = 0;
    QString Format; ///< "16", "24" or "float".
    QString File;
};

/// The sounds that DIR/material.tsv lists; `problem` says why there are none.
QList<Material> ReadMaterial(const QString& dir, QString& problem);

/// The material that a composer would try the process on: the sounds of its kinds first, taken in turn from a place
/// that the process and mode fix, so that the layouts vary from one process to the next; then the rest, for a
/// process that refuses every sound of its kinds.
QList<Material> ChooseMaterial(const QList<Material>& material, const QStringList& kinds, int process, int mode);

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
