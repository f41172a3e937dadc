/*
 * Makes breakpoint ratios and varibank filter data out of lines of text. Ratios go from a file
 * through the line conversion to a second file beside it, and the dialogs are asked before that
 * one is replaced. Filter data is only built as lines here, and saving it is left to the caller.
 */
#include "editors/datatext/DerivedData.h"

#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"
#include "platform/text/Text.h"

#include <algorithm>

namespace kv {

QStringList RatioLines(const QStringList& lines)
{
    constexpr double kInPlaceOfZero = 0.00001;
    std::optional<double> reference;
    QStringList ratios = lines;
    for (QString& line : ratios) {
        const QString data = line.section(';', 0, 0);
        const QStringList fields = Words(data);
        const std::optional<double> value = ToReal(fields.value(1));
        if (!value || !ToReal(fields[0]))
            continue;
        // The first value found is the reference for the rest and its own ratio is 1: values 4, 6,
        // 2 give 1, 1.5, 0.5. A first value of 0 also gives 1, but the later ones are then divided
        // by 0.00001, since zero cannot be a divisor.
        const double ratio = reference ? *value / *reference : 1;
        if (!reference)
            reference = *value == 0 ? kInPlaceOfZero : *value;
        const QString comment = line.mid(data.size());
        line = fields[0] + '\t' + General(ratio, 5) + (comment.isEmpty() ? "" : '\t' + comment);
    }
    return ratios;
}

bool HasBreakpointData(const QStringList& lines)
{
    return std::ranges::any_of(lines, [](const QString& line) {
        const QStringList fields = Words(line.section(';', 0, 0));
        return ToReal(fields.value(0)) && ToReal(fields.value(1));
    });
}

QString RatioFileName(const QString& file)
{
    return PathWithoutExt(file) + 'R' + ExtensionOf(file);
}

QString BreakpointToRatio(const QString& file, Dialogs& dialogs)
{
    const std::optional<QStringList> lines = ReadLines(file);
    if (!lines) {
        dialogs.Note("Error: Data File " + file + " does not exist.");
        return {};
    }
    const QString result = RatioFileName(file);
    // A refusal stops the chain before anything is written.
    return dialogs.MayOverwrite(result) && dialogs.Check(WriteLines(result, RatioLines(*lines))) ? result : QString();
}

QString BuildVaribankLine(const QString& amplitude, const QString& line)
{
    QString pairs;
    for (const QString& value : Words(line))
        pairs += ' ' + value + ' ' + amplitude;
    return pairs;
}

QStringList VaribankLines(const QStringList& times, const QStringList& pitches, const QString& amplitude)
{
    QStringList lines;
    // With 4 times and 2 pitch lines the positions used are 0, 1, 1, 1.
    for (const QString& time : times)
        lines << time + ' ' + BuildVaribankLine(amplitude, pitches.value(std::min(lines.size(), pitches.size() - 1)));
    return lines;
}

} // namespace kv
