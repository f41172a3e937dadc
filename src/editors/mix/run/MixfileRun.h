#pragma once

#include "editors/mix/list/MixRunKinds.h"
#include "processform/exchange/FormResult.h"

#include <QHash>
#include <QString>

namespace kv {

class Dialogs;
class ScriptRunner;
struct MixList;
struct WorkspaceState;

/// The command of a mixfile run in the window. The program reads the runnable copy of its input mixfile.
struct MixfileCommand {
    QString Program;
    /// As the command record holds them.
    QString Params;
    int Built = 1;
    QString Line;
};

/// When the last sound of `list` ends, in seconds from the start of the mix: only the sounds themselves can tell.
/// Lines whose sound cannot be opened, and comments, are left out.
double MixEndSeconds(const MixList& list);

/// A mix of a mixfile, attenuated by the bar's `gainPosition` (1 to 100).
MixfileCommand MixOfMixfileCommand(const QString& program, int gainPosition, const QString& outFile);
/// A mixfile process as its parameter page composed it; the level test names no output.
MixfileCommand MixfileProcessCommand(const ComStrRec& form, bool levelTest, const QString& outFile);

struct MixfileJob {
    QString Infile;
    QString OutFile;
    MixfileCommand Command;
    /// The start of the names of copies of sounds whose paths have blanks.
    QString CopyBase;
    int Kind = kMix;
};

struct MixfileJobResult {
    /// False when it was refused or failed before the run; the user has been told.
    bool Ran = false;
    MixfileRunOutcome Outcome;
    /// The output exists, or none was wanted.
    bool Made = false;
};

/// Runs `job` in the temporary folder and waits for it. A mixfile that it writes names its sounds as the input did.
MixfileJobResult RunMixfileJob(const MixfileJob& job, const WorkspaceState& state, ScriptRunner& runner,
                               Dialogs& dialogs);

} // namespace kv
