#pragma once

#include "platform/dialogs/Dialogs.h"
#include "workspace/settings/Folders.h"

#include <QLockFile>

#include <memory>

namespace kv {

/// The name of the folder that the program makes inside the configured temporary folder. Everything that it erases
/// lies in there, so the user's own files in the configured folder are never touched, whatever their names.
inline const QString kScratchFolderName = QStringLiteral("kelvarinote-scratch");

struct TempClaimResult {
    /// Where the files of a session that did not end cleanly were moved to; empty when there were none.
    QString SetAside;
};

/// Every instance of the program names its temporary files alike and erases them all, so each needs a folder to
/// itself: a numbered one in the scratch folder, the first that no running instance holds.
class TempFolderClaim {
public:
    /// Sets `folders.ConfiguredTempDir` and `folders.TempDir`, giving up an earlier claim. A folder whose lock was
    /// left behind by an instance that is gone has its files moved aside, not erased.
    TempClaimResult Claim(const QString& configured, Folders& folders);

private:
    std::unique_ptr<QLockFile> m_lock;
};

/// What the user must be told about a temporary folder before CDP runs in it; empty when nothing.
QString TempFolderProblem(const QString& tempDir);
/// Tells where a claim set files aside, and what is wrong with the folder claimed.
void TellOfTempFolder(const TempClaimResult& claim, const QString& tempDir, Dialogs& user);

} // namespace kv
