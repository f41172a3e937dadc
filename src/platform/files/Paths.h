#pragma once

#include <QString>

// Names of files and folders. A folder's name ends in "/". Both "\" and "/" count as separators, because stored
// names may have been written on another system.
namespace kv {

/// The path with "/" for every "\".
QString NativePath(const QString& stored);

/// The file or folder that a stored name means: as written, else with native separators, else without regard to
/// case. A relative name lies in `baseFolder`. When nothing matches, the native form of the name.
QString ResolveStoredPath(const QString& stored, const QString& baseFolder = {});

/// True also for a stored name with a drive letter.
bool IsAbsolutePath(const QString& path);

/// A name that can only mean one file of the folder it is put into: not empty, no separator, wildcard or "..".
bool IsPlainFileName(const QString& name);

/// With a final "/"; an empty text stays empty.
QString AsFolder(const QString& folder);
QString WithoutFinalSeparator(const QString& folder);

/// Trimmed, and without a leading and a trailing double quote.
QString UnquoteName(const QString& name);

/// The folder part with its final separator; empty for a bare name.
QString FolderOf(const QString& path);
QString FileNameOnly(const QString& path);

/// From the last "." of the file name on.
QString ExtensionOf(const QString& path);
QString LowerExtensionOf(const QString& path);
QString PathWithoutExt(const QString& path);
QString NameWithoutExt(const QString& path);
QString WithExtension(const QString& path, const QString& extension);

bool FileExists(const QString& path);
bool FolderExists(const QString& path);
bool IsSameFile(const QString& first, const QString& second);

/// The path of the program `name` (with or without ".exe") in `folder`; empty when it is not there.
QString FindProgram(const QString& folder, const QString& name);

/// The path of the program `name` on the user's own search path; empty when it is not there.
QString FindProgramOnPath(const QString& name);

} // namespace kv
