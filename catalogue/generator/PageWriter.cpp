/*
 * Writes the data files for the process pages as comma-separated lines. Each process with modes
 * gets a section in the file of its description form: a header, then its modes, parameters and
 * options. Each group of siblings gets a table of parameter numbers in a separate file. Fields are
 * found by position, so a text that may hold commas has to stand last on its line, get a line of
 * its own or have its commas replaced.
 */
#include "catalogue/generator/ItemReader.h"
#include "catalogue/generator/Writers.h"

#include <algorithm>
#include <cmath>

namespace kv::catalogue {

namespace {

constexpr int kNoSlider = 0;
constexpr int kPlainSlider = 1;
constexpr int kTwoSidedSlider = 2;
// Matches the slider type that the reader gives to "length", so a range up to the length gets a
// time slider.
constexpr int kTimeSlider = 3;
constexpr int kMostDecimals = 6;

QString Text(double value)
{
    return QString::number(value, 'g', 10);
}

QString Text(const Limit& limit)
{
    // A plain number is written just as the definition has it; a word gives way to its typical
    // figure.
    return limit.FitType ? Text(limit.Value) : limit.Text;
}

/// A field that has others after it cannot hold a comma.
QString InnerField(QString text)
{
    return text.replace(',', ';');
}

// The first rule that applies wins: a type set in the definition, then a fitted limit with the
// high one before the low, then a centre.
int SliderType(const Param& param)
{
    if (param.SliderType)
        return *param.SliderType;
    if (const int fitType = param.High.FitType ? param.High.FitType : param.Low.FitType)
        return fitType;
    if (param.Centre)
        return kTwoSidedSlider;
    // The graph editor gives a signed axis only to a parameter that has a slider.
    return param.TakesValue() || param.Low.Value < 0 ? kPlainSlider : kNoSlider;
}

/// Enough to give the slider between 1000 and 10000 steps; a time slider counts milliseconds.
int Decimals(const Param& param, double span)
{
    if (param.Whole)
        return 0;
    if (param.Decimals)
        return *param.Decimals;
    // A span that is not positive has no logarithm, so it gets a fixed count too.
    if (SliderType(param) == kTimeSlider || span <= 0)
        return 3;
    // A span of 10 gives 3 - 1 = 2 decimals and 1000 steps; a span of 0.5 gives 3 + 1 = 4 and 5000
    // steps. The clamp lets large spans exceed that: 20000 stays at 0 decimals and 20000 steps.
    return std::clamp(3 - int(std::floor(std::log10(span))), 0, kMostDecimals);
}

// Works on its own copy of the parameter, so the range filled in below does not reach the
// catalogue.
QString ValueLine(Param param)
{
    if (!param.HasRange) {
        param.Low = {"0", 0, 0};
        param.High = {"100", 100, 0};
    }
    const double top = std::min(param.SliderTop.value_or(param.High.Value), param.High.Value);
    // A slider top also narrows the negative side: a range from -100 to 100 with a top of 20 gives
    // a slider from -20 to 20.
    const double bottom = top > 0 && param.SliderTop ? std::max(param.Low.Value, -top) : param.Low.Value;
    const int decimals = Decimals(param, std::max(top, -bottom));
    const double steps = std::pow(10, decimals);
    // Where the top is not above zero the page takes the highest position as the slider's unit.
    const double max = top > 0 || param.Whole ? top * steps : steps;
    // With a centre the slider runs equally far to both sides of zero, whatever the low limit is.
    const double min = param.Centre ? -max : bottom * steps;
    const double value = param.Default == kLengthWord ? top : param.Default.toDouble();
    // Below the centre, values are spread over the negative half. With a top of 10, a centre of 1
    // and 100 steps to the unit, a default of 0.5 lies at -1000 * (1 - 0.5) = -500, and a default
    // of 5 at 500.
    const double position = param.Centre && value < *param.Centre ? min * (1 - value / *param.Centre) : value * steps;
    // Without a centre this is zero for a range that spans it, otherwise the middle of the slider:
    // -30 for -60 to 0.
    const double reference = param.Centre.value_or(param.Low.Value < 0 && top > 0 ? 0 : (bottom + top) / 2);

    // Fourteen fields in a fixed order; the line for an unused parameter in ParamLines has to
    // match them in number. The position is clamped against the larger bound, since a slider top
    // under the low limit would put max below min.
    return QStringList{param.Optional ? "0" : "1",
                       QString::number(int(param.Kind)),
                       QString::number(SliderType(param)),
                       QString::number(qRound(min)),
                       QString::number(qRound(max)),
                       QString::number(qRound(std::clamp(position, min, std::max(min, max)))),
                       param.Whole ? "0" : "1",
                       QString::number(decimals),
                       Text(param.Low),
                       Text(reference),
                       Text(param.High),
                       param.Default == kLengthWord ? "x" : param.Default,
                       param.SliderTop && !param.High.FitType ? Text(top) : QString(),
                       param.Example}
        .join(',');
}

QStringList ItemLines(const Item& item)
{
    // The label ends its line, so it can keep its commas.
    return {item.Flag + item.Name() + "," + item.Label, item.Help};
}

QStringList ParamLines(const Param& param)
{
    // The slot is still written, because modes refer to parameters by number.
    if (param.Unused())
        return {"UNUSED,not used", "No mode takes this parameter.", "1,0,1,0,1,0,0,0,0,0,1,0,,"};
    return ItemLines(param) << ValueLine(param);
}

QString ModeLines(const Process& process, const Mode& mode, DescriptionForm form)
{
    const bool isLong = form == DescriptionForm::Long;
    QStringList items;
    for (const QString& key : mode.Items) {
        const int param = process.ParamNumber(key);
        // Options are numbered from 31 in the long form and from 11 otherwise, so option 2 becomes
        // 32 or 12 and is not mixed up with a parameter. A minus marks an optional parameter: the
        // third becomes -3.
        const int item = param ? param : (isLong ? 30 : 10) + process.OptionNumber(key);
        items << QString::number(param && process.Params[param - 1].Optional ? -item : item);
    }
    // "0" stands for no words and for no items. In the long form the description has its own line
    // and keeps its commas.
    return (mode.Words.isEmpty() ? "0" : mode.Words) + "," + InnerField(mode.Name) + "," +
           (isLong ? mode.Description + "\n" : InnerField(mode.Description) + ",") +
           (items.isEmpty() ? "0" : items.join(','));
}

QString Section(const Process& process, DescriptionForm form)
{
    const QStringList header{Tag(process.Number),
                             QString::number(process.EveryMode ? -process.Modes.size() : process.Modes.size()),
                             QString::number(process.Params.size()),
                             QString::number(process.Options.size()),
                             process.Command.value(0),
                             process.Command.value(1),
                             process.Title()};
    QStringList lines{header.join(',')};
    for (const Mode& mode : process.Modes)
        lines << ModeLines(process, mode, form);
    for (const Param& param : process.Params)
        lines << ParamLines(param);
    for (const Item& option : process.Options)
        lines << ItemLines(option);
    return lines.join('\n') + "\n\n";
}

/// The siblings' numbers, then a line for each with a column for every key that any of them has.
QString TransferSection(const Catalogue& catalogue, const QList<int>& siblings)
{
    QStringList numbers;
    QStringList keys;
    for (const int number : siblings) {
        numbers << QString::number(number);
        const Process process = catalogue.Processes[number];
        for (const Param& param : process.Params) {
            if (!param.Unused() && !keys.contains(param.Key))
                keys << param.Key;
        }
    }
    QStringList lines{numbers.join(' ')};
    for (const int number : siblings) {
        const Process process = catalogue.Processes[number];
        QStringList columns;
        for (const QString& key : keys)
            columns << QString::number(process.ParamNumber(key));
        lines << (columns.isEmpty() ? "0" : columns.join(' '));
    }
    return lines.join('\n') + "\n\n";
}

} // namespace

Files WritePages(const Catalogue& catalogue)
{
    Files files;
    // The map runs in ascending order of number, so the sections in each file do too.
    for (const Process& process : catalogue.Processes) {
        const DescriptionForm form = DescriptionKind(process.Number);
        if (!process.Modes.isEmpty())
            files["BAT/" + DescriptionFileName(form)] += Section(process, form);
    }
    for (const QList<int>& siblings : catalogue.Siblings)
        files["BAT/TransferData.txt"] += TransferSection(catalogue, siblings);
    return files;
}

} // namespace kv::catalogue
