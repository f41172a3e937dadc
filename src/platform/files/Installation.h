#pragma once

#include "platform/files/Outcome.h"

#include <QString>

namespace kv {

/// Where the program's read-only files are. A build folder is laid out in the same way.
struct Installation {
    QString Prefix;

    /// The installation whose "bin" folder holds the running program.
    static Installation OfThisProgram();

    /// Holds the batch interpreter "cmd".
    QString InterpreterDir() const { return Prefix + "libexec/kelvarinote/"; }
    QString StarterDir() const { return InterpreterDir() + "starter/"; }
    QString ShippedDataDir() const { return Prefix + "share/kelvarinote/"; }
};

/// The user's own program folder, created when missing; empty when it cannot be.
QString FindProgramFolder();

/// Brings the shipped files into the program folder. A file that the user made or changed is left alone; one that
/// is still as an earlier version shipped it is renewed.
Outcome InstallShippedData(const QString& shippedDir, const QString& programFolder);

} // namespace kv
