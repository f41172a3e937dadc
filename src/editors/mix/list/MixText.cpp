/*
 * Converts the texts of a mix between what the user types, what a mixfile line holds and what the
 * sliders and labels show. Fields are padded to fixed widths by one formatter, which both the
 * tidying of existing lines and the making of new ones use, so their columns agree. Times are
 * split and joined as text, which keeps the decimals as typed. Nothing here holds state: bad input
 * comes back as an empty value, an error text or a warning, and the caller decides what to show.
 */
#include "editors/mix/list/MixText.h"

#include "platform/text/Text.h"

#include <QHash>

#include <cmath>

namespace kv {
namespace {

QString Blanks(int count)
{
    return QString(count, ' ');
}

QString TwoDigits(int value)
{
    return QString::number(value).rightJustified(2, '0');
}

/// A pan of a mixfile line, which may be a letter.
std::optional<double> PanValue(const QString& text)
{
    // Letters are looked up in upper case, so "l" and "L" both give -1; other text has to read as
    // a number.
    static const QHash<QString, double> kLetters{{"L", -1}, {"C", 0}, {"R", 1}};
    const auto letter = kLetters.find(text.toUpper());
    return letter != kLetters.end() ? std::optional(*letter) : ToReal(text);
}

} // namespace

QString FormatMixField(MixField kind, const QString& text)
{
    QString field = text.trimmed();
    switch (kind) {
    case MixField::Time: {
        const qsizetype point = field.indexOf('.');
        const qsizetype whole = point < 0 ? field.size() : point;
        // A whole part of one or two digits is padded to three places, which lines up the decimal
        // points: "5.25" becomes "  5.250".
        if (whole <= 2)
            field.prepend(Blanks(whole == 1 ? 2 : whole == 2 ? 1 : 0));
        if (point < 0)
            return field + ".000";
        // The decimals are counted in the unpadded text, because `point` was found before the
        // blanks went in front of `field`.
        const qsizetype decimals = text.trimmed().size() - point - 1;
        return field + (decimals == 1 ? "00" : decimals == 2 ? "0" : "");
    }
    case MixField::Level:
        if (field == "1")
            field = "1.0";
        // Levels fill five places, so "1" ends as "1.0" and two blanks.
        return field.leftJustified(5, ' ');
    case MixField::Pan:
        if (field == "1" || field == "-1")
            field += ".0";
        // The blank stands where a minus sign would, so "0.5" and "-0.5" both come to four
        // characters and then get a fifth. Texts of other lengths are not filled up.
        if (!field.contains('-'))
            field.prepend(' ');
        return field.size() == 4 ? field + ' ' : field;
    }
    return field;
}

SplitLine SplitFirstField(const QString& line)
{
    const QString text = line.trimmed();
    if (text.isEmpty() || text.startsWith(';'))
        return {};
    qsizetype gap = text.indexOf(' ');
    if (gap < 0)
        gap = text.indexOf('\t');
    if (gap < 0)
        return {text, {}};
    // The second trim removes further blanks between name and parameters, so the rest begins with
    // the start time.
    return {text.left(gap).trimmed(), text.mid(gap).trimmed()};
}

std::array<QString, 6> ParseMixParams(const QString& params)
{
    const QStringList fields = Words(params);
    std::array<QString, 6> result;
    // Fields after the sixth are dropped, and missing ones stay empty, so callers can unpack all
    // six without checking the count.
    for (qsizetype i = 0; i < qsizetype(result.size()) && i < fields.size(); ++i)
        result[std::size_t(i)] = fields[i];
    return result;
}

QString NormaliseMixParams(const QString& rest)
{
    const QStringList fields = Words(rest);
    // Each column is the gap before the field and the way it is formatted. MakeMixLine writes the
    // same gaps, so a change to one needs the other changed too.
    static const std::array<std::pair<const char*, MixField>, 6> columns{{{"", MixField::Time},
                                                                          {"  ", MixField::Time},
                                                                          {"   ", MixField::Level},
                                                                          {"  ", MixField::Pan},
                                                                          {"  ", MixField::Level},
                                                                          {"  ", MixField::Pan}}};
    QString line;
    for (qsizetype i = 0; i < fields.size() && i < qsizetype(columns.size()); ++i) {
        const auto& [gap, kind] = columns[std::size_t(i)];
        // The channel count is written as it stands.
        line += gap + (i == 1 ? fields[i] : FormatMixField(kind, fields[i]));
    }
    return line;
}

QString FitMixParamsToChannels(const QString& params, int channels)
{
    const auto [time, lineChannels, level1, pan1, level2, pan2] = ParseMixParams(params);
    const int placed = ToInt(lineChannels).value_or(0);
    const auto fits = [](int count) { return count == 1 || count == 2; };
    // An unreadable channel count became 0 and so fails the test. The text is returned untouched,
    // since FitLinesToTheirSounds compares it with the original to see whether the line must be
    // rewritten.
    if (placed == channels || !fits(placed) || !fits(channels) || level1.isEmpty())
        return params;
    // Both channels repeat the first level and pan: "0 1 0.8 C" takes the values 0, 2, 0.8, C,
    // 0.8, C. A missing pan counts as the centre.
    if (channels == 2) {
        const QString pan = pan1.isEmpty() ? "0" : pan1;
        return NormaliseMixParams(QStringList{time, "2", level1, pan, level1, pan}.join(' '));
    }
    // The first level is kept and the second dropped. Pans of L and R give (-1 + 1) / 2 = 0, and
    // pans of 0.2 and 0.6 give 0.4; if either cannot be read, the centre is taken.
    const std::optional<double> left = PanValue(pan1);
    const std::optional<double> right = PanValue(pan2);
    const QString pan = left && right ? QString::number((*left + *right) / 2) : "0";
    return NormaliseMixParams(QStringList{time, "1", level1, pan}.join(' '));
}

QString TypedOutputName(QString text, const QString& extension)
{
    // Without a separator lastIndexOf gives -1, and adding 1 keeps the whole text.
    text = text.mid(text.lastIndexOf('\\') + 1);
    text = text.mid(text.lastIndexOf('/') + 1);
    // The cut is made at the first point, and only when the extension occurs: with ".mix",
    // "take.mix" gives "take" but "take.old" stays as it is.
    if (text.contains(extension) && text.contains('.'))
        text = text.left(text.indexOf('.'));
    return text;
}

StartTime ParseStartTime(const QString& minutes, const QString& seconds)
{
    const std::optional<int> wholeMinutes = ToInt(minutes.trimmed());
    if (!wholeMinutes)
        return {{}, "Start-time: \"MINS\" must be an integer number"};
    QString text = seconds.trimmed();
    text.replace(',', '.');
    if (!ToReal(text))
        return {{}, "Start-time: \"SECS\" is not a number!"};
    // Only the whole seconds are added to the minutes, and the fraction is put back as text, so no
    // digit is lost to rounding: 1 and "5.25" give 65 + ".25". Seconds of ".5" have an empty whole
    // part, which counts as 0.
    const qsizetype point = text.indexOf('.');
    const QString whole = point < 0 ? text : text.left(point);
    const QString fraction = point < 0 ? QString() : text.mid(point);
    const int wholeSeconds = whole.isEmpty() ? 0 : ToInt(whole).value_or(0);
    return {QString::number(*wholeMinutes * 60 + wholeSeconds) + fraction, {}};
}

MinSec SecsToMinSec(const QString& seconds)
{
    const QString text = seconds.trimmed();
    const qsizetype point = text.indexOf('.');
    QString whole = point < 0 ? text : text.left(point);
    if (whole.isEmpty())
        whole = "0";
    const QString fraction = point < 0 || point + 1 == text.size() ? QString("0") : text.mid(point + 1);
    const std::optional<int> value = ToInt(whole);
    // Minutes stay empty as the sign of failure, and the whole part of the text is handed back in
    // place of the seconds.
    if (!value)
        return {{}, whole};
    return {QString::number(*value / 60), QString::number(*value % 60) + '.' + fraction};
}

MinSec MsToMinSec(int milliseconds)
{
    const int seconds = milliseconds / 1000;
    // The zeros in front matter: 65050 leaves 50, which must become "5.050" and not "5.50".
    const QString part = QString::number(milliseconds % 1000).rightJustified(3, '0');
    return {QString::number(seconds / 60), QString::number(seconds % 60) + '.' + part};
}

QString FormatMixLength(int milliseconds)
{
    const MinSec time = MsToMinSec(milliseconds);
    return time.Minutes + ':' + time.Seconds;
}

QString GainValue(int position)
{
    // Two digits are needed for the same reason, as 5 stands for "0.05". Negative positions count
    // as 0.
    return position >= 100 ? QString("1.0") : "0." + TwoDigits(std::max(position, 0));
}

QString GainOption(int position)
{
    // Full gain needs no option here, whereas MixOfMixfileCommand calls GainValue itself and so
    // writes the option at 100 too.
    return position >= 100 ? QString() : " -g" + GainValue(position);
}

std::optional<double> SliderValue(const MixSliderRow& row, int position)
{
    // With kLevelRow, 500 gives 500 / 1000 * 10 = 5. The lower half runs on its own scale, where
    // -500 gives 500 / 1000 * 1 = 0.5. Positions 0 to 100 would fall below Reference and are held
    // at 1, so the value does not drop just right of the middle.
    double value = row.High > 0 ? double(position) / row.Maximum * row.High : double(position) / row.Maximum;
    if (row.TwoSided)
        value = position < 0 ? double(position - row.Minimum) / std::abs(row.Minimum) * row.Reference
                             : std::max(value, row.Reference);
    if (value <= row.Low || value > row.High)
        return std::nullopt;
    return value;
}

int SliderPosition(const MixSliderRow& row, double value)
{
    // The inverse of SliderValue: with kLevelRow, 5 gives 500 and 0.5 gives -1000 + 500 = -500.
    // Values above High are held there, but there is no lower limit. High must not be 0, nor
    // Reference in a two-sided row.
    const double bounded = std::min(value, row.High);
    double position = bounded / row.High * row.Maximum;
    if (row.TwoSided && bounded < row.Reference)
        position = row.Minimum - bounded / row.Reference * row.Minimum;
    return int(std::lround(position));
}

MixLine MakeMixLine(const MixLineFields& fields, int soundNumber)
{
    MixLine result;
    const auto assume = [&result](const QString& what) { result.Warnings << what + "\nPlease edit as necessary."; };
    // This count decides how many level and pan pairs follow; the count written into the line
    // comes from `fields.Channels`.
    std::optional<int> channels = ToInt(fields.ChannelText.trimmed());
    if (!channels) {
        result.Warnings << "WARNING: problem with channel value for Soundfile " + QString::number(soundNumber);
        channels = LeadingInt(fields.ChannelText.trimmed());
    }

    QString& line = result.Params;
    if (fields.Time.trimmed().isEmpty()) {
        line = FormatMixField(MixField::Time, "0");
        assume("No start time: assuming 0.000 .");
    } else {
        line = FormatMixField(MixField::Time, fields.Time);
    }
    if (fields.Channels.trimmed().isEmpty()) {
        line += "  1";
        assume("Number of Chans unknown: assuming 1 .");
    } else {
        line += "  " + fields.Channels.trimmed();
    }

    // Adds one level and pan pair to the line. A missing text is replaced by a default and
    // reported, so that no later field moves into its place.
    const auto addChannel = [&](const QString& gap, const QString& level, const QString& pan, int number) {
        const QString chan = "(Chan" + QString::number(number) + ")";
        if (level.trimmed().isEmpty()) {
            line += gap + FormatMixField(MixField::Level, "1");
            assume("No Level " + chan + ": assuming 1.0 .");
        } else {
            line += gap + FormatMixField(MixField::Level, level);
        }
        if (!fields.WithPans && *channels < 2) {
            // Seven blanks take the place of the gap of two and a pan of five.
            line += Blanks(7);
        } else if (!fields.WithPans) {
            // The mix program reads a two-channel sound with a level and a pan for each channel, or a level alone.
            line += "  " + FormatMixField(MixField::Pan, number == 1 ? "-1" : "1");
        } else if (pan.trimmed().isEmpty()) {
            line += "  " + FormatMixField(MixField::Pan, "0.0");
            assume("No Pan posn. " + chan + ": assuming 0.0.");
        } else {
            line += "  " + FormatMixField(MixField::Pan, pan);
        }
    };
    addChannel("   ", fields.Level1, fields.Pan1, 1);
    // A sound of more than two channels also gets just two pairs.
    if (*channels > 1)
        addChannel("  ", fields.Level2, fields.Pan2, 2);
    return result;
}

} // namespace kv
