#pragma once

#include "workspace/filetypes/FileType.h"
#include "workspace/state/CommandRecord.h"

#include <QList>
#include <QStringList>

namespace kv {

/// A Selection that ends closer than this to the end of its sound counts as reaching it. Seconds.
inline constexpr double kSelectionEndMargin = 0.025;

/// A further input of a Csound script: the name that the script reads, and the file that is copied to it.
struct CsoundInputFile {
    QString Name;
    QString Source;
};

/// One run, as the batch writer is given it.
struct ScriptRequest {
    /// Its CellName is the input cell; an empty OutFile means that the output is named after its cell.
    CDPStrRec Request;
    ExtraCommandRecords ExtraRequests;
    /// Above 1, each channel has a parameter set of its own.
    int ChannelSetCount = 0;
    /// For a cell whose input is linked to another place; empty means the cell after the input.
    QString OutputCell;

    FileType InFileKind = FileType::Sound;
    FileType Infile2Kind = FileType::None;
    FileType OutFileKind = FileType::Sound;

    bool SegmentMode = false;
    QString SegStart = "0";
    QString SegEnd = "0";
    bool SegEndsAtFileEnd = false;
    bool BalanceOption = false;

    /// The patch script's "SET inchans=" before this cell; 0 for none.
    int InChansSetting = 0;
    /// The outputs of a process that makes several go onto the grid and into the patch script.
    bool RecordInPatch = true;

    QString SubPatchName;
    bool CsoundUsesCsd = true;
    QString CsoundInput;
    QList<CsoundInputFile> CsoundExtraInputs;

    /// Fills the four Selection fields. All three texts are seconds; `inputLength` is as CDP printed it.
    void SetSelection(const QString& start, const QString& end, const QString& inputLength);

    int Infile2Count() const;
};

/// What the run that has just been written will leave.
struct ScriptResult {
    /// The path to look for afterwards; empty when the run only prints. It differs from the requested name when
    /// that would have overwritten a file.
    QString OutFile;
    /// As a cell records it.
    QString ScriptName;
    /// The run script's call of the cell batch, which a patch cell records as its program.
    QString CallLine;
    /// The numbers of the extracted channels, in the order of their rows.
    QStringList Tokens;
};

/// CDP refuses a time past the end of a sound, even one that is only rounded up. An empty `end` means the end.
QString ClampSelectionEnd(const QString& end, const QString& inputLength);

bool SelectionReachesEnd(const QString& end, const QString& inputLength);

/// What follows the input cell when a batch is called on a Selection: " start end", or " start length" for silence.
QString SelectionArguments(int process, const QString& start, const QString& end);

/// Where a further output waits while its cell is occupied: "A_3", "B" and ".wav" give "~A_3_toB.wav".
QString WaitingOutputName(const QString& firstOutputCell, const QString& rowLetter, const QString& extension);

} // namespace kv
