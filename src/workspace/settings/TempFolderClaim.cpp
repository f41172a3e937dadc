#include "workspace/settings/TempFolderClaim.h"

#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"

namespace kv {

void TempFolderClaim::Claim(const QString& configured, Folders& folders)
{
    if (m_lock && IsSameFile(configured, folders.ConfiguredTempDir))
        return;
    folders.ConfiguredTempDir = AsFolder(configured);
    folders.TempDir = folders.ConfiguredTempDir;
    for (int instance = 2;; ++instance) {
        m_lock = std::make_unique<QLockFile>(folders.TempDir + ".kelvarinote.lock");
        // A lock is stale only when its owner is gone, however old it is.
        m_lock->setStaleLockTime(0);
        if (m_lock->tryLock() || m_lock->error() != QLockFile::LockFailedError)
            return;
        folders.TempDir = folders.ConfiguredTempDir + "instance" + QString::number(instance) + '/';
        EnsureFolder(folders.TempDir);
    }
}

} // namespace kv
