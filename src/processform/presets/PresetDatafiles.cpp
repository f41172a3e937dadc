/*
 * Turns the data files named in a settings list into copies that travel with a presets or
 * parameter file, and clears those copies away again. StorePresetDatafiles copies the files and
 * rewrites the values before the caller writes its own file, while ReferToDatafiles only rewrites
 * them. CompleteDatafileNames serves the way back, when a preset is read. RemovePresetDatafiles
 * compares the paths from CopiesOfRecords with what the *.dat files on disk name, so a changed
 * presets file has to be written before it is called. The folders passed in must end with their
 * separator, since names are joined straight onto them.
 */
#include "processform/presets/PresetDatafiles.h"

#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"
#include "processform/page/DatafileNames.h"
#include "processform/page/Page.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace kv {

namespace {

// Counted in QString characters, not bytes. IsCopyName uses the same limit, so a smaller number
// would stop it from recognising subfolders made under the old one.
constexpr int kLongestSubfolder = 12;

QList<int> ParamsWithDatafile(const Page& page)
{
    QList<int> params;
    for (int param = 1; param <= page.Description().ParamCount(); ++param) {
        if (page.Param(param).InUse() && NamesDatafile(page, param))
            params << param;
    }
    return params;
}

/// A name that means one file or folder on every system, and neither a hidden nor a temporary one.
QString PlainName(QString name)
{
    // Each match is one character and becomes one underscore, so "~a..b?.txt" turns into
    // "_a_.b_.txt". A name that has been through here comes out unchanged the next time, and
    // IsCopyName relies on that.
    static const QRegularExpression kUnfit(R"([/\\:*?"<>|\x00-\x1f]|\.(?=\.)|^[.~])");
    return name.replace(kUnfit, "_");
}

QString AskSubfolder(Page& page, QString name)
{
    const QString offered = PlainName(name.replace(' ', '_'));
    // Cancelling the box does not stop the save: the offered name is taken, as it is for an empty
    // answer.
    const QString typed = page.Voice.Boxes
                              .InputQuery("ENTER DATAFILE SUBFOLDER NAME",
                                          "Enter Subfolder Name for Datafiles: max. 12 characters", offered)
                              .value_or(offered)
                              .trimmed();
    QString subfolder = typed.isEmpty() ? offered : PlainName(typed);
    // "Long_preset_name" is cut to "Long_preset_" and then loses the final underscore. A cut
    // through a surrogate pair would leave half a character, so that half goes too.
    if (subfolder.size() > kLongestSubfolder) {
        subfolder = subfolder.left(kLongestSubfolder).trimmed();
        if (subfolder.endsWith('_') || subfolder.back().isHighSurrogate())
            subfolder.chop(1);
    }
    return subfolder;
}

/// A name in the subfolder that no file has yet and that a preset has room for.
QString FreeCopyName(const QString& source, const QString& folder, const QString& subfolder)
{
    // A leading "~" is dropped rather than turned into an underscore, unless it is the whole stem.
    QString stem = NameWithoutExt(source);
    if (stem.size() > 1 && stem.startsWith('~'))
        stem.remove(0, 1);
    // A parameter file knows a file name by its full stop.
    const QString extension = ExtensionOf(source).isEmpty() ? ".txt" : ExtensionOf(source);
    for (int number = 1;; ++number) {
        const QString ending = (number > 1 ? "_" + QString::number(number) : QString()) + extension;
        // For subfolder "Bells" and ending "_2.wav" this is 50 - 12 = 38 bytes for the stem.
        // PlainName puts one byte in place of one byte, so the name cannot outgrow the field
        // afterwards.
        const int room = kPresetTextBytes - int((subfolder + "/" + ending).toUtf8().size());
        const QString name = subfolder + "/" + PlainName(CutToPresetField(stem, room) + ending);
        if (!QFileInfo::exists(ResolveStoredPath(name, folder)))
            return name;
    }
}

// The form "./file" fails here because PlainName turns "." into "_". That is what protects the
// names that ReferToDatafiles marks with "./".
bool IsCopyName(const QString& value)
{
    const QStringList parts = NativePath(value).split('/');
    return parts.size() == 2 && parts[0].size() <= kLongestSubfolder && parts[0] == PlainName(parts[0]) &&
           std::ranges::all_of(parts, IsPlainFileName);
}

