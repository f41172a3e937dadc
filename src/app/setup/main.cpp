#include "platform/files/Installation.h"
#include "platform/files/Paths.h"
#include "workspace/settings/QuietSetup.h"
#include "workspace/settings/SettingsFile.h"

#include <QCoreApplication>
#include <QDir>

#include <iostream>

using namespace kv;

namespace {

struct CdpChoice {
    QString Folder;
    QString Reason;
};

CdpChoice ChooseCdpFolder(const QString& home)
{
    if (const QString named = qEnvironmentVariable("CDP_DIR"); !named.isEmpty())
        return {QDir(named).absolutePath(), "the CDP programs that CDP_DIR names"};
    if (const QString modify = FindProgramOnPath("modify"); !modify.isEmpty())
        return {FolderOf(modify), "the CDP programs found on PATH"};
    // tools/build-cdp installs here by default.
    if (const QString built = QDir(home).filePath("CDP"); FileExists(QDir(built).filePath("modify")))
        return {built, "the CDP programs built into the program folder"};
    return {Installation::OfThisProgram().StarterDir(), "the starter programs, as CDP was not found"};
}

int Fail(const QString& message)
{
    std::cerr << message.toStdString() << '\n';
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication qt(argc, argv);
    const QString home = FindProgramFolder();
    if (home.isEmpty())
        return Fail("Cannot create the program folder.");
    if (FileExists(ResolveStoredPath(kSettingsFileName, home)) ||
        FileExists(ResolveStoredPath(kOlderSettingsFileName, home)))
        return 0;

    const CdpChoice cdp = ChooseCdpFolder(home);
    if (!FolderExists(cdp.Folder))
        return Fail("There is no folder " + cdp.Folder + " for " + cdp.Reason);
    if (const Outcome written = WriteSelfContainedSettings(home, cdp.Folder); !written)
        return Fail(written.Error);
    std::cout << "Prepared " << home.toStdString() << "\nUsing " << cdp.Reason.toStdString() << ": "
              << cdp.Folder.toStdString() << '\n';
    return 0;
}
