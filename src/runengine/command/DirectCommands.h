#pragma once

#include <QStringList>

#include <optional>

namespace kv {

/// What the commands of the processes without a parameter page are made from. Times are seconds as text.
struct DirectValues {
    /// Given by a caller that composes the command itself.
    QString Program;
    QString Params;

    QString Start;
    QString End;
    QString InputLength;

    int PvocPoints = 0;
    QString PvocOverlap;
    QString GetPitchFlags;
    QString EnvWindow;
    QString EnvThreshold;
};

struct DirectCommand {
    QString Program;
    QString Params;
    int Mode = 1;
    /// The six values that the cell's parameter file keeps for a re-edit; empty when it gets none.
    QStringList StoredValues;
};

/// Nothing when the process has no fixed command and the caller gave none.
std::optional<DirectCommand> DirectCommandOf(int process, const DirectValues& values);

} // namespace kv
