/*
 * Turns the text report on a sound file into a SoundFileInfo. ParseFileInfo needs a duration and
 * gives nothing without one; other figures that are absent become 0. The type word found in the
 * report then decides how channels, sample rate and window count are read.
 */
#include "runengine/info/SoundFileInfo.h"

#include "workspace/grid/ChannelFiles.h"

#include <QRegularExpression>

#include <algorithm>
#include <climits>

namespace kv {
namespace {

constexpr auto kByLine = QRegularExpression::MultilineOption;

/// An analysis of N points is stored with N + 2 values in each window.
constexpr int kExtraAnalysisChannels = 2;

/// The whole number on a line such as "channels: ........... 2".
qint64 ValueOf(const QStringList& lines, const char* key)
{
    // Skips the blanks and dots between colon and number. The first line that starts with the key
    // decides, so "original sample rate:" is not taken for "sample rate:".
    static const QRegularExpression number(R"(:[ .\t]*(\d+))");
    for (const QString& line : lines) {
        if (line.trimmed().startsWith(QLatin1String(key)))
            return number.match(line).captured(1).toLongLong();
    }
    return 0;
}

int SmallValueOf(const QStringList& lines, const char* key)
{
    return static_cast<int>(std::min<qint64>(ValueOf(lines, key), INT_MAX));
}

// "DURATION: 1 hour 2 mins 3.25 secs" gives (1 * 60 + 2) * 60 + 3 = 3723 seconds, the text
// "3723.25" and 3723250 ms.
bool ReadDuration(const QString& report, SoundFileInfo& info)
{
    static const QRegularExpression duration(
        R"(DURATION: *(?:(\d{1,3}) *h[a-z]* *)?(?:(\d{1,5}) *mins? *)?(\d{1,7})(\.\d*)? *secs(?: +windows +(\d+))?)");
    const QRegularExpressionMatch match = duration.match(report);
    if (!match.hasMatch())
        return false;
    const qint64 seconds =
        (match.captured(1).toInt() * 60 + match.captured(2).toInt()) * 60 + match.captured(3).toInt();
    // Padded or cut to three digits: ".5" becomes 500 and ".12345" becomes 123.
    const int thousandths = match.captured(4).mid(1).leftJustified(3, '0', true).toInt();
    info.LengthText = QString::number(seconds) + match.captured(4);
    info.LengthMs = static_cast<int>(std::min<qint64>(seconds * 1000 + thousandths, INT_MAX));
    info.WindowCount = match.captured(5).toInt();
    return true;
}

FileType ReadType(const QString& report)
{
    static const QStringList words{"SOUND", "ANALYSIS", "PITCH", "TRANSPOSITION", "FORMANT", "ENVELOPE"};
    static const QRegularExpression anyWord("\\b(" + words.join('|') + ")\\b");
    // What sfprops adds begins with the file's name, which may hold any of the words.
    const QString word = anyWord.match(report.section("Properties of", 0, 0)).captured(1);
    // The order of the words has to follow FileType. An unknown type gives -1 + 1 = 0.
    return static_cast<FileType>(words.indexOf(word) + 1);
}

QStringList ReadPeaks(const QString& report, int channels)
{
    static const QRegularExpression peak(R"(^\s*CH +\d+:[^=\n]*= *([^\s(]+))", kByLine);
    QStringList peaks;
    for (const QRegularExpressionMatch& match : peak.globalMatch(report))
        peaks.append(match.captured(1));
    return peaks.mid(0, std::min(channels, kMaxChannelFiles));
}

} // namespace

std::optional<SoundFileInfo> ParseFileInfo(const QString& report)
{
    SoundFileInfo info;
    if (!ReadDuration(report, info))
        return std::nullopt;

    // The line that names the file is left out, since the name itself may contain the word.
    static const QRegularExpression extensible("^(?!Properties of).*EXTENSIBLE", kByLine);
    const QStringList lines = report.split('\n');
    const int channels = SmallValueOf(lines, "channels:");
    info.Type = ReadType(report);
    info.SampleCount = ValueOf(lines, "samples:");
    info.SampleRate = SmallValueOf(lines, "sample rate:");
    // Holds for types other than sounds, which count as one channel at most; the sound case puts
    // the real number back.
    info.Channels = std::min(channels, 1);

    switch (info.Type) {
    // A report without a type word is read as a sound.
    case FileType::None:
    case FileType::Sound:
        info.Channels = channels;
        info.Peaks = ReadPeaks(report, channels);
        info.Extensible = report.contains(extensible);
        break;
    case FileType::Envelope:
        info.WindowCount = SmallValueOf(lines, "samples:");
        break;
    case FileType::Analysis:
        // 1026 stored channels mean 1024 analysis channels; the lower bound keeps a missing count
        // from becoming -2.
        info.AnalChannels = std::max(channels - kExtraAnalysisChannels, 0);
        [[fallthrough]];
    default:
        // Replaces the rate read above with that of the sound the data was made from.
        info.SampleRate = SmallValueOf(lines, "original sample rate:");
        info.DecimationFactor = SmallValueOf(lines, "decimation factor:");
    }
    return info;
}

} // namespace kv
