/*
 * Picks the style, the default name and the starting path of a parameter's data file from the
 * process number and the kind of parameter. ProposedDatafile builds on DefaultDatafileName, which
 * takes its extension from StyleOfDatafile, so a change to the style table also changes which
 * files are looked for on disk.
 */
#include "processform/page/DatafileNames.h"

#include "platform/files/Paths.h"
#include "processform/description/NumberSets.h"
#include "processform/page/Page.h"
#include "workspace/processes/ProcessNumbers.h"

namespace kv {

namespace {

// Rows of one process run from the particular to the general: for process 13, parameters 1 and 2
// give Tuning, 7 gives Text, and the row with kEveryParam makes the others Breakpoints.
struct StyleRule {
    ProcessSet Processes;
    ParamSet Params;
    DatafileStyle Style;
};

/// For data other than breakpoints; the first row that fits holds, and plain text is the rest.
constexpr StyleRule kStyles[] = {
    {"13, 2391", "1, 2", DatafileStyle::Tuning},
    {"460", "1", DatafileStyle::Tuning},
    {"13", "7", DatafileStyle::Text},
    {"13, 460, 2391", kEveryParam, DatafileStyle::Breakpoints},
    {"1202", kEveryParam, DatafileStyle::Sequence},
};

struct WordParams {
    ProcessSet Processes;
    ParamSet Params;
};

constexpr WordParams kWordParams[] = {
    {"35, 110, 309", "1, 2"}, {"141, 316, 2217", "1"}, {"1967", "2"}, {"306", "6"},
    {"467", "6, 8"},          {"2760, 2761", "3"},
};

QString ExtensionOfStyle(DatafileStyle style, int processNo)
{
    switch (style) {
    case DatafileStyle::Tuning:
        return ".tun";
    case DatafileStyle::Sequence:
        return ".seq";
    case DatafileStyle::Text:
        return ".txt";
    case DatafileStyle::Breakpoints:
        break;
    }
    return processNo == process::CreateEnvelopeFile ? ".env" : ".brk";
}

} // namespace

DatafileStyle StyleOfDatafile(const Page& page, int param)
{
    const ParamKind kind = page.Entry(param).Kind;
    // The comparisons depend on the order of ParamKind. Kinds from NumberOrColumn to Column,
    // except Breakpoints, go on to the table.
    if (kind < ParamKind::NumberOrColumn || kind == ParamKind::Breakpoints || kind > ParamKind::Column)
        return DatafileStyle::Breakpoints;
    for (const StyleRule& rule : kStyles) {
        if (rule.Processes.Contains(page.ProcessNo()) && rule.Params.Contains(param))
            return rule.Style;
    }
    return DatafileStyle::Text;
}

QString DefaultDatafileName(const Page& page, int param)
{
    constexpr int kLongestName = 12;
    // Cutting comes before replacing, so "Window size factor" becomes "Window_size_", with the
    // blank at the cut kept as an underscore.
    const QString name = page.Entry(param).Name.left(kLongestName).replace(' ', '_').replace('/', '_');
    return name + ExtensionOfStyle(StyleOfDatafile(page, param), page.ProcessNo());
}

QString ProposedDatafile(const Page& page, int param)
{
    const Folders& folders = page.Folders;
    if (page.ProcessNo() == process::EditEnvelope && param == 1)
        return folders.TempDir + "~" + page.Setup.InputCellName + ".env";
    const QString name = DefaultDatafileName(page, param);
    const QString own = folders.UserDir + AsFolder(page.Setup.FunctionName) + name;
    // The order is the precedence: a file in the function's own folder hides one of the same name
    // in the user folder, and both hide the example.
    for (const QString& candidate :
         {own, folders.UserDir + name, folders.HomeDir + "Examples/" + page.Entry(param).Example}) {
        if (const QString path = ResolveStoredPath(candidate); FileExists(path))
            return path;
    }
    return own;
}

QString DrawnEnvelopeFile(const Page& page)
{
    return page.Folders.TempDir + page.Setup.DataSubfolder + ".env";
}

bool NamesDatafile(const Page& page, int param)
{
    // The row is null for a process outside the table, and then the kind and TakesFile alone
    // decide.
    const WordParams* words = RowOfProcess(kWordParams, page.ProcessNo());
    return page.Param(param).TakesFile && page.Entry(param).Kind != ParamKind::Text &&
           !(words && words->Params.Contains(param));
}

} // namespace kv