QStringList CopiesInUse(const QString& folder)
{
    QStringList copies;
    for (const QString& name : FileNamesIn(folder, {"*.dat"})) {
        if (PresetFile file; file.Read(folder + name))
            copies << CopiesOfRecords(file.Records(), folder);
    }
    return copies;
}

} // namespace

bool StorePresetDatafiles(Page& page, QStringList& settings, const QString& folder, const QString& name,
                          const QStringList& ownCopies)
{
    const QList<int> params = ParamsWithDatafile(page);
    const QString subfolder = params.isEmpty() ? QString() : AskSubfolder(page, name);
    for (const int param : params) {
        QString& value = settings[Snapshots::ValueIndex(param)];
        const QString source = page.ResolveDatafilePath(value);
        // The plain name is tried first, so overwriting a preset under the same subfolder keeps
        // its file instead of making a "_2" copy of it.
        value = subfolder + "/" + FileNameOnly(source);
        if (ownCopies.contains(source) && IsSameFile(source, folder + value))
            continue;

        value = FreeCopyName(source, folder, subfolder);
        // A missing source does not fail the save. The user is told, and the remaining parameters
        // are still handled.
        if (!FileExists(source)) {
            const QString which = "Parameter " + QString::number(param) + ":";
            page.Voice.Tell(BoxKind::Note, which + "\nDataFile does not exist.",
                            "Message: " + which + " DataFile does not exist.");
            continue;
        }
        const QString copy = ResolveStoredPath(value, folder);
        EnsureFolder(FolderOf(copy));
        if (!page.Voice.Boxes.Check(CopyFilePlain(source, copy)))
            return false;
        MakeWritable(copy);
    }
    return true;
}

void ReferToDatafiles(const Page& page, QStringList& settings, const QString& folder)
{
    const QStringList copies = CopiesInUse(folder);
    for (const int param : ParamsWithDatafile(page)) {
        QString& value = settings[Snapshots::ValueIndex(param)];
        if (value.startsWith('~'))
            continue;
        // Both the comparison with the copies and the test for the folder need the full path. In
        // "/u/Bells/", a file "/u/Bells/in.wav" becomes "./in.wav", and a copy
        // "/u/Bells/Soft/in.wav" becomes "Soft/in.wav".
        value = page.ResolveDatafilePath(value);
        // "./" keeps the user's own file from being taken for a copy.
        if (value.startsWith(folder))
            value = (copies.contains(value) ? "" : "./") + value.mid(folder.size());
    }
}

void CompleteDatafileNames(QStringList& settings, const QString& folder)
{
    const int params = ParamLimit(DescriptionKind(settings[0].toInt()));
    for (int param = 1; param <= params; ++param) {
        QString& value = settings[Snapshots::ValueIndex(param)];
        if (settings[Snapshots::FlagIndex(param)] != "1" || !value.contains('.'))
            continue;
        // A value that leads to no existing file stays as it was stored, since it may be text that
        // merely contains a full stop.
        if (const QString path = ResolveStoredPath(value, folder); FileExists(path))
            value = QDir::cleanPath(path);
    }
}

QStringList CopiesOfRecords(const QList<PresetRecord>& records, const QString& folder)
{
    QStringList copies;
    for (const PresetRecord& record : records) {
        for (const PresetEntry& entry : record.Entries) {
            if (entry.IsDatafile == 1 && IsCopyName(entry.Value))
                copies << ResolveStoredPath(entry.Value, folder);
        }
    }
    return copies;
}

void RemovePresetDatafiles(Page& page, const QStringList& copies, const QString& folder)
{
    const QStringList inUse = CopiesInUse(folder);
    QStringList subfolders;
    for (const QString& copy : copies) {
        const QString subfolder = WithoutFinalSeparator(FolderOf(copy));
        // A subfolder that is a symbolic link is left alone, because its files really lie
        // somewhere else.
        if (inUse.contains(copy) || !FileExists(copy) || QFileInfo(subfolder).isSymLink())
            continue;
        page.Voice.DeleteFileChecked(copy);
        subfolders << subfolder;
    }
    subfolders.removeDuplicates();
    for (const QString& subfolder : subfolders) {
        // QDir::rmdir removes only an empty folder, so a subfolder that still holds other files
        // stays, and the user gets the warning.
        if (inUse.filter(AsFolder(subfolder)).isEmpty() && !QDir().rmdir(subfolder))
            page.Voice.Tell(BoxKind::Warning, "Cannot remove folder: " + subfolder);
    }
}

} // namespace kv
