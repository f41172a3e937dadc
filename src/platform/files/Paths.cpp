/*
 * Takes stored names apart and finds what they mean on this disk. The functions that split a name
 * work on text alone and share NameStart, which accepts both separators. ResolveStoredPath looks
 * at the disk and goes from the exact name to looser readings, and FindProgram builds on it.
 */
#include "platform/files/Paths.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <filesystem>

namespace kv {
namespace {

qsizetype NameStart(const QString& path)
{
    // Without a separator both searches give -1, so the name starts at 0; in "a\b/c.wav" it starts
    // at 4.
    return std::max(path.lastIndexOf('/'), path.lastIndexOf('\\')) + 1;
}

QString EntryIgnoringCase(const QString& folder, const QString& name)
{
    // An exact match goes first, so that of "Kick" and "kick" in one folder the one that was asked
    // for is found.
    if (QFileInfo::exists(folder + name))
        return name;
    const QDir directory(folder.isEmpty() ? "." : folder);
    for (const QString& entry : directory.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return {};
}

QString WithoutExe(const QString& name)
{
    return LowerExtensionOf(name) == ".exe" ? PathWithoutExt(name) : name;
}

} // namespace

QString NativePath(const QString& stored)
{
    return QString(stored).replace('\\', '/');
}

QString ResolveStoredPath(const QString& stored, const QString& baseFolder)
{
    if (stored.isEmpty())
        return {};
    const QString base = IsAbsolutePath(stored) ? QString() : AsFolder(baseFolder);
    // Tried before any change, since a backslash can be a legal character of a file name.
    if (QFileInfo::exists(base + stored))
        return base + stored;

    QString native = base + NativePath(stored);
    QString found = native.startsWith('/') ? "/" : "";
    // Each part is matched in the folder found so far. With base "/m/", the stored
    // "Songs\KICK.wav" becomes "/m/Songs/KICK.wav" and may be found as "/m/songs/kick.wav". One
    // part without a match gives the native form back unchanged, so no half-corrected path
    // results.
    for (const QString& part : native.split('/', Qt::SkipEmptyParts)) {
        const QString entry = EntryIgnoringCase(AsFolder(found), part);
        if (entry.isEmpty())
            return native;
        found = AsFolder(found) + entry;
    }
    return native.endsWith('/') ? AsFolder(found) : found;
}

bool IsAbsolutePath(const QString& path)
{
    const bool hasDrive =
        path.size() > 2 && path[0].isLetter() && path[1] == ':' && (path[2] == '\\' || path[2] == '/');
    return hasDrive || path.startsWith('/') || path.startsWith('\\');
}

bool IsPlainFileName(const QString& name)
{
    static const QRegularExpression forbidden(R"([/\\*?\x00-\x1f])");
    const QString trimmed = name.trimmed();
    return !trimmed.isEmpty() && trimmed != "." && trimmed != ".." && !name.contains(forbidden);
}

QString AsFolder(const QString& folder)
{
    return folder.isEmpty() || folder.endsWith('/') ? folder : folder + '/';
}

QString WithoutFinalSeparator(const QString& folder)
{
    // A lone "/" is kept, because without it the root folder would become an empty name.
    return folder.size() > 1 && NameStart(folder) == folder.size() ? folder.chopped(1) : folder;
}

QString UnquoteName(const QString& name)
{
    QString bare = name.trimmed();
    if (bare.startsWith('"'))
        bare.remove(0, 1);
    if (bare.endsWith('"'))
        bare.chop(1);
    return bare;
}

QString FolderOf(const QString& path)
{
    return path.left(NameStart(path));
}

QString FileNameOnly(const QString& path)
{
    // Spaces are trimmed only from a quoted name; elsewhere they may belong to it.
    const QString bare = path.trimmed().startsWith('"') ? UnquoteName(path) : path;
    return bare.mid(NameStart(bare));
}

QString ExtensionOf(const QString& path)
{
    const QString name = FileNameOnly(path);
    const qsizetype dot = name.lastIndexOf('.');
    // The search is confined to the file name, so "a.b/c" has no extension, and "x.tar.gz" has
    // ".gz". A name such as ".profile" is all extension here.
    return dot < 0 ? QString() : name.mid(dot);
}

QString LowerExtensionOf(const QString& path)
{
    return ExtensionOf(path).toLower();
}

QString PathWithoutExt(const QString& path)
{
    const QString bare = path.trimmed().startsWith('"') ? UnquoteName(path) : path;
    return bare.chopped(ExtensionOf(path).size());
}

QString NameWithoutExt(const QString& path)
{
    const QString name = FileNameOnly(path);
    const qsizetype dot = name.lastIndexOf('.');
    // Unlike PathWithoutExt, this keeps a name whose only dot comes first: ".profile" stays whole.
    return dot > 0 ? name.left(dot) : name;
}

QString WithExtension(const QString& path, const QString& extension)
{
    return PathWithoutExt(path) + extension;
}

bool FileExists(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

bool FolderExists(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

bool IsSameFile(const QString& first, const QString& second)
{
    std::error_code missing;
    // A file that does not exist sets the error and gives false, where the overload without it
    // would throw.
    return std::filesystem::equivalent(first.toStdString(), second.toStdString(), missing);
}

QString FindProgram(const QString& folder, const QString& name)
{
    if (folder.isEmpty() || name.isEmpty())
        return {};
    // The bare name wins over the one with ".exe", whichever of them was asked for.
    for (const QString& candidate : {WithoutExe(name), WithoutExe(name) + ".exe"}) {
        if (QString path = ResolveStoredPath(candidate, folder); FileExists(path))
            return path;
    }
    return {};
}

QString FindProgramOnPath(const QString& name)
{
    return QStandardPaths::findExecutable(WithoutExe(name));
}

} // namespace kv
