#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace kv {

/// Fields of a mixfile line, which are padded so that the lines of a mixfile form columns.
enum class MixField { Time = 1, Level = 2, Pan = 3 };

QString FormatMixField(MixField kind, const QString& text);

struct SplitLine {
    QString First;
    QString Rest;
};

/// A sound's name and the rest of its line; both empty for a comment or an empty line.
SplitLine SplitFirstField(const QString& line);

/// Time, channels, level 1, pan 1, level 2 and pan 2 of a parameter line; empty where they are missing.
std::array<QString, 6> ParseMixParams(const QString& params);

/// The parameter line of the fields that follow a sound's name in a mixfile, in the columns of the mix list.
QString NormaliseMixParams(const QString& rest);

/// The parameter line `params` made to place a sound of `channels` channels: a mono sound where a stereo line had
/// its two channels, at their level and midway between their pans; a stereo sound where a mono line had it, both
/// channels there. Lines that already fit, and sounds of more channels, keep `params` as it is.
QString FitMixParamsToChannels(const QString& params, int channels);

/// What is typed as the name of an output: its folder is dropped, and with it an extension that contains
/// `extension`, so that the name stays a base name.
QString TypedOutputName(QString text, const QString& extension);

/// Minutes and seconds typed by the user, as seconds; Error says what is wrong with them.
struct StartTime {
    QString Seconds;
    QString Error;
};
StartTime ParseStartTime(const QString& minutes, const QString& seconds);

struct MinSec {
    QString Minutes;
    QString Seconds;
};
/// "65.25" gives 1 and "5.25"; a text that is no number gives no minutes.
MinSec SecsToMinSec(const QString& seconds);
/// 65250 gives 1 and "5.250".
MinSec MsToMinSec(int milliseconds);
/// 65250 gives "1:5.250".
QString FormatMixLength(int milliseconds);

/// The gain option of a mix for a position of the attenuation bar (1 to 100): none at 100, else " -g0.50" and so on.
QString GainOption(int position);
/// The gain itself: "1.0" at 100, else "0.50" and so on.
QString GainValue(int position);

/// A slider of the parameter panels and the values it stands for. A two-sided slider gives Reference at its middle,
/// falling to 0 at its minimum.
struct MixSliderRow {
    double Low;
    double Reference;
    double High;
    int Minimum;
    int Maximum;
    bool TwoSided;
};
inline constexpr MixSliderRow kStartTimeRow{0, 30, 59.999, -1, 59999, false};
inline constexpr MixSliderRow kLevelRow{0.0001, 1, 10, -1000, 1000, true};
inline constexpr MixSliderRow kPanRow{-1, 0, 1, -100, 100, false};

/// The value that a slider position writes into its edit; nothing at or below Low, or above High.
std::optional<double> SliderValue(const MixSliderRow& row, int position);
int SliderPosition(const MixSliderRow& row, double value);

/// What the parameter line of a sound is made from: the texts of its labels.
struct MixLineFields {
    /// As stored for the sound; it decides whether the second channel is written.
    QString ChannelText;
    QString Time;
    QString Channels;
    QString Level1;
    QString Pan1;
    QString Level2;
    QString Pan2;
    bool WithPans = true;
};

struct MixLine {
    QString Params;
    /// What was assumed, for the user to check.
    QStringList Warnings;
};

/// `soundNumber` counts from 1 and names the sound in a warning.
MixLine MakeMixLine(const MixLineFields& fields, int soundNumber);

} // namespace kv
