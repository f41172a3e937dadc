/*
 * Turns the printed output of a device lister, or a plain list of names, into lines of a number
 * and a name, and finds a stored device among them. CleanDeviceList works on the lines in place,
 * and DeviceEntries then trims them and drops the blank ones for display. FindDeviceEntry compares
 * a trimmed device with such entries, using DeviceNumberOf on both sides.
 */
#include "workspace/settings/AudioDeviceList.h"

#include "platform/text/Text.h"
#include "workspace/settings/Settings.h"

#include <QRegularExpression>

#include <algorithm>

namespace kv {
namespace {

/// The text after `marker`, trimmed, when the line holds it.
bool CutAfter(QString& line, const QString& marker)
{
    const qsizetype at = line.indexOf(marker);
    if (at < 0)
        return false;
    line = line.mid(at + marker.size()).trimmed();
    return true;
}

/// Keeps the first word and drops the next two. False when the line has too few blanks for that.
bool DropSecondAndThirdWords(QString& line)
{
    QString rest = line;
    QString first;
    // Trimming after each cut lets a run of blanks count as one. "3 2 0 Speakers" gives the first
    // word "3", then the rest shrinks to "0 Speakers" and "Speakers", and the line becomes "3
    // Speakers". A line that is too short stays unchanged.
    for (int split = 0; split < 3; ++split) {
        const qsizetype blank = rest.indexOf(' ');
        if (blank < 0)
            return false;
        if (split == 0)
            first = rest.left(blank);
        rest = rest.mid(blank + 1).trimmed();
    }
    line = first + " " + rest;
    return true;
}

} // namespace

QStringList CleanDeviceList(const QStringList& printed)
{
    // What is printed before the first starred line is dropped; without a star the result is
    // empty.
    const auto star = std::ranges::find_if(printed, [](const QString& line) { return line.startsWith('*'); });
    QStringList lines(star, printed.end());
    if (lines.isEmpty())
        return lines;
    // Blanks the star, so that the trim below leaves the line starting with its next word.
    lines.first()[0] = ' ';

    for (QString& line : lines) {
        line = line.trimmed();
        if (line.isEmpty())
            continue;
        // The word split below looks for blanks only, so tabs have to become blanks first.
        line.replace('\t', ' ');
        if (!CutAfter(line, "(DS )"))
            CutAfter(line, "(ASIO)");
        if (!DropSecondAndThirdWords(line))
            break;
    }
    return lines;
}

QStringList DeviceEntries(QStringList lines)
{
    for (QString& line : lines)
        line = line.trimmed();
    lines.removeAll(QString());
    return lines;
}

QString StoredDevice(const QString& chosen)
{
    return chosen.isEmpty() || chosen.contains("WaveMapper") || chosen == kDefaultWaveDeviceShown ? kDefaultWaveDevice
                                                                                                  : chosen;
}

DeviceNumbers DeviceNumbersOf(const QStringList& cleaned)
{
    // Two characters cover one digit with its blank or two digits: "3 Name" gives 3 and "12 Name"
    // gives 12.
    const auto numberOf = [](const QString& line) { return ToInt(line.left(2).trimmed()).value_or(0); };
    if (cleaned.isEmpty())
        return {};
    return {cleaned.size() > 1 ? numberOf(cleaned[1]) : 0, numberOf(cleaned.last())};
}

QStringList DeviceListOfNames(const QStringList& names)
{
    QStringList lines;
    for (qsizetype i = 0; i < names.size(); ++i)
        lines << QString::number(i + 1) + " " + names[i];
    return lines;
}

int DeviceNumberOf(const QString& entry)
{
    static const QRegularExpression number(R"(^\s*(\d+)\s)");
    // The added blank lets a bare "7" match, while "7up" still gives 0 because no blank follows
    // its digits. Without a match the captured text is empty, which toInt turns into 0.
    return number.match(entry + " ").captured(1).toInt();
}

qsizetype FindDeviceEntry(const QStringList& entries, const QString& device)
{
    const QString wanted = device.trimmed();
    if (wanted.isEmpty())
        return -1;
    if (const qsizetype same = entries.indexOf(wanted); same >= 0)
        return same;
    // A number must match a whole number: device 1 is not device 12, nor a name that holds a 1.
    if (const int number = DeviceNumberOf(wanted); number > 0) {
        // A numbered device that is absent gives -1 here and does not go on to the search by name.
        const auto numbered =
            std::ranges::find_if(entries, [&](const QString& e) { return DeviceNumberOf(e) == number; });
        return numbered == entries.end() ? -1 : numbered - entries.begin();
    }
    const auto named = std::ranges::find_if(entries, [&](const QString& e) { return e.contains(wanted); });
    return named == entries.end() ? -1 : named - entries.begin();
}

} // namespace kv
