/*
 * Turns a band into a line for the list or for CDP, and reads a list line back into a band. Limits
 * and Changes lay out the columns for both kinds of line, and TakeField cuts them apart with the
 * same widths, so writer and reader must change together. CheckBandInput judges typed input and
 * also decides whether a line that was read is a band at all.
 */
#include "editors/band/list/Band.h"

#include "platform/text/Text.h"

namespace kv {
namespace {

// Minimum widths: a longer text is not cut but pushes the following columns to the right.
constexpr int kFrequencyWidth = 6;
constexpr int kAmplitudeWidth = 4;

QString Limits(const Band& band)
{
    return band.Low.leftJustified(kFrequencyWidth) + ' ' + band.High.leftJustified(kFrequencyWidth) + ' ';
}

// Values that the chosen mode does not use are left blank, even if the band still holds some. The
// reader depends on these blanks to tell the modes apart. Zero does not come here, as both callers
// deal with it first.
QString Changes(const Band& band)
{
    const QString initial = band.Amplitude == BandAmplitude::Unchanged ? "" : band.Initial;
    const QString final = band.Amplitude == BandAmplitude::Vary ? band.Final : "";
    const QString frequency = band.ChangeFrequency ? (band.LinearShift ? '+' : ' ') + band.Frequency : "";
    return initial.leftJustified(kAmplitudeWidth) + ' ' + final.leftJustified(kAmplitudeWidth) + ' ' +
           frequency.leftJustified(kFrequencyWidth);
}

/// Cuts the next field off a line. A field is `width` characters, or more when its text is longer.
QString TakeField(QString& line, int width)
{
    // The search starts at the width, so the padding inside a field is not taken for its end. With
    // width 6, "100    2000" is cut at position 6, and "12000.5 2000" at position 7. Without a
    // blank the whole rest is the field.
    const qsizetype blank = line.indexOf(' ', width);
    QString field = line.left(blank).trimmed();
    line = blank < 0 ? "" : line.mid(blank + 1);
    return field;
}

} // namespace

QStringList CheckBandInput(const Band& band)
{
    const bool varies = band.Amplitude == BandAmplitude::Vary;
    QStringList missing;
    // Text that is not a number counts as missing, just like an empty field.
    const auto require = [&](bool needed, const QString& value, const char* message) {
        if (needed && !ToReal(value))
            missing << message;
    };
    require(true, band.Low, "Lower freq. missing");
    require(true, band.High, "Upper freq. missing");
    require(varies || band.Amplitude == BandAmplitude::Scale, band.Initial, "Amplitude: initial multiplier missing");
    require(varies, band.Final, "Amplitude: final multiplier missing");
    require(band.ChangeFrequency, band.Frequency, "Frequency value missing");
    return missing;
}

QString DisplayLine(const Band& band)
{
    // The blank tail is what marks silence. Other bands end in S or R, so their tail is never
    // blank, even when they change nothing.
    if (band.Amplitude == BandAmplitude::Zero)
        return Limits(band) + QString(13, ' ');
    return Limits(band) + Changes(band) + (band.Superimposed ? "   S" : "   R");
}

QString CdpLine(const Band& band)
{
    // CDP refuses a band that asks for nothing, so silence is a gain of 0 and no change a gain of 1.
    if (band.Amplitude == BandAmplitude::Zero)
        return Limits(band) + "1000   0";
    if (band.Amplitude == BandAmplitude::Unchanged && !band.ChangeFrequency)
        return Limits(band) + "1000   1";

    // Four digits: amplitude changes, it varies, frequency changes, the result is superimposed. A
    // plain scale gives 1000, and a superimposed shift without a gain gives 0011. The last digit
    // stays 0 unless the frequency changes.
    QString flags;
    for (const bool on : {band.Amplitude != BandAmplitude::Unchanged, band.Amplitude == BandAmplitude::Vary,
                          band.ChangeFrequency, band.ChangeFrequency && band.Superimposed})
        flags += on ? '1' : '0';
    return Limits(band) + flags + "   " + Changes(band);
}

std::optional<Band> BandOfDisplayLine(const QString& line)
{
    QString rest = line;
    Band band;
    band.Low = TakeField(rest, kFrequencyWidth);
    band.High = TakeField(rest, kFrequencyWidth);
    if (rest.trimmed().isEmpty()) {
        band.Amplitude = BandAmplitude::Zero;
    } else {
        band.Initial = TakeField(rest, kAmplitudeWidth);
        band.Final = TakeField(rest, kAmplitudeWidth);
        const QString frequency = TakeField(rest, kFrequencyWidth);
        // The mode follows from the filled columns: no initial value means unchanged, an initial
        // value alone means scale, and both mean vary.
        band.Amplitude = band.Initial.isEmpty() ? BandAmplitude::Unchanged
                         : band.Final.isEmpty() ? BandAmplitude::Scale
                                                : BandAmplitude::Vary;
        band.ChangeFrequency = !frequency.isEmpty();
        band.LinearShift = frequency.startsWith('+');
        // The plus sign only marks a linear shift and is taken off again, so "+50" gives a
        // Frequency of "50", and DisplayLine puts the sign back.
        band.Frequency = frequency.mid(band.LinearShift ? 1 : 0);
        band.Superimposed = rest.contains('S');
    }
    // A line with a missing or unreadable number yields nothing rather than a half-filled band.
    return CheckBandInput(band).isEmpty() ? std::optional(band) : std::nullopt;
}

} // namespace kv
