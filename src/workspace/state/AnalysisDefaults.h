#pragma once

#include <QString>

#include <array>

namespace kv {

/// The values t, g, s, n, l and h of pitch extraction, in this order.
using PitchOptions = std::array<QString, 6>;
inline const PitchOptions kDefaultPitchOptions = {"1", "2", "80", "5", "10", "2750"};

/// What the automatic conversions use when a process needs an analysis, pitch data or an envelope of its input.
struct AnalysisDefaults {
    int PvocPoints = 1024;
    QString PvocOverlap = "3";
    PitchOptions Pitch = kDefaultPitchOptions;
    QString EnvWindow = "5";
    QString EnvThreshold = "0.5";
};

} // namespace kv
