#pragma once

#include "platform/dialogs/Dialogs.h"
#include "workspace/filetypes/FileType.h"
#include "workspace/grid/GridModel.h"
#include "workspace/state/WorkspaceState.h"

namespace kv {

class ScriptRunner;
class TScriptFm;

bool ConversionPossible(FileType current, FileType needed);

/// Makes the files that a process needs from the file that a cell has. Each operation runs its batch and waits.
class Conversions {
public:
    Conversions(WorkspaceState& state, Dialogs& dialogs, const GridModel& grid, TScriptFm& writer,
                ScriptRunner& runner);

    /// The file to use as the first or second input (`input` is 1 or 2): the cell's own path when its type fits or
    /// cannot be converted, else the bare name of the converted file in the temporary folder.
    QString AutoConvertInput(int process, int input, CellPos cell);

    /// Makes the sound of a cell whose file is an analysis.
    void SynthesizeAnalysis(CellPos cell);

    /// Makes a sound to listen to from an analysis file: the cell's own as Auto-FFT does, another one beside it under
    /// its own name. Returns that sound, or nothing when none could be made.
    QString SynthesizeToHear(CellPos cell, const QString& analysis);

    /// Makes the cell's breakpoint envelope.
    void ExtractEnvelope(CellPos cell);

    /// Splits a sound of more than two channels into channel files and returns their number; otherwise 1.
    int SplitChannels(CellPos cell);

    /// The path of the cell's sound without the given span, which a paste goes into; empty for a cell without sound.
    QString SavePasteFile(CellPos cell, const QString& start, const QString& end);

    /// Cuts the Selection of the selected cell into the scratch row for an information process, and returns the letter
    /// of the row that the process is to read. A process that needs the whole file switches the Selection off instead.
    QString PrepareSelection(int process, const QString& start, const QString& end);

private:
    QString HelperArguments(CellPos cell) const;
    QString HelperCall(const QString& extension, CellPos cell) const;
    void RunConversion(const QStringList& lines);
    void RunUtility(const QStringList& lines);
    /// The path of the cell's sound, synthesised if need be; empty when it has none.
    QString SoundOf(CellPos cell);

    WorkspaceState& m_state;
    Dialogs& m_dialogs;
    const GridModel& m_grid;
    TScriptFm& m_writer;
    ScriptRunner& m_runner;
};

} // namespace kv
