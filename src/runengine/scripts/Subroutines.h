#pragma once

#include "runengine/scripts/CellScript.h"

// The steps that many cell batches share: working on a Selection, balancing, and readying the further inputs.
namespace kv {

/// From here on the input cell's sound is its Selection, and what was derived from the whole sound is set aside.
void AddSelectionCut(CellScript& script);

/// Gives the input cell its files back and inserts the output into the rest of the sound.
void AddSelectionPaste(CellScript& script);

/// Gives the input cell its files back; the output stays that of the Selection alone.
void AddSelectionRestore(CellScript& script);

void AddBalance(CellScript& script);

/// Undoes monomix.bat, mqtos.bat and mstoq.bat.
void AddConversionRestore(CellScript& script);

/// Makes again the channel sounds among the further inputs, which other runs tidy away.
void AddChannelInputs(CellScript& script);

/// For programs that take only mono files: the first channel stands in for a wider further input.
void AddMonoInputs(CellScript& script);

/// The lines that make the channel sound `name` of another cell when it is missing; empty for any other file.
QString ChannelInputLine(const QString& name);

/// Whether the program opens its output under the name less its extension, where the output cell's data folder of
/// that name would stop it.
bool OpensOutputWithoutExtension(const CellScript& script);

/// The command `line`, which writes the sound `output`, made to write a scratch name beside it that is then given
/// `output`'s name; for the programs above.
QString ThroughScratchOutput(const QString& line, const QString& output, const QString& scratch);

/// The subroutines that the lines written so far call.
void AppendSegmentSubroutines(CellScript& script);
void AppendBalanceSubroutine(CellScript& script);

} // namespace kv
