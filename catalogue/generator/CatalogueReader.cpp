/*
 * Loads the source texts from disk and turns them into a catalogue in two separate steps, so that
 * the second works on texts alone. The definitions are read first, then the layout, whose lines
 * place processes in grids, link them to document pages and group them as siblings. Problems go
 * into the shared fault list and reading carries on.
 */
#include "catalogue/generator/CatalogueReader.h"

#include "catalogue/generator/DefinitionReader.h"
#include "platform/files/FileOperations.h"
#include "platform/files/TextFile.h"

namespace kv::catalogue {

namespace {

constexpr int kGridColumns = 20;
constexpr int kGridRows = 21;

QString ReadText(const QString& path)
{
    // The join leaves no newline after the last line, so one is added; even an empty text ends in
    // a newline.
    return LinesOf(path).join('\n') + "\n";
}

/// Words such as "12" and "30-39". A range covers whichever of its numbers are defined.
QList<int> ReadNumbers(const SourceLine& line, const QStringList& words, const Catalogue& catalogue, Faults& faults)
{
    QList<int> numbers;
    for (const QString& word : words) {
        const qsizetype before = numbers.size();
        // A single number has no '-', so both sections yield it and the loop runs once. For
        // "30-39" with only 31 and 35 defined, the result is 31 and 35; a fault arises only if a
        // word adds nothing.
        for (int number = word.section('-', 0, 0).toInt(); number <= word.section('-', -1).toInt(); ++number) {
            if (catalogue.Processes.contains(number))
                numbers << number;
        }
        faults.Require(numbers.size() > before, line, "there is no process " + word);
    }
    return numbers;
}

void ReadLayout(const QList<SourceLine>& lines, Catalogue& catalogue, Faults& faults)
{
    // The grid that the following rows belong to. A row before the first grid falls through to the
    // fault at the end.
    int grid = 0;
    for (const SourceLine& line : lines) {
        const QList<int> numbers =
            ReadNumbers(line, line.Fields.value(0).split(' ', Qt::SkipEmptyParts), catalogue, faults);
        if (line.Keyword == "grid") {
            grid = line.Rest.toInt();
        } else if (line.Keyword == "row" && grid > 0) {
            catalogue.Grids[grid] << GridRow{line.Words.join(' '), numbers};
            faults.Require(numbers.size() <= kGridColumns && catalogue.Grids[grid].size() <= kGridRows, line,
                           "the row does not fit into the grid");
        } else if (line.Keyword == "document") {
            for (const int number : numbers)
                catalogue.DocumentPages[number] = line.Words.value(0);
        } else if (line.Keyword == "siblings") {
            catalogue.Siblings << ReadNumbers(line, line.Words, catalogue, faults);
        } else {
            faults.Add(line, "'" + line.Keyword + "' means nothing here");
        }
    }
}

} // namespace

Sources LoadSources(const QString& folder)
{
    // The folder name must end in a slash, because the names are appended directly.
    const QString processes = folder + "processes/";
    const QString examples = folder + "examples/";
    Sources sources;
    for (const QString& name : FileNamesIn(processes, {"*.txt"}))
        sources.Definitions[processes + name] = ReadText(processes + name);
    // Keyed by the bare file name, since that is how a parameter refers to its example.
    for (const QString& name : FileNamesIn(examples))
        sources.Examples[name] = ReadText(examples + name);
    sources.LayoutName = folder + "layout.txt";
    sources.Layout = ReadText(sources.LayoutName);
    return sources;
}

Catalogue ReadCatalogue(const Sources& sources, Faults& faults)
{
    Catalogue catalogue;
    catalogue.Examples = sources.Examples;
    catalogue.Processes = ReadDefinitions(sources.Definitions, sources.Examples.keys(), faults);
    // Needs the processes in place, because the layout's numbers are checked against them.
    ReadLayout(SplitSource(sources.LayoutName, sources.Layout), catalogue, faults);
    return catalogue;
}

} // namespace kv::catalogue
