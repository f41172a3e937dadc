/*
 * Keeps one table of what each kind of run launches and shows, and judges how a run in the window
 * ended. A kind is looked up for its program, captions and status text; the listed mix has no
 * program in its row and takes it from the process in hand instead. After a run, the console
 * lines, the exit code and the presence of the output are reduced to a verdict and the lines to
 * show.
 */
#include "editors/mix/list/MixRunKinds.h"

#include "workspace/processes/ProcessNumbers.h"

#include <algorithm>
#include <array>

namespace kv {
namespace {

const std::array<MixRunKind, 10> kKinds{{
    {kListedMix, 0, kMix, "", "", "MIX", "", "Edit parameters for listed sounds. "},
    {kMix, process::MixFromMixfile, kMix, "submix mix ", "MixEdit", "MIX", "",
     "To include further sounds in the mixfile, click \"Add Soundfile\" button."},
    {kCreateMixfile, process::MixOffGrid, kCreateMixfile, "submix mix ", "MixCreate", "MIX", "",
     "Select sounds to include in the mix, using \"Add Soundfile\" button. "},
    {kLevelTest, process::MixLevel, kLevelTest, "submix getlevel ", "MixGetLevel", "Process", "GET LEVEL",
     "Test maximum levels in mixfile. "},
    {kAttenuate, 175, kAttenuate, "submix attenuate ", "MixAtten", "Process", "ATTENUATE MIX",
     "Attenuate levels in mixfile. "},
    {kShuffle, 176, kShuffle, "submix shuffle ", "MixShuffle", "Process", "SHUFFLE MIX", "Shuffle lines of mixfile. "},
    {kSpacewarp, 178, kSpacewarp, "submix spacewarp ", "MixSpacewarp", "Process", "SPACEWARP MIX",
     "Alter pan positions in mixfile. "},
    {kSynchronise, 180, kSynchronise, "submix syncattack", "MixSync", "Process", "SYNCHRONISE MIX",
     "Synchronise attacks etc. in mixfile. "},
    {kTimewarp, 177, kTimewarp, "submix timewarp", "MixTimewarp", "Process", "ALTER MIXFILE TIMES",
     "Alter times in mixfile. "},
    {kTimewarpGaps, 1771, kTimewarpGaps, "submix timewarp", "MixTimegaps", "Process", "ALTER MIXFILE TIMES (GAPS)",
     "Alter times in mixfile, with gaps. "},
}};

} // namespace

const MixRunKind* FindMixRunKind(int kind)
{
    // The pointer leads into the constant table, so the caller does not own it and must test it
    // for null: 2, for example, has no row.
    const auto found = std::ranges::find(kKinds, kind, &MixRunKind::Kind);
    return found == kKinds.end() ? nullptr : &*found;
}

bool IsMixfileProcess(int process)
{
    // The bound on RunKind leaves out the listed mix, with its process number 0, and the rows that
    // mix or create a mixfile; 176 is found in the shuffle row.
    return std::ranges::any_of(
        kKinds, [process](const MixRunKind& kind) { return kind.RunKind >= kLevelTest && kind.ProcessNo == process; });
}

bool IsMixEditorProcess(int process)
{
    return process == process::Mix || process == process::MixOffGrid || process == process::MixFromMixfile ||
           process == process::RemixToStereo || process == process::MultichannelMix;
}

ListedMix ListedMixOf(int process)
{
    switch (process) {
    case process::Mix:
        return {"submix mix ", "Mix", "Mix Listed Soundfiles"};
    case process::RemixToStereo:
        return {"submix mix ", "Mix", {}};
    case process::MultichannelMix:
        return {"newmix ", "MchMix", "Multi-channel Mix of Listed Soundfiles"};
    default:
        return {};
    }
}

QString MixOutputExtension(int process, int kind)
{
    if (process == process::MultichannelMix)
        return ".mmx";
    // An editor process gives ".mix" even for kMix, as the mixfile is then the result.
    return kind == kMix && !IsMixEditorProcess(process) ? ".wav" : ".mix";
}

MixfileRunOutcome JudgeMixfileRun(const QStringList& lines, bool errorSeen, int exitCode, bool levelOnly,
                                  const QString& outFile, bool outputMade)
{
    const auto says = [&lines](const char* word) {
        return std::ranges::any_of(lines, [word](const QString& line) { return line.contains(word); });
    };
    // A level test writes no file, so a missing one must not count against it.
    const bool made = levelOnly || outputMade;
    // Finished does not enter into Ok. RunMixfileJob goes by Finished when it reworks a written
    // mixfile, so that happens even after a warning has made Ok false.
    MixfileRunOutcome outcome{.Finished = says("CDP FINISHED"),
                              .Ok = !errorSeen && !says("WARNING") && exitCode == 0 && made};
    if (levelOnly || !outcome.Ok) {
        for (const QString& line : lines) {
            if (!line.trimmed().isEmpty())
                outcome.Shown << line.trimmed();
        }
        if (!made)
            outcome.Shown << "No output was made: " + outFile;
    }
    return outcome;
}

} // namespace kv
