#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace kv::bench {

/// One line of the report: what was measured, what it is compared with in the same run, and the target.
struct Figure {
    QString Name;
    QString Measured;
    QString Baseline;
    QString Target;
    bool Met = true;
};

/// What the programs took since the last look.
struct ProgramTimes {
    double Seconds = 0;
    /// The part of it that went to the file-information queries, which the workstation adds to what the user asked.
    double QuerySeconds = 0;
    /// The runs that were not such queries.
    int Commands = 0;

    double CommandSeconds() const { return Seconds - QuerySeconds; }
};

/// Where a measurement runs: a scratch program folder whose CDP folder is a mirror of the real one, so that every
/// program run is timed on its own.
struct Bench {
    /// The programs that answer for CDP.
    QString CdpDir;
    /// Holds, for each of them, a link to the timing stand-in.
    QString MirrorDir;
    QString ScratchDir;
    QString ProgramLog;

    /// A fresh program folder whose settings point at the mirror.
    QString NewHome(const QString& name) const;
    /// The seconds that the programs took since the last call.
    double TakeProgramSeconds() const { return TakeProgramTimes().Seconds; }
    ProgramTimes TakeProgramTimes() const;
};

std::optional<Bench> PrepareBench(const QString& cdpDir, const QString& scratchDir);

// Each measurement appends its figures.
void MeasureStart(const Bench& bench, QList<Figure>& figures);
void MeasureRest(const Bench& bench, QList<Figure>& figures);
void MeasureRequests(const Bench& bench, QList<Figure>& figures);
void MeasurePatch(const Bench& bench, QList<Figure>& figures);
void MeasureLargestPage(const Bench& bench, QList<Figure>& figures);
void MeasureWaveform(const Bench& bench, QList<Figure>& figures);
void MeasureStoppedPlayer(const Bench& bench, QList<Figure>& figures);
void MeasureDrag(const Bench& bench, QList<Figure>& figures);

/// The modes in which the bench starts itself, to time a start from the outside.
int RunStartChild(const QString& home);
int RunBareChild();

} // namespace kv::bench
