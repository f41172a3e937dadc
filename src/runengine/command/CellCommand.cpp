/*
 * Converts between the command records of the process state and the text fields of a grid cell.
 * Packing writes one list per field and unpacking reads the lists back in the same order, so both
 * directions depend on the same separator, repeat mark and count prefix. The remaining functions
 * read a stored cell to rebuild a single request or to work out its channel count. ExtraCmdRecs is
 * indexed but not grown here, so it must already have room for the records asked for.
 */
#include "runengine/command/CellCommand.h"

#include "platform/text/Text.h"
#include "workspace/processes/ProcessFileTypes.h"
#include "workspace/processes/ProcessNumbers.h"
#include "workspace/processes/ProcessSet.h"
#include "workspace/processes/ProcessTables.h"

#include <algorithm>

namespace kv {

namespace {

using Field = QString CDPStrRec::*;

const QString kAsBefore = QStringLiteral("-");

auto& RecordAt(auto& process, int index)
{
    return index == 0 ? process.CmdRec : process.ExtraCmdRecs.at(std::size_t(index - 1));
}

QString PackField(const ProcessState& process, int count, Field field)
{
    // A set without a program or further inputs of its own shares those of the set before it.
    const bool inherited = field == &CDPStrRec::Program || field == &CDPStrRec::Infile2;
    // Values "2", "2", "5" become "2|-|5|": an entry is compared with the last different value,
    // not with the first one.
    QString previous = process.CmdRec.*field;
    QString packed = previous + '|';
    bool anyValue = !previous.isEmpty();
    for (int i = 1; i < count; ++i) {
        const QString& value = RecordAt(process, i).*field;
        // An empty program after "a" becomes "-" and comes back as "a". Empty parameters or flags
        // are a value of their own, so "2" followed by nothing packs to "2||".
        const bool same = value == previous || (inherited && value.isEmpty());
        packed += (same ? kAsBefore : value) + '|';
        if (!same) {
            previous = value;
            anyValue = true;
        }
    }
    // A field that is empty in every record is stored as empty text rather than as "|-|-|".
    return anyValue ? packed : QString();
}

/// Returns the number of entries that are not repeats.
int UnpackField(const QString& packed, int count, Field field, ProcessState& process)
{
    // Packed text ends in a separator, so the last piece of the split is no entry. Empty text
    // leaves no entries, and the records keep what they had.
    QStringList entries = packed.split('|');
    entries.removeLast();
    int distinct = 0;
    QString value;
    for (int i = 0; i < std::min(count, int(entries.size())); ++i) {
        if (!RepeatsEntryBefore(entries[i])) {
            value = field == &CDPStrRec::Program ? entries[i] : entries[i].trimmed();
            ++distinct;
        }
        RecordAt(process, i).*field = value;
    }
    return distinct;
}

} // namespace

void ClearCommandRecord(ProcessState& process)
{
    process.CmdRec = {};
    process.ExtraCmdRecs = {};
}

void PackMultiCommand(const ProcessState& process, int count, TCellRec& cell)
{
    count = std::min(count, kMaxParamSets);
    const QString programs = PackField(process, count, &CDPStrRec::Program);
    // Without a program there is no "#" prefix, and UnpackMultiCommand then treats the cell as an
    // ordinary one.
    cell.Program = programs.isEmpty() ? QString() : '#' + QString::number(count) + '|' + programs;
    cell.Params = PackField(process, count, &CDPStrRec::Params);
    cell.Flags = PackField(process, count, &CDPStrRec::Flags);
    cell.Infile2 = PackField(process, count, &CDPStrRec::Infile2);
}

int UnpackMultiCommand(const TCellRec& cell, ProcessState& process)
{
    if (!cell.Program.trimmed().startsWith('#'))
        return 1;

    const int count = std::clamp(MultiCommandCount(cell), 1, kMaxParamSets);
    // Dropping the first section turns "#3|a|-|-|" into "a|-|-|", the form that UnpackField
    // expects.
    UnpackField(cell.Program.section('|', 1), count, &CDPStrRec::Program, process);
    const int distinct = UnpackField(cell.Params, count, &CDPStrRec::Params, process);
    UnpackField(cell.Flags, count, &CDPStrRec::Flags, process);
    // An input field that is not a list applies to each command: "x" with three commands becomes
    // "x|x|x|".
    const QString inputs = cell.Infile2.contains('|') ? cell.Infile2 : (cell.Infile2 + '|').repeated(count);
    UnpackField(inputs, count, &CDPStrRec::Infile2, process);
    return count == 1 ? 1 : distinct;
}

bool RepeatsEntryBefore(const QString& entry)
{
    return entry.trimmed() == kAsBefore;
}

int MultiCommandCount(const TCellRec& cell)
{
    const QString program = cell.Program.trimmed();
    if (!program.startsWith('#') || !program.contains('|'))
        return 1;
    // "#3|a|-|-|" gives 3, and an unreadable number gives 1. The result is not limited here;
    // UnpackMultiCommand clamps it before indexing records.
    return ToInt(program.section('|', 0, 0).mid(1)).value_or(1);
}

void CellToCommandRecord(const GridModel& grid, CellPos cell, CellPos input, int inChannels, int outChannels,
                         CDPStrRec& record)
{
    const TCellRec& stored = grid.Cell(cell);
    const int progId = stored.ProcessNo().value_or(0);
    if (IsFurtherOutputKind(progId))
        return;

    // The name and input file come from the input cell, the command itself from the stored cell.
    // Its fields are copied as stored, without unpacking.
    record.CellName = CellName(input);
    record.ProgId = progId;
    record.Mode = stored.ModeNo().value_or(1);
    record.ScriptName = stored.ScriptName;
    record.CommandCount = 1;
    record.Program = stored.Program;
    record.Params = stored.Params;
    record.Flags = stored.Flags;
    record.Infile2 = stored.Infile2;
    record.InChannels = inChannels;
    record.OutChannels = outChannels;
    record.OutFile.clear();
    record.InFile = grid.Cell(input).OutFile;
    record.Balance = stored.Balance;
}

int PatchInChans(const GridModel& grid, const QString& inputCellName, int inChannels)
{
    const CellPos input = grid.CellOfName(inputCellName);
    const std::optional<int> maker = grid.Cell(input).ProcessNo();
    if (input.IsSource() || !maker)
        return 0;
    // These two makers pass the given count through, whatever the file type table says about them.
    if (IsOneOf(*maker, {process::AmbisonicPan, process::PatchCell}))
        return inChannels;

    switch (GetProcessFileTypes(*maker).Channels) {
    case ChannelKind::Mono:
        return 1;
    case ChannelKind::Stereo:
    case ChannelKind::MixedToStereo:
        return 2;
    case ChannelKind::Multichannel:
    case ChannelKind::ByParameter:
        return inChannels;
    default:
        return 0;
    }
}

} // namespace kv
