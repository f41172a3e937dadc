#pragma once

#include "platform/files/Outcome.h"

#include <QStringList>

namespace kv {

/// Replaces `target` only once the copy is whole. Copying a file onto itself does nothing.
Outcome CopyFilePlain(const QString& source, const QString& target);

/// Moves `source` over `target`, also from one disk to another.
Outcome MoveFilePlain(const QString& source, const QString& target);

/// True when the file is not there afterwards.
bool EraseFile(const QString& path);

/// Erases a folder with all it holds, without following links. True when it is not there afterwards.
bool EraseFolder(const QString& folder);

/// Creates the folder and its parents. True when it is there afterwards.
bool EnsureFolder(const QString& folder);

/// Gives the owner the right to write. True when the file or folder is writable afterwards.
bool MakeWritable(const QString& path);

/// The names of a folder's files, or of its folders, in alphabetical order.
QStringList FileNamesIn(const QString& folder, const QStringList& patterns = {});
QStringList FolderNamesIn(const QString& folder);

/// 0 for a missing file.
qint64 FileSize(const QString& path);

void WaitMilliseconds(int milliseconds);

/// Returns as soon as the file is there; false when it still is not after `milliseconds`.
bool WaitForFile(const QString& path, int milliseconds = 1000);

} // namespace kv
