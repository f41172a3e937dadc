#include "processform/command/DatafileCopies.h"

#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"
#include "processform/page/DatafileNames.h"
#include "processform/page/Page.h"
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
