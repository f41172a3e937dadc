#include "editors/mix/list/MixRunKinds.h"

#include <algorithm>
#include <array>

namespace kv {
namespace {

const std::array<MixRunKind, 10> kKinds{{
    {0, 0, 1, "", "", "MIX", "", "Edit parameters for listed sounds. "},
    {1, 182, 1, "submix mix ", "MixEdit", "MIX", "",
     "To include further sounds in the mixfile, click \"Add Soundfile\" button."},
    {3, 181, 3, "submix mix ", "MixCreate", "MIX", "",
     "Select sounds to include in the mix, using \"Add Soundfile\" button. "},
    {4, 174, 4, "submix getlevel ", "MixGetLevel", "Process", "GET LEVEL", "Test maximum levels in mixfile. "},
    {5, 175, 5, "submix attenuate ", "MixAtten", "Process", "ATTENUATE MIX", "Attenuate levels in mixfile. "},
    {6, 176, 6, "submix shuffle ", "MixShuffle", "Process", "SHUFFLE MIX", "Shuffle lines of mixfile. "},
    {7, 178, 7, "submix spacewarp ", "MixSpacewarp", "Process", "SPACEWARP MIX", "Alter pan positions in mixfile. "},
    {8, 180, 8, "submix syncattack", "MixSync", "Process", "SYNCHRONISE MIX", "Synchronise attacks etc. in mixfile. "},
    {9, 177, 9, "submix timewarp", "MixTimewarp", "Process", "ALTER MIXFILE TIMES", "Alter times in mixfile. "},
    {10, 1771, 10, "submix timewarp", "MixTimegaps", "Process", "ALTER MIXFILE TIMES (GAPS)",
     "Alter times in mixfile, with gaps. "},
}};

} // namespace

const MixRunKind* FindMixRunKind(int kind)
{
    const auto found = std::ranges::find(kKinds, kind, &MixRunKind::Kind);
    return found == kKinds.end() ? nullptr : &*found;
}

bool IsMixfileProcess(int process)
{
    return std::ranges::any_of(kKinds, [process](const MixRunKind& kind) {
        return kind.RunKind >= kFirstMixfileProcessKind && kind.ProcessNo == process;
    });
}

MixfileRunOutcome JudgeMixfileRun(const QStringList& lines, bool errorSeen, int exitCode, bool levelOnly,
                                  const QString& outFile, bool outputMade)
{
    const auto says = [&lines](const char* word) {
        return std::ranges::any_of(lines, [word](const QString& line) { return line.contains(word); });
    };
    const bool made = levelOnly || outputMade;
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
