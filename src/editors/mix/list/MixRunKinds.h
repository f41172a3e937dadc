#pragma once

#include <QString>
#include <QStringList>

namespace kv {

/// What the mix editor does when its OK button is pressed. The number is also the mode of the command it returns.
enum MixKind : int {
    /// The mix of the process in hand, which the caller runs.
    kListedMix = 0,
    /// A mix: for the caller, of the listed sounds or of the mixfile edited, or of a mixfile opened in the window and
    /// run there.
    kMix = 1,
    kCreateMixfile = 3,
    /// The mixfile processes run in the window; all but the level test write a mixfile.
    kLevelTest = 4,
    kAttenuate = 5,
    kShuffle = 6,
    kSpacewarp = 7,
    kSynchronise = 8,
    kTimewarp = 9,
    kTimewarpGaps = 10,
};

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

/// Nothing for a kind that does not exist.
const MixRunKind* FindMixRunKind(int kind);

/// True for the kinds whose output is a mixfile.
constexpr bool WritesMixfile(int kind)
{
    return kind > kLevelTest;
}

/// True for the processes that work on a mixfile in the mix editor.
bool IsMixfileProcess(int process);

/// The processes for which the window was opened to build a mix; any other is a mixfile process, or the mix of a
/// mixfile opened in the window.
bool IsMixEditorProcess(int process);

/// The program, short name and caption addition of the listed mix of `process`; empty ones keep what is in hand.
struct ListedMix {
    QString Program;
    QString ShortName;
    QString CaptionAddition;
};
ListedMix ListedMixOf(int process);

/// The extension of what a run of `kind` for `process` writes: a mix of a mixfile in the window makes a sound.
QString MixOutputExtension(int process, int kind);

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
