#include "processform/command/DatafileCopies.h"

#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"
#include "platform/text/Text.h"
#include "processform/page/DatafileNames.h"
#include "processform/page/Page.h"
#include "workspace/processes/ProcessTables.h"
#include "workspace/state/CommandRecord.h"

#include <algorithm>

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
    return HoldsTimeList(page.ProcessNo(), param) || (page.ProcessNo() == kSpikes && page.Entry(param).FileOnly());
}

/// The examples' times lie within two seconds, which a short sound or Selection may not reach, and a time at or
/// past the end makes some programs fail or crash. A run's copy of such an example is squeezed into the first part
/// of the input; the user's own files are left as they are.
Outcome FitExampleTimes(const Page& page, int param, const QString& source, const QString& copy)
{
    constexpr double kShareUsed = 0.8;
    const QString example = page.Entry(param).Example;
    const double seconds = SecondsProcessed(page.Setup);
    if (example.isEmpty() || seconds <= 0 || !HoldsTimesOnly(page, param) ||
        !IsSameFile(source, page.Folders.HomeDir + "Examples/" + example))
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
    if (const Outcome fitted = FitExampleTimes(page, param, source, path); !fitted) {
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
