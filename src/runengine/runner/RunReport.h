#pragma once

#include <QStringList>

namespace kv {

/// In the run files folder of the instance: what its last hidden run printed.
inline const QString kReportFileName = QStringLiteral("CDPRPT.txt");

/// What a script printed, and what that says about the run.
struct RunReport {
    QStringList Lines;
    /// "CDP FINISHED" was seen, the report was saved, or a console was started.
    bool Finished = false;
    bool ErrorSeen = false;
    bool FileInfoFinished = false;
    /// The user stopped it: nothing that it wrote counts.
    bool Stopped = false;
    /// That of the script's last program or file command.
    int ExitCode = 0;
};

enum class ProgressLines { Keep, Blank };

/// Blanking a progress line spares an error or warning that follows on it.
RunReport JudgeOutput(const QString& output, ProgressLines progress);

} // namespace kv
