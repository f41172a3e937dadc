#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace kv {

/// One command as the page builds it. Params and Flags are words between blanks; double quotes group a word.
struct ComStrRec {
    int ProcessNo = 0;
    int Mode = 0; ///< 0: cancelled.
    int Built = 0;
    QString Program; ///< Program, sub-program and mode number.
    QString Params;  ///< Follows the file names.
    QString Flags;   ///< Precedes the input file name.
    QString Infile2;
    int OutChannels = 0; ///< The run's output channel count when above 0.
};

/// What the caller reads after the page has closed.
struct FormResult {
    ComStrRec FormCommand;
    QList<ComStrRec> ExtraCommands; ///< Parameter sets 2 to 8.
    int SnapshotSetCount = 0;       ///< How many of the sets came from snapshots.
    bool BalanceOutput = false;
    bool MultiParams = false; ///< "Multi-Params" was offered and ticked.
    bool OutputsToGrid = true;
    QString OutfilePath; ///< The output named on the page; empty when there is none.
    QString KeepCopyAs;  ///< A copy of the cell's result goes here too; empty for none.

    /// The page is unchanged since this preview was made, so its files can stand for the run.
    bool PreviewValid = false;
    int PreviewNo = 0;

    QString LoopStart;
    QString LoopEnd;
    QStringList Markers; ///< All the page's markers, when it is to return them; else empty.

    QStringList ParamSummary;     ///< For the history entry.
    QStringList PitchDefaults;    ///< Six values after the pitch-extraction settings page, else empty.
    QStringList EnvelopeDefaults; ///< Window and threshold after the envelope-extraction settings page, else empty.

    bool Cancelled() const { return FormCommand.Mode == 0; }
    int ParamSetCount() const { return 1 + int(ExtraCommands.size()); }
};

} // namespace kv
