#pragma once

#include <QString>

namespace kv {

inline constexpr int kDefaultPvocPoints = 1024;
inline constexpr int kDefaultPvocOverlap = 3;
inline constexpr int kMaxPvocOverlap = 4;

/// The analysis that the texts of the FFT settings describe.
struct PvocFigures {
    int Points;
    int Overlap;
    int SampleRate;

    /// A text that is no number stands for the default.
    static PvocFigures Of(const QString& points, const QString& overlap, int sampleRate);

    int Channels() const { return Points / 2; }
    /// The samples from one window to the next.
    int Decimation() const;
    QString BandwidthText() const;
    QString WindowMsText() const;
    /// Why `pvoc` cannot analyse with these values; empty when it can.
    QString Refusal() const;
};

} // namespace kv
