#pragma once

#include <QString>
#include <QStringList>

namespace kv {

/// What the mix editor does when its OK button is pressed: 1 mix (the caller runs it), 3 create a mix away from the
/// grid, 4 to 10 a mixfile process run in the window.
struct MixRunKind {
    int Kind;
    /// 0 keeps the process in hand.
    int ProcessNo;
    int RunKind;
    /// Program and sub-program; empty keeps those in hand.
    QString Program;
    QString ShortName;
    QString OkCaption;
    QString CaptionAddition;
    QString Status;
};

/// Nothing for a kind that does not exist. Kind 0 is the mix of the process in hand.
const MixRunKind* FindMixRunKind(int kind);

inline constexpr int kFirstMixfileProcessKind = 4;
inline constexpr int kLastMixfileProcessKind = 10;

/// True for the processes that work on a mixfile in the mix editor.
bool IsMixfileProcess(int process);

/// The kind of a run that the process 183 makes of a mixfile: a mix, run in the window.
inline constexpr int kMixOfMixfile = 1;

/// What a mixfile run in the window came to, from its console lines.
struct MixfileRunOutcome {
    bool Finished = false;
    /// Finished cleanly, without an error or a warning, and with its output.
    bool Ok = false;
    /// What to show the user: the report of a level test, or what went wrong; empty when there is nothing to say.
    QStringList Shown;
};

/// `levelOnly` for the level test, which writes no output; `outputMade` whether the output file exists.
MixfileRunOutcome JudgeMixfileRun(const QStringList& lines, bool errorSeen, int exitCode, bool levelOnly,
                                  const QString& outFile, bool outputMade);

} // namespace kv
