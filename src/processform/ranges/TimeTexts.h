#pragma once

#include <QString>

// The page keeps times as the texts that the user sees. A text that is not a number counts as 0.
namespace kv {

double TextToFloat(const QString& text);

/// Seconds as whole milliseconds, cut off.
int TextToMs(const QString& text);

/// Seconds, cut to whole milliseconds.
double TextToMsValue(const QString& text);

/// `end` minus `start` with six decimals; "0" unless both are numbers in that order.
QString TimeDifference(const QString& start, const QString& end);

/// The whole part of a number that may have come out a hair too small, as 1.001 * 1000 does.
int Truncated(double value);

} // namespace kv
