/*
 * Turns the catalogue into plain-text tables, gathered in memory as file names with their
 * contents. WriteTables goes through the processes once and appends each to several files, then
 * adds the page map, the grids and the examples. The helpers only return text, and writing it to
 * disk is left to the caller.
 */
#include "catalogue/generator/Writers.h"

namespace kv::catalogue {

namespace {

constexpr int kUsageWidth = 104;
constexpr int kUsageNameWidth = 18;

/// Breaks a text into lines of the usage window; the first starts with `lead`, the others are indented as far.
QString Wrap(const QString& lead, const QString& text)
{
    QString wrapped;
    QString line = lead;
    for (const QString& word : text.split(' ', Qt::SkipEmptyParts)) {
        // The space before the word is not in the sum, hence ">=": a line of 100 takes a word of 3
        // and ends at 104, while a word of 4 goes to the next line. A word too long for any line
        // is not broken but stands alone, as a line holding only its lead is never closed.
        if (line.size() > lead.size() && line.size() + word.size() >= kUsageWidth) {
            wrapped += line + "\n";
            line = QString(lead.size(), ' ');
        }
        line += (line.size() > lead.size() ? " " : "") + word;
    }
    return wrapped + line + "\n";
}

QString UsageEntry(const QString& name, const QString& text)
{
    // The lead is 20 characters wide, which a name of 17 just fills. A longer name is not cut: its
    // text starts further right, and Wrap indents the following lines to match. An empty name puts
    // the text under that of the entry above.
    return Wrap(("  " + name + " ").leftJustified(kUsageNameWidth + 2), text);
}

QString Usage(const Process& process)
{
    QString usage = Tag(process.Number) + "\n" + process.Name.toUpper() + ": " + process.Summary() + "\n\n";
    for (const QString& paragraph : process.Help)
        usage += Wrap({}, paragraph);
    if (!process.Modes.isEmpty())
        usage += "\nMODES (the files are added for you; items in parentheses are optional)\n";
    for (const Mode& mode : process.Modes)
        usage += UsageEntry(mode.Name, mode.Description) + UsageEntry({}, process.Synopsis(mode));
    if (!process.Params.isEmpty() || !process.Options.isEmpty())
        usage += "\nPARAMETERS\n";
    for (const Param& param : process.Params) {
        if (!param.Unused())
            usage += UsageEntry(param.Flag + param.Name(), param.Help + " (" + DescribeValues(param) + ")");
    }
    for (const Item& option : process.Options)
        usage += UsageEntry(option.Flag + " " + option.Name(), option.Help);
    return usage + "\n";
}

/// A three-digit process shares its file with its four-digit variants.
QString UsageFile(int processNo)
{
    // So 45 goes to Usage1, 150 counts as 1500 and goes to Usage2 beside 1500 itself, and 250
    // counts as 2500 and goes to Usage3.
    const int variant = processNo >= 100 && processNo < 1000 ? processNo * 10 : processNo;
    return variant < 100 ? "BAT/Usage1.txt" : variant < 2000 ? "BAT/Usage2.txt" : "BAT/Usage3.txt";
}

QString Captions(const Process& process)
{
    QString lines = Tag(process.Number) + " " + process.Caption + "\n";
    for (const int mode : process.ModeCaptions.keys())
        lines += QString("[%1/%2] ").arg(process.Number).arg(mode) + process.ModeCaptions[mode] + "\n";
    return lines;
}

QString Grid(const Catalogue& catalogue, const QList<GridRow>& rows)
{
    QString text;
    for (const GridRow& row : rows) {
        text += "*" + row.Heading + "\n";
        for (const int number : row.Processes)
            text += Tag(number) + " " + catalogue.Processes[number].Name + ";\n";
    }
    return text;
}

} // namespace

QString DescribeValues(const Param& param)
{
    if (param.Kind == ParamKind::Text)
        return "text";
    const bool breakpoints = param.Kind == ParamKind::NumberOrBreakpoints || param.Kind == ParamKind::Breakpoints;
    const QString file = breakpoints ? "a breakpoint file" : "a data file";
    // Without a value there is no range to give, so the file is the whole answer.
    if (!param.TakesValue())
        return file;
    // A limit with a FitType depends on the input, so its text is worded as a property of it: "0
    // to the input's length".
    const auto limit = [](const Limit& end) { return end.FitType ? "the input's " + end.Text : end.Text; };
    return limit(param.Low) + " to " + limit(param.High) + (param.TakesFile() ? ", or " + file : QString());
}

Files WriteTables(const Catalogue& catalogue)
{
    // A process on the very first line of the hints would show no quick help.
    Files files{{"BAT/Hints.txt", "Process hints: number, program and description, then the quick help.\n"}};
    for (const Process& process : catalogue.Processes) {
        const QString tag = Tag(process.Number);
        // A record is one line of tag, program and summary, then the help with a line for each
        // paragraph.
        files["BAT/Hints.txt"] +=
            tag + "," + process.Program() + "," + process.Summary() + "\n" + process.Help.join('\n') + "\n";
        files["BAT/Shortnames.txt"] += tag + " " + process.Name + "\n";
        files["BAT/MenuCaptions.txt"] += Captions(process);
        files[UsageFile(process.Number)] += Usage(process);
    }
    for (const int number : catalogue.DocumentPages.keys())
        files["BAT/CDPURL.txt"] += Tag(number) + " " + catalogue.DocumentPages[number] + "\n";
    for (const int grid : catalogue.Grids.keys())
        files[QString("ProcessGrid%1.txt").arg(grid)] = Grid(catalogue, catalogue.Grids[grid]);
    for (const QString& name : catalogue.Examples.keys())
        files["Examples/" + name] = catalogue.Examples[name];
    return files;
}

} // namespace kv::catalogue
