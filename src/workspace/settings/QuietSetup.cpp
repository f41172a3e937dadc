/*
 * Builds the working folders inside the program folder and then writes default settings that name
 * them, along with the CDP folder as given.
 */
#include "workspace/settings/QuietSetup.h"

#include "platform/files/FileOperations.h"
#include "workspace/settings/SettingsFile.h"

namespace kv {

Outcome WriteSelfContainedSettings(const QString& programFolder, const QString& cdpDir)
{
    const Folders folders{.TempDir = programFolder + "TEMP/",
                          .CDPDir = cdpDir,
                          .UserDir = programFolder + "TXT/",
                          .HelpDir = programFolder + "docs/"};
    // The folders come first, so a failure here returns before any settings are written that would
    // name a missing folder.
    for (const QString& folder : {folders.TempDir, folders.UserDir, folders.HelpDir}) {
        if (!EnsureFolder(folder))
            return Outcome::Failure("Cannot create the folder " + folder);
    }
    return WriteDefaultSettings(programFolder + kSettingsFileName, folders);
}

} // namespace kv
