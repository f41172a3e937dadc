/*
 * Prepares the program folder from the command line, without a window. It picks a folder of CDP
 * programs first, then looks at the settings: an existing file is at most switched from the
 * starter programs to CDP, an older settings file ends the run untouched, and otherwise new
 * settings are written. The exit code is 0 when done or when nothing needed doing, 1 for a failure
 * and 2 for wrong arguments.
 */
#include "platform/files/Installation.h"
#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"
#include "workspace/settings/QuietSetup.h"
#include "workspace/settings/SettingsFile.h"

#include <QCoreApplication>
#include <QDir>

#include <iostream>

using namespace kv;

namespace {

// Reason is a noun phrase that must read well both after "Using" and after "for", as the messages
// below build their sentences around it.
struct CdpChoice {
    QString Folder;
    QString Reason;
};

// The first source that answers wins, so the order of the tests is the order of preference that
// the usage text promises.
CdpChoice ChooseCdpFolder(const QString& home)
{
    // A variable that is set but empty counts as not set. A relative path is made absolute against
    // the current folder, so the stored setting does not depend on where the program starts later.
    if (const QString named = qEnvironmentVariable("CDP_DIR"); !named.isEmpty())
        return {QDir(named).absolutePath(), "the CDP programs that CDP_DIR names"};
    if (const QString modify = FindProgramOnPath("modify"); !modify.isEmpty())
        return {FolderOf(modify), "the CDP programs found on PATH"};
    // tools/build-cdp installs here by default.
    if (const QString built = QDir(home).filePath("CDP"); FileExists(QDir(built).filePath("modify")))
        return {built, "the CDP programs built into the program folder"};
    // The last resort, which TakeCdpInsteadOfTheStarter recognises by comparing folders.
    return {Installation::OfThisProgram().StarterDir(), "the starter programs, as CDP was not found"};
}

int Fail(const QString& message)
{
    std::cerr << message.toStdString() << '\n';
    return 1;
}

/// Settings that fell back on the starter programs take CDP once it is there, as when it was built after the first
/// start; any other choice of the user's stays.
int TakeCdpInsteadOfTheStarter(const QString& settings, const CdpChoice& cdp)
{
    // Both sides of each comparison lose their final separator, so that "/opt/starter/" and
    // "/opt/starter" count as the same folder.
    const QString starter = WithoutFinalSeparator(Installation::OfThisProgram().StarterDir());
    if (WithoutFinalSeparator(cdp.Folder) == starter)
        return 0;
    QStringList lines = LinesOf(settings);
    for (QString& line : lines) {
        const Setting setting = SplitKeyValue(line);
        if (setting.Key != "CDPDir")
            continue;
        // The first CDPDir line decides. Any other folder there is the user's choice, and the file
        // is left unwritten.
        if (WithoutFinalSeparator(setting.Value) != starter)
            return 0;
        // Only this line is replaced; the others go back as they were read.
        line = SettingLine("CDPDir", WithoutFinalSeparator(cdp.Folder));
        if (const Outcome written = WriteLines(settings, lines); !written)
            return Fail(written.Error);
        std::cout << "Using " << cdp.Reason.toStdString()
                  << " instead of the starter programs: " << cdp.Folder.toStdString() << '\n';
        return 0;
    }
    return 0;
}

} // namespace

constexpr const char* kUsage =
    "Usage: kelvarinote-setup\n"
    "Prepares the program folder ($KELVARINOTE_HOME, else the XDG data folder) when it has no settings file yet,\n"
    "taking the CDP programs that CDP_DIR names, else those on PATH, else the starter programs.\n";

int main(int argc, char** argv)
{
    const QCoreApplication qt(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments == QStringList{"--help"} || arguments == QStringList{"-h"}) {
        std::cout << kUsage;
        return 0;
    }
    if (!arguments.isEmpty()) {
        std::cerr << "kelvarinote-setup takes no argument: " << arguments.join(' ').toStdString() << '\n' << kUsage;
        return 2;
    }
    const QString home = FindProgramFolder();
    if (home.isEmpty())
        return Fail("Cannot create the program folder.");
    const CdpChoice cdp = ChooseCdpFolder(home);
    const QString settings = ResolveStoredPath(kSettingsFileName, home);
    // Tested before the older file, so current settings take precedence when both exist.
    if (FileExists(settings))
        return TakeCdpInsteadOfTheStarter(settings, cdp);
    if (FileExists(ResolveStoredPath(kOlderSettingsFileName, home)))
        return 0;

    // Tested before anything is written, so a CDP_DIR that names no existing folder leaves no
    // settings behind and a later run can start afresh.
    if (!FolderExists(cdp.Folder))
        return Fail("There is no folder " + cdp.Folder + " for " + cdp.Reason);
    if (const Outcome written = WriteSelfContainedSettings(home, cdp.Folder); !written)
        return Fail(written.Error);
    std::cout << "Prepared " << home.toStdString() << "\nUsing " << cdp.Reason.toStdString() << ": "
              << cdp.Folder.toStdString() << '\n';
    return 0;
}
