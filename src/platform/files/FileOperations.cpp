/*
 * Copies, moves, erases and lists files, with an Outcome where the user should hear the reason and
 * a bool where the result is enough. The bool functions that erase or change something mostly look
 * at the disk afterwards, so work that was already done counts as success. A move tries a rename
 * first and falls back on the copy, which goes through a temporary name.
 */
#include "platform/files/FileOperations.h"

#include "platform/files/Paths.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <chrono>
#include <filesystem>
#include <thread>

namespace kv {
namespace {

namespace fs = std::filesystem;

fs::path PathOf(const QString& path)
{
    return path.toStdString();
}

} // namespace

Outcome CopyFilePlain(const QString& source, const QString& target)
{
    if (IsSameFile(source, target))
        return Outcome::Success();

    // The temporary file lies in the target's folder, so that the rename stays within one file
    // system and can replace the target in one step.
    const fs::path partial =
        PathOf(FolderOf(target) + ".partial-" + QString::number(QRandomGenerator::global()->generate64(), 36));
    std::error_code error;
    fs::copy_file(PathOf(source), partial, error);
    if (!error) {
        // A copy of a write-protected original is the program's to replace later.
        MakeWritable(QString::fromStdString(partial.string()));
        fs::rename(partial, PathOf(target), error);
    }
    if (!error)
        return Outcome::Success();

    // The reason is taken first, because the removal below overwrites `error`.
    const QString reason = QString::fromStdString(error.message());
    fs::remove(partial, error);
    return Outcome::Failure("Cannot copy " + source + "\nto " + target + "\n" + reason);
}

Outcome MoveFilePlain(const QString& source, const QString& target)
{
    std::error_code error;
    fs::rename(PathOf(source), PathOf(target), error);
    if (!error)
        return Outcome::Success();
    Outcome copied = CopyFilePlain(source, target);
    // Copying a file onto itself succeeds without copying, and erasing the source would then take
    // the target with it.
    if (copied && !IsSameFile(source, target))
        EraseFile(source);
    return copied;
}

bool EraseFile(const QString& path)
{
    return path.isEmpty() || QFile::remove(path) || !QFileInfo::exists(path);
}

bool EraseFolder(const QString& folder)
{
    std::error_code error;
    // An empty name erases nothing and counts as already gone.
    if (!folder.isEmpty())
        fs::remove_all(PathOf(WithoutFinalSeparator(folder)), error);
    return !FolderExists(folder);
}

bool EnsureFolder(const QString& folder)
{
    return !folder.isEmpty() && QDir().mkpath(folder);
}

bool MakeWritable(const QString& path)
{
    if (!QFileInfo(path).isWritable())
        QFile::setPermissions(path, QFile::permissions(path) | QFile::WriteOwner);
    return QFileInfo(path).isWritable();
}

QStringList FileNamesIn(const QString& folder, const QStringList& patterns)
{
    // QDir takes an empty path for the current folder, whose files would otherwise be listed.
    return folder.isEmpty() ? QStringList()
                            : QDir(folder).entryList(patterns, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

QStringList FolderNamesIn(const QString& folder)
{
    return folder.isEmpty() ? QStringList()
                            : QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
}

qint64 FileSize(const QString& path)
{
    return QFileInfo(path).size();
}

void WaitMilliseconds(int milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

bool WaitForFile(const QString& path, int milliseconds)
{
    constexpr int kStepMs = 10;
    const QDeadlineTimer deadline(milliseconds);
    // With 0 milliseconds this does not sleep. The check after the loop still finds a file that
    // came during the last step.
    while (!FileExists(path) && !deadline.hasExpired())
        WaitMilliseconds(kStepMs);
    return FileExists(path);
}

} // namespace kv
