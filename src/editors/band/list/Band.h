#pragma once

#include <QStringList>

#include <optional>

namespace kv {

enum class BandAmplitude { Unchanged, Scale, Vary, Zero };

/// One band as the user typed it.
struct Band {
    QString Low;
    QString High;
    BandAmplitude Amplitude = BandAmplitude::Scale;
    QString Initial;
    QString Final;
    bool ChangeFrequency = false;
    /// Adds Frequency in Hz rather than multiply by it.
    bool LinearShift = false;
    QString Frequency;
    bool Superimposed = false;
};

/// A message for each value that is missing.
QStringList CheckBandInput(const Band& band);

/// The band's line in the list and the .bnd file.
QString DisplayLine(const Band& band);
/// The band's line in the .SPL file, which CDP reads.
QString CdpLine(const Band& band);
std::optional<Band> BandOfDisplayLine(const QString& line);

} // namespace kv
