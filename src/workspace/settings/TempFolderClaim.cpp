#include "workspace/settings/TempFolderClaim.h"

#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"

#include <QDateTime>
#include <QDir>

namespace kv {
namespace {

const QString kLockName = QStringLiteral(".kelvarinote.lock");
/// CDP programs crash on a path of more than about 250 bytes; the grid's longest names need the rest.
constexpr qsizetype kLongestSafeTempDir = 200;

/// Moves the files of the session into a new folder beside the instance folders; its path, or empty when there
/// were none or they could not be moved. The lock and the report of the last run stay.
QString SetAside(const Folders& folders, const QString& scratchDir)
{
    QDir instance(folders.TempDir);
    QStringList entries =
        instance.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    entries.removeAll(kLockName);
    entries.removeAll(FileNameOnly(WithoutFinalSeparator(folders.RunFilesDir())));
    if (entries.isEmpty())
        return {};
    QString aside =
        scratchDir + "unfinished session " + QDateTime::currentDateTime().toString("yyyy-MM-dd hh.mm.ss") + '/';
    for (int copy = 2; QFileInfo::exists(aside); ++copy)
        aside = WithoutFinalSeparator(aside) + " (" + QString::number(copy) + ")/";
    if (!EnsureFolder(aside))
        return {};
    for (const QString& entry : entries)
        instance.rename(entry, aside + entry);
    return aside;
}

} // namespace

TempClaimResult TempFolderClaim::Claim(const QString& configured, Folders& folders)
{
    if (m_lock && IsSameFile(configured, folders.ConfiguredTempDir))
        return {};
    m_lock.reset();
    folders.ConfiguredTempDir = AsFolder(configured);
    const QString scratch = folders.ConfiguredTempDir + kScratchFolderName + '/';
    for (int instance = 1;; ++instance) {
        folders.TempDir = scratch + QString::number(instance) + '/';
        if (!EnsureFolder(folders.TempDir))
            return {};
        const QString lockPath = folders.TempDir + kLockName;
        const bool leftBehind = QFileInfo::exists(lockPath);
        m_lock = std::make_unique<QLockFile>(lockPath);
        // A lock is stale only when its owner is gone, however old it is.
        m_lock->setStaleLockTime(0);
        if (m_lock->tryLock()) {
            const QString aside = leftBehind ? SetAside(folders, scratch) : QString();
            EnsureFolder(folders.RunFilesDir());
            return {aside};
        }
        if (m_lock->error() != QLockFile::LockFailedError)
            return {};
    }
}

QString TempFolderProblem(const QString& tempDir)
{
    const qsizetype length = tempDir.toUtf8().size();
    if (length <= kLongestSafeTempDir)
        return {};
    return "The temporary folder\n" + tempDir + "\nis " + QString::number(length) +
           " characters long. CDP programs crash when a file's path is longer than about 250 characters, so "
           "every process would fail. Please choose a folder with a shorter path (at most " +
           QString::number(kLongestSafeTempDir) + " characters, with the folder the program makes in it).";
}

void TellOfTempFolder(const TempClaimResult& claim, const QString& tempDir, Dialogs& user)
{
    if (!claim.SetAside.isEmpty()) {
        user.Note("The last session in this temporary folder did not end cleanly.\nIts files were not erased: "
                  "they were moved to\n" +
                  claim.SetAside);
    }
    if (const QString problem = TempFolderProblem(tempDir); !problem.isEmpty())
        user.Warn(problem);
}

} // namespace kv
