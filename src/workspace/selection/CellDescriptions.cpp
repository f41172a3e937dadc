/*
 * Turns cells into text: the label stored in a cell, the data dump and the sentences for speech.
 * The functions only read the grid and the records they are given, and names of processes come
 * from the short names file in batDir.
 */
#include "workspace/selection/CellDescriptions.h"

#include "platform/files/Paths.h"
#include "platform/text/Text.h"
#include "workspace/processes/ProcessNumbers.h"
#include "workspace/processes/ShortNames.h"

namespace kv {

namespace {

// A row applies only when both process and mode match.
struct ModeLabel {
    int Process;
    int Mode;
    const char* Label;
};

// Beside a cell whose level was changed, one that was normalised must not look the same.
constexpr ModeLabel kModeLabels[] = {
    {process::Loudness, 3, "Normalise"},
    {process::Loudness, 4, "Normalise"},
};

} // namespace

// Tries the mode table first, then the short name, and finally the bare number, which guarantees a
// text. Loudness in mode 3 gives "Normalise"; a process 9999 without a name gives "9999".
QString ProcessLabel(const QString& batDir, int process, int mode)
{
    for (const ModeLabel& label : kModeLabels) {
        if (label.Process == process && label.Mode == mode)
            return label.Label;
    }
    const QString name = ProcessShortName(batDir, process);
    return name.isEmpty() ? QString::number(process) : name;
}

// The index counts from 0 but the label from 1: index 2 without an entry in numbers ends in "3".
// No mode is passed on, so the labels for modes 3 and 4 are not used here.
QString FurtherOutputLabel(const QString& batDir, int process, int index, const QStringList& numbers)
{
    return ProcessLabel(batDir, process) + numbers.value(index, QString::number(index + 1));
}

// Files appear without their folders, while the other text fields are copied unchanged.
QStringList DumpCellRecord(const TCellRec& record)
{
    return {
        "Cell    :  " + record.CellName,
        "Prog ID :  " + record.ProgId,
        "Mode    :  " + record.Mode,
        "Script  :  " + record.ScriptName,
        "CDP Prog:  " + record.Program,
        "Params  :  " + record.Params,
        "Flags   :  " + record.Flags,
        "Infile 2:  " + record.Infile2,
        "File In :  " + FileNameOnly(record.InFile),
        "File Out:  " + FileNameOnly(record.OutFile),
        "Saved as:  " + FileNameOnly(record.SavedAs),
        "Length  :  " + record.Length,
        "Channels:  " + record.Channels,
        "Peaks:     " + record.Peaks,
        "Loopstart: " + SecondsText(record.LoopStart),
        "Loopend:   " + SecondsText(record.LoopEnd),
        record.Segment ? "Segment:   True" : "Segment:   False",
    };
}

QString SpokenCursorCell(const GridModel& grid, const QString& batDir)
{
    const CellPos cell = grid.Cursor();
    const TCellRec& record = grid.Cell(cell);
    // The underscore becomes a space for speech, so A_0 is announced as "Cell A 0".
    const QString name = "Cell " + CellName(cell).replace('_', ' ');
    if (!grid.CellOccupied(cell))
        return name + ". Empty.";
    // An occupied cell may have no process number; this check must come before the number is
    // dereferenced below.
    if (!record.ProcessNo())
        return name;
    return name + ". " +
           (cell.IsSource() ? "Source " + FileNameOnly(record.InFile) : ProcessShortName(batDir, *record.ProcessNo()));
}

// When the current cell is a source that is not occupied, the row has no last cell to name, so the
// cell is reported as empty.
QString SpokenCurrentCell(const GridModel& grid)
{
    if (grid.Current().IsSource() && !grid.CellOccupied(grid.Current()))
        return "Cell " + CellName(grid.Cursor()).remove('_') + ". Empty.";
    return "Last cell in row is " + CellName(grid.Current()).remove('_');
}

} // namespace kv
