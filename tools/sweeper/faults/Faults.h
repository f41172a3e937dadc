#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace kv::sweep {

/// A run that fails through a fault of CDP itself, with the bare command line that fails the same way outside the
/// program.
struct CdpFault {
    int Process = 0;
    int Mode = 0; ///< 0 for every mode.
    QString Reason;
    QString Command;
};

struct CdpFaults {
    QList<CdpFault> Entries;
    /// "line 4: ..." for each line that could not be read.
    QStringList Problems;

    /// The entry for that mode, or for every mode of the process; nothing when the run should work.
    const CdpFault* Find(int process, int mode) const;
};

/// Lines of the form "PROCESS[/MODE] | reason | bare command line"; blank lines and lines that begin with '#' are
/// left out.
CdpFaults ParseCdpFaults(const QStringList& lines);
CdpFaults ReadCdpFaults(const QString& file);

} // namespace kv::sweep
