/*
 * Writes the text lists through which the remix and the mix editor learn their inputs. The first
 * function lists channel files by bare name, and the second reads that same inputs list back, adds
 * the folder and a label, and writes the editor's list.
 */
#include "runengine/roads/MixInputs.h"

#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"
#include "runengine/hosts/RunHosts.h"
#include "workspace/grid/ChannelFiles.h"

namespace kv {

namespace {

/// The name by which the user knows a cell's sound. A star marks one that has been processed and not saved.
QString SourceLabel(const GridModel& grid, CellPos cell)
{
    if (!grid.Contains(cell))
        return {};
    if (!grid.Cell(cell).SavedAs.isEmpty())
        return grid.Cell(cell).SavedAs;
    // With an InFile of drum.wav, the source cell gives drum.wav and a later cell drum.wav*.
    return grid.Cell(cell.Source()).InFile + (cell.IsSource() ? "" : "*");
}

} // namespace

Outcome WriteChannelInputList(const GridModel& grid, const QString& tempDir, int channels)
{
    QStringList lines;
    // A missing channel leaves an empty line, so positions hold: of 4 channels with the third
    // missing, the second line is empty.
    for (int channel = 2; channel <= channels; ++channel) {
        const QString name = ChannelFileName(CellFileBase(grid.Current()) + ".wav", channel);
        lines << (FileExists(tempDir + name) ? name : QString());
    }
    return WriteScratchLines(tempDir + kInputsListName, lines);
}

Outcome WriteMixInputList(const GridModel& grid, const QString& tempDir, const QString& input)
{
    QStringList lines;
    const auto add = [&](const QString& path) { lines << path + "   " + SourceLabel(grid, grid.CellOfFileName(path)); };
    if (!input.isEmpty())
        add(input);
    for (const QString& name : LinesOf(tempDir + kInputsListName)) {
        if (!name.trimmed().isEmpty())
            add(tempDir + name.trimmed());
    }
    return WriteScratchLines(tempDir + kMixInputList, lines);
}

} // namespace kv
