#pragma once

#include "workspace/settings/Folders.h"

#include <QLockFile>

#include <memory>

namespace kv {

/// Every instance of the program names its temporary files alike and erases them all, so each needs a folder to
/// itself: the configured one while it is free, else a numbered one below it.
class TempFolderClaim {
public:
    /// Sets `folders.ConfiguredTempDir` and `folders.TempDir`, giving up an earlier claim.
    void Claim(const QString& configured, Folders& folders);

private:
    std::unique_ptr<QLockFile> m_lock;
};

} // namespace kv
