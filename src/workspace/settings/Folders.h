#pragma once

#include <QString>

namespace kv {

/// Each ends in "/", or is empty when it is not set.
struct Folders {
    /// The user's program folder.
    QString HomeDir;
    QString BatDir;
    /// The temporary outfiles of this instance of the program.
    QString TempDir;
    /// The folder that the settings name for them; TempDir lies below it while another instance is using it.
    QString ConfiguredTempDir;
    QString CDPDir;
    QString ProjDir;
    QString UserDir;
    QString HelpDir;
    QString PatchesDir;
    /// Holds the batch interpreter.
    QString CmdDir;
    QString CsoundDir;

    /// What a run writes for the program to read, such as its report and file information: each instance has its
    /// own, out of sight among the temporary files.
    QString RunFilesDir() const { return TempDir.isEmpty() ? QString() : TempDir + ".run/"; }

    /// The project folder is the temporary one until the user names another, and is then no project folder at all:
    /// the user's sounds are not there, and what is saved there sits among files that are erased.
    bool HasOwnProject() const { return !ProjDir.isEmpty() && ProjDir != TempDir && ProjDir != ConfiguredTempDir; }
};

} // namespace kv
