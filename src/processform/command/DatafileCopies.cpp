#include "processform/command/DatafileCopies.h"

#include "platform/audio/SoundFile.h"
#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"
#include "platform/text/Text.h"
#include "processform/page/DatafileNames.h"
#include "processform/page/Page.h"
#include "workspace/processes/ProcessTables.h"
#include "workspace/state/CommandRecord.h"

#include <QProcess>

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>
#include <vector>

namespace kv {

namespace {

bool TakesPart(const Page& page, int param)
{
    return page.Param(param).InUse() && NamesDatafile(page, param);
}

/// Whether another parameter, or a channel's snapshot, relies on what the file holds now.
bool IsSpokenFor(const Page& page, const QString& path, int except)
{
    QStringList names;
    for (int param = 1; param <= page.Description().ParamCount(); ++param) {
        if (param != except && page.Param(param).TakesFile)
            names << page.Param(param).Datafile.trimmed();
        for (int slot = 1; slot <= kMaxParamSets && page.Switches.MultiParams(); ++slot) {
            if (page.Snapshots.IsStored(slot))
                names << page.Snapshots.Slot(slot)[Snapshots::ValueIndex(param)];
        }
    }
    return FileExists(path) && std::ranges::any_of(names, [&](const QString& name) {
               return IsSameFile(page.ResolveDatafilePath(name), path);
           });
}

/// The seconds that the run works on: the Selection's, or the whole input's; 0 when unknown.
double SecondsProcessed(const FormSetup& setup)
{
    if (!setup.UseLoopPoints)
        return ToReal(setup.InfileLength).value_or(0);
    return ToReal(setup.LoopEnd).value_or(0) - ToReal(setup.LoopStart).value_or(0);
}

/// Whether every number of the parameter's file is a time in the input.
bool HoldsTimesOnly(const Page& page, int param)
{
    constexpr int kSpikes = 1591;
    // POSITION's times place the events in the output, which may well outlast the input.
    constexpr int kPlacesEvents = 2724;
    if (page.ProcessNo() == kPlacesEvents)
        return false;
    return HoldsTimeList(page.ProcessNo(), param) || (page.ProcessNo() == kSpikes && page.Entry(param).FileOnly());
}

bool IsExample(const Page& page, int param, const QString& source)
{
    const QString example = page.Entry(param).Example;
    return !example.isEmpty() && IsSameFile(source, page.Folders.HomeDir + "Examples/" + example);
}

/// The middle of each stretch of exact silence inside the part of the sound that the run works on, in seconds from
/// its start. Stretches at its very start or end are left out, as the program cannot close those; so are stretches
/// parted from the start or end only by samples too faint for the program to tell from silence, as a resampled
/// sound's edges are.
QStringList SilentStretches(const FormSetup& setup)
{
    constexpr double kShortest = 0.01;
    constexpr float kFaint = 2e-6F;
    std::optional<SoundFile> sound = SoundFile::Open(setup.Infile);
    if (!sound)
        return {};
    const SoundFormat format = sound->Format();
    const Frames first = setup.UseLoopPoints ? format.ToFrames(ToReal(setup.LoopStart).value_or(0)) : 0;
    const Frames end = setup.UseLoopPoints ? format.ToFrames(ToReal(setup.LoopEnd).value_or(0)) : format.Length;
    if (end <= first || !sound->Seek(first))
        return {};
    constexpr Frames kBlock = 4096;
    const auto channels = std::size_t(format.Channels);
    std::vector<float> block(std::size_t(kBlock) * channels);
    QStringList times;
    QString pending;
    Frames silentFrom = -1;
    bool sounded = false;
    for (Frames start = first; start < end; start += kBlock) {
        const Frames count = std::min(kBlock, end - start);
        if (!sound->Read(std::span(block).first(std::size_t(count) * channels)))
            break;
        for (Frames frame = 0; frame < count; ++frame) {
            const auto samples = std::span(block).subspan(std::size_t(frame) * channels, channels);
            const bool silent = std::ranges::all_of(samples, [](float sample) { return sample == 0; });
            const bool loud = std::ranges::any_of(samples, [](float sample) { return std::abs(sample) > kFaint; });
            const Frames position = start + frame;
            if (silent && silentFrom < 0)
                silentFrom = position;
            if (!silent && silentFrom >= 0) {
                if (sounded && format.ToSeconds(position - silentFrom) >= kShortest)
                    pending = QString::number(format.ToSeconds((silentFrom + position) / 2 - first), 'f', 4);
                silentFrom = -1;
            }
            if (loud) {
                if (!pending.isEmpty())
                    times << std::exchange(pending, {});
                sounded = true;
            }
        }
    }
    return times;
}

/// The example of the gaps to close cannot know where the sound is silent, so a run's copy of it lists the silent
/// stretches of the input instead.
Outcome FitExampleGaps(const Page& page, int param, const QString& source, const QString& copy)
{
    constexpr int kCloseGaps = 2779, kGaps = 11;
    if (page.ProcessNo() != kCloseGaps || param != kGaps || !IsExample(page, param, source))
        return Outcome::Success();
    const QStringList times = SilentStretches(page.Setup);
    return times.isEmpty() ? Outcome::Success() : WriteLines(copy, times);
}

/// The example of SWITCH's own times has a column for each of two sounds, and the program wants one for each input,
/// so a run's copy repeats its columns in turn for as many inputs as the run has.
Outcome FitExampleColumns(const Page& page, int param, const QString& source, const QString& copy)
{
    if (page.Entry(param).Example != "edit-switch-columns.txt" || !IsExample(page, param, source))
        return Outcome::Success();
    const auto inputs = int(QProcess::splitCommand(page.Setup.Infile2).size()) + 1;
    QStringList lines = LinesOf(copy);
    for (QString& line : lines) {
        const QStringList words = Words(line);
        if (words.isEmpty() || int(words.size()) == inputs)
            continue;
        QStringList fitted;
        for (int column = 0; column < inputs; ++column)
            fitted << words.at(column % words.size());
        line = fitted.join(' ');
    }
    return WriteLines(copy, lines);
}

/// The example score has a pitch on its first line for each of two sounds, and the program wants one for each input,
/// so a run's copy repeats them for as many inputs as the run has and gives the notes to the inputs in turn.
Outcome FitExampleScore(const Page& page, int param, const QString& source, const QString& copy)
{
    if (page.Entry(param).Example != "score-two-sounds.seq" || !IsExample(page, param, source))
        return Outcome::Success();
    const auto inputs = int(QProcess::splitCommand(page.Setup.Infile2).size()) + 1;
    QStringList lines = LinesOf(copy);
    const QStringList pitches = lines.isEmpty() ? QStringList() : Words(lines.first());
    if (pitches.isEmpty() || int(pitches.size()) == inputs)
        return Outcome::Success();
    QStringList fitted;
    for (int input = 0; input < inputs; ++input)
        fitted << pitches.at(input % pitches.size());
    lines.first() = fitted.join(' ');
    int note = 0;
    for (qsizetype line = 1; line < lines.size(); ++line) {
        QStringList words = Words(lines[line]);
        if (words.isEmpty())
            continue;
        words.first() = QString::number(note++ % inputs + 1);
        lines[line] = words.join(' ');
    }
    return WriteLines(copy, lines);
}

/// The examples' times lie within two seconds, which a short sound or Selection may not reach, and a time at or
/// past the end makes some programs fail or crash. A run's copy of such an example is squeezed into the first part
/// of the input; the user's own files are left as they are.
Outcome FitExampleTimes(const Page& page, int param, const QString& source, const QString& copy)
{
    constexpr double kShareUsed = 0.8;
    const double seconds = SecondsProcessed(page.Setup);
    if (seconds <= 0 || !HoldsTimesOnly(page, param) || !IsExample(page, param, source))
        return Outcome::Success();
    QStringList lines = LinesOf(copy);
    double last = 0;
    for (const QString& line : lines) {
        for (const QString& word : Words(line))
            last = std::max(last, ToReal(word).value_or(0));
    }
    if (last <= kShareUsed * seconds)
        return Outcome::Success();
    const double factor = kShareUsed * seconds / last;
    for (QString& line : lines) {
        QStringList words = Words(line);
        for (QString& word : words) {
            if (const std::optional<double> time = ToReal(word))
                word = QString::number(*time * factor, 'f', 4);
        }
        line = words.join(' ');
    }
    return WriteLines(copy, lines);
}

bool CopyParamDatafile(Page& page, int param, const QString& subfolder)
{
    const QString which = "Parameter " + QString::number(param) + ": ";
    const QString name = page.Param(param).Datafile.trimmed();
    const QString source = page.ResolveDatafilePath(name);
    if (name.isEmpty() || !FileExists(source)) {
        page.Voice.Boxes.Error(
            which +
            "data file does not exist.\nPlease edit file (as neccesary) and click SAVE CHANGES, then try again");
        return false;
    }
    const QString copy = NameOfCopy(page, param, source, subfolder);
    const QString path = page.Folders.TempDir + copy;
    EnsureFolder(FolderOf(path));
    if (const Outcome copied = CopyFilePlain(source, path); !copied) {
        page.Voice.Tell(BoxKind::Error, which + "data file could not be copied.\n" + copied.Error);
        return false;
    }
    MakeWritable(path);
    Outcome fitted = FitExampleTimes(page, param, source, path);
    if (fitted)
        fitted = FitExampleGaps(page, param, source, path);
    if (fitted)
        fitted = FitExampleColumns(page, param, source, path);
    if (fitted)
        fitted = FitExampleScore(page, param, source, path);
    if (!fitted) {
        page.Voice.Tell(BoxKind::Error, which + "data file could not be fitted to the sound.\n" + fitted.Error);
        return false;
    }
    page.RenameDatafile(param, copy);
    return true;
}

} // namespace

QString NameOfCopy(const Page& page, int param, const QString& source, const QString& subfolder)
{
    const QString name = FileNameOnly(source).replace('"', '_');
    const QString first = subfolder + "/" + (name.contains('~') ? name : "~" + name);
    const auto isFree = [&](const QString& copy) {
        const QString path = page.Folders.TempDir + copy;
        return IsSameFile(source, path) || !IsSpokenFor(page, path, param);
    };
    QString copy = first;
    for (int number = 2; !isFree(copy); ++number)
        copy = PathWithoutExt(first) + "_" + QString::number(number) + ExtensionOf(first);
    return copy;
}

bool CheckDatafilesExist(Page& page, const QString& subfolder)
{
    for (int param = 1; param <= page.Description().ParamCount(); ++param) {
        if (TakesPart(page, param) && !CopyParamDatafile(page, param, subfolder))
            return false;
    }
    return true;
}

void AfterRenderSteps(Page& page)
{
    const QString previewFolders = page.Folders.TempDir + "~X_";
    for (int param = 1; param <= page.Description().ParamCount(); ++param) {
        const QString path = page.ResolveDatafilePath(page.Param(param).Datafile);
        if (TakesPart(page, param) && FolderOf(path).startsWith(previewFolders, Qt::CaseInsensitive))
            page.RenameDatafile(param, page.Setup.DataSubfolder + "/" + FileNameOnly(path));
    }
}

} // namespace kv
