#include "editors/mix/run/MixfileRun.h"

#include "editors/mix/list/MixList.h"
#include "editors/mix/list/MixText.h"
#include "platform/audio/SoundFile.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"
#include "platform/text/Text.h"
#include "runengine/runner/ScriptRunner.h"
#include "runengine/scripts/ScriptText.h"

#include <algorithm>

namespace kv {
namespace {

const QString kBatchName = QStringLiteral("~mixfile.bat");
const QString kFinishLine = QStringLiteral("echo  ----- CDP FINISHED -----");
/// The mix programs cannot read a name with a blank, so they are given a copy of the mixfile that has none.
const QString kRunnable = QStringLiteral("~mixinput.mix");

/// The processes that reorder or replace the sounds of a mixfile leave each line's channels as they were, so that a
/// mono sound can come to stand on a stereo line, which the mix program then refuses. Each line is fitted to the
/// sound it names now.
Outcome FitLinesToTheirSounds(const QString& path, const QString& temp)
{
    const std::optional<QStringList> lines = ReadLines(path);
    const std::optional<MixList> list = ReadMixfile(path, temp);
    if (!lines || !list || list->Sounds.size() != lines->size())
        return Outcome::Failure("Cannot read the mixfile " + path);
    QStringList fitted = *lines;
    for (qsizetype row = 0; row < lines->size(); ++row) {
        const SplitLine split = SplitFirstField(lines->at(row));
        const std::optional<SoundFile> sound =
            split.First.isEmpty() ? std::nullopt : SoundFile::Open(list->Sounds[row]);
        if (!sound)
            continue;
        const QString params = FitMixParamsToChannels(split.Rest, sound->Format().Channels);
        if (params != split.Rest)
            fitted[row] = split.First + ' ' + params;
    }
    return fitted == *lines ? Outcome{} : WriteLines(path, fitted);
}

} // namespace

MixfileCommand MixOfMixfileCommand(const QString& program, int gainPosition, const QString& outFile)
{
    const QString params = " -g" + GainValue(gainPosition);
    const QString trimmed = program.trimmed();
    return {.Program = trimmed,
            .Params = params.trimmed(),
            .Built = 1,
            .Line = trimmed + ' ' + Literal(kRunnable) + ' ' + Literal(outFile) + params};
}

MixfileCommand MixfileProcessCommand(const ComStrRec& form, bool levelTest, const QString& outFile)
{
    const QString program = form.Program.trimmed();
    const QString params = ' ' + (form.Flags + ' ' + form.Params).trimmed();
    return {.Program = program,
            .Params = params.trimmed(),
            .Built = form.Built,
            .Line = program + ' ' + Literal(kRunnable) + (levelTest ? QString() : ' ' + Literal(outFile)) + params};
}

MixfileJobResult RunMixfileJob(const MixfileJob& job, const WorkspaceState& state, ScriptRunner& runner,
                               Dialogs& dialogs)
{
    // The page may have tidied the temporary folder, so the runnable copy is written last.
    const QString temp = AsFolder(state.Folders.TempDir);
    const std::optional<MixList> input = ReadMixfile(job.Infile, temp);
    QHash<QString, QString> names;
    if (!input || !dialogs.Check(WriteRunnableMixfile(*input, temp, temp + kRunnable, job.CopyBase, &names)))
        return {};
    const QString& command = job.Command.Line;
    if (!IsWritable({command})) {
        dialogs.Error("The command line cannot be written:\n" + command);
        return {};
    }
    if (!dialogs.Check(WriteScratchLines(temp + kBatchName, CommonHeader(state) << command << kFinishLine)))
        return {};
    const RunReport report = runner.RunHidden(temp, kBatchName, {.Progress = ProgressLines::Blank});
    const bool levelTest = job.Kind == kLevelTest;
    const bool made = levelTest || FileExists(job.OutFile);
    MixfileJobResult result{
        .Ran = true,
        .Outcome = JudgeMixfileRun(report.Lines, report.ErrorSeen, report.ExitCode, levelTest, job.OutFile, made),
        .Made = made};
    if (WritesMixfile(job.Kind) && result.Outcome.Finished && made &&
        dialogs.Check(FitLinesToTheirSounds(job.OutFile, temp)))
        dialogs.Check(RestoreMixfileNames(job.OutFile, names));
    return result;
}

double MixEndSeconds(const MixList& list)
{
    double end = 0;
    for (qsizetype row = 0; row < list.Sounds.size() && row < list.Params.size(); ++row) {
        const std::optional<double> start = ToReal(ParseMixParams(list.Params[row])[0]);
        if (const std::optional<SoundFile> sound = start ? SoundFile::Open(list.Sounds[row]) : std::nullopt)
            end = std::max(end, *start + sound->Format().Seconds());
    }
    return end;
}

} // namespace kv
