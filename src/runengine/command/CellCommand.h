#pragma once

#include "workspace/grid/GridModel.h"
#include "workspace/state/WorkspaceState.h"

// A cell made with several parameter sets keeps them as lists: "#3|program|-|-|" in its program field and
// "2|-|5|" in the others, where "-" repeats the entry before it.

namespace kv {

void ClearCommandRecord(ProcessState& process);

/// Stores the first `count` command records in the cell's program, parameter, flag and input fields.
void PackMultiCommand(const ProcessState& process, int count, TCellRec& cell);

/// Fills the command records from a packed cell and returns how many different parameter sets it holds.
/// An ordinary cell gives 1 and changes nothing.
int UnpackMultiCommand(const TCellRec& cell, ProcessState& process);

/// Whether an entry of a packed field stands for the entry before it.
bool RepeatsEntryBefore(const QString& entry);

/// The number of commands in the cell.
int MultiCommandCount(const TCellRec& cell);

/// Takes over a cell's stored command so that its script can be written again.
void CellToCommandRecord(const GridModel& grid, CellPos cell, CellPos input, int inChannels, int outChannels,
                         CDPStrRec& record);

/// The channel count that the patch script has to assume after the input cell; 0 when it is that of the source.
int PatchInChans(const GridModel& grid, const QString& inputCellName, int inChannels);

} // namespace kv
