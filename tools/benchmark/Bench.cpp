/*
 * Runs the chosen measurements one after another and prints their figures as a table, with an exit
 * code that tells whether the targets were met. PrepareBench must come first: it fills a mirror
 * folder with links to one timing program and names the real folder and the log in the
 * environment, which child processes inherit. The measurements get their homes from NewHome and
 * read the log through TakeProgramTimes. When started in a child mode, main runs just that mode
 * and returns before any of this is set up.
 */
#include "Measures.h"

#include "platform/files/FileOperations.h"
#include "platform/files/Installation.h"
#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"
#include "workspace/settings/QuietSetup.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <clocale>
#include <iostream>

namespace kv::bench {

QString Bench::NewHome(const QString& name) const
{
    const QString home = AsFolder(ScratchDir + name);
    EnsureFolder(home);
    WriteSelfContainedSettings(home, MirrorDir);
    return home;
}

ProgramTimes Bench::TakeProgramTimes() const
{
    ProgramTimes times;
    // A log line holds the program's name, a tab and its seconds: "sndinfo" with 0.02 adds 0.02 to
    // both sums and leaves Commands alone, while a name other than the two queries adds to Seconds
    // and to the count.
    for (const QString& line : LinesOf(ProgramLog)) {
        const double seconds = line.section('\t', 1, 1).toDouble();
        times.Seconds += seconds;
        if (const QString program = line.section('\t', 0, 0); program == "sndinfo" || program == "sfprops")
            times.QuerySeconds += seconds;
        else
            ++times.Commands;
    }
    // Reading empties the log, so the next call sums just the runs made since this one; a caller
    // discards earlier runs by calling once before its clock starts.
    EraseFile(ProgramLog);
    return times;
}

std::optional<Bench> PrepareBench(const QString& cdpDir, const QString& scratchDir)
{
    const QString shim = QCoreApplication::applicationDirPath() + "/kelvarinote-bench-shim";
    if (!QFileInfo(shim).isExecutable()) {
        std::cerr << "The timing stand-in is missing: " << shim.toStdString() << '\n';
        return std::nullopt;
    }
    // scratchDir is joined to names as it stands, so it must already end in a separator.
    Bench bench{.CdpDir = AsFolder(QDir(cdpDir).absolutePath()),
                .MirrorDir = AsFolder(scratchDir + "cdp"),
                .ScratchDir = AsFolder(scratchDir),
                .ProgramLog = scratchDir + "programs.log"};
    EnsureFolder(bench.MirrorDir);
    const QFileInfoList programs = QDir(bench.CdpDir).entryInfoList(QDir::Files | QDir::Executable);
    if (programs.isEmpty()) {
        std::cerr << "There are no programs in " << cdpDir.toStdString() << '\n';
        return std::nullopt;
    }
    // Each link bears the real program's file name but leads to the shim.
    for (const QFileInfo& program : programs)
        QFile::link(shim, bench.MirrorDir + program.fileName());
    qputenv("KV_BENCH_REAL_DIR", bench.CdpDir.toUtf8());
    qputenv("KV_BENCH_LOG", bench.ProgramLog.toUtf8());
    return bench;
}

} // namespace kv::bench

namespace {

using namespace kv::bench;

void Print(const QList<Figure>& figures)
{
    // leftJustified pads but does not cut, so a longer text pushes the rest of its row to the
    // right.
    const auto column = [](const QString& text, int width) { return text.leftJustified(width).toStdString(); };
    std::cout << column("figure", 44) << column("measured", 16) << column("baseline in this run", 34)
              << column("target", 24) << '\n';
    for (const Figure& figure : figures)
        std::cout << column(figure.Name, 44) << column(figure.Measured, 16) << column(figure.Baseline, 34)
                  << column(figure.Target, 24) << (figure.Met ? "met" : "MISSED") << '\n';
}

int Usage()
{
    std::cerr << "Usage: tools/bench [--cdp DIR]\n";
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication qt(argc, argv);
    // QApplication takes over the user's locale on Unix, so the numeric part is set back after it
    // is built.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName("KELVARINOTE");
    const QStringList arguments = QApplication::arguments().mid(1);

    if (arguments.value(0) == "--start-child")
        return RunStartChild(arguments.value(1));
    if (arguments.value(0) == "--bare-child")
        return RunBareChild();

    if (arguments == QStringList{"--help"} || arguments == QStringList{"-h"}) {
        std::cout << "Usage: tools/bench [--cdp DIR]\nMeasures the program against its targets, each figure beside "
                     "its baseline; without --cdp the starter programs stand in for CDP.\n";
        return 0;
    }
    QString cdpDir = kv::Installation::OfThisProgram().StarterDir();
    if (arguments.size() == 2 && arguments[0] == "--cdp")
        cdpDir = arguments[1];
    else if (!arguments.isEmpty())
        return Usage();

    // The folder is deleted when main returns, so the paths kept in the bench hold only until
    // then.
    QTemporaryDir scratch;
    const std::optional<Bench> bench = PrepareBench(cdpDir, kv::AsFolder(scratch.path()));
    if (!bench)
        return 1;
    std::cout << "Measuring with the programs in " << bench->CdpDir.toStdString() << "\n\n";

    QList<Figure> figures;
    // KV_BENCH_ONLY=requests,patch picks measurements while one is being mended.
    const QStringList only = qEnvironmentVariable("KV_BENCH_ONLY").split(',', Qt::SkipEmptyParts);
    const std::pair<const char*, void (*)(const Bench&, QList<Figure>&)> measures[] = {
        {"start", MeasureStart},          {"rest", MeasureRest},
        {"page", MeasureLargestPage},     {"waveform", MeasureWaveform},
        {"player", MeasureStoppedPlayer}, {"drag", MeasureDrag},
        {"requests", MeasureRequests},    {"patch", MeasurePatch}};
    for (const auto& [name, measure] : measures)
        if (only.isEmpty() || only.contains(name))
            measure(*bench, figures);
    std::cout << '\n';
    Print(figures);
    return std::all_of(figures.begin(), figures.end(), [](const Figure& figure) { return figure.Met; }) ? 0 : 1;
}
