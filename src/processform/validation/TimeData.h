#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Parameter data files whose lines begin with a time.
namespace kv {

class Page;

enum class TimeType {
    None = 0,
    Times = 1,       ///< A column of times.
    Breakpoints = 2, ///< Times with values of the parameter.
    TimedData = 3,   ///< Times with other data.
};

TimeType DatafileTimeType(const Page& page, int param);

/// The parameter that says how long the process's data runs; 0 when it runs for the length of the input.
int LengthParamOf(int processNo);
/// The seconds to which data is scaled, over which it is drawn and against which it is checked.
std::optional<double> DataLength(const Page& page);

struct SplitLine {
    QString First;
    QString Rest;
};

/// Splits the trimmed line at its first blank or tab.
SplitLine SplitAtBlank(const QString& line);

/// The same, without the comment that a ";" begins.
SplitLine SplitDataLine(const QString& line);

/// Stretches the times so that the last one becomes `length`, and caps them at `cap`. Comment lines and empty lines
/// stay, and so does everything from the first time that is not a number.
QStringList ScaleDataTimes(QStringList lines, TimeType type, double length, double cap);

} // namespace kv
