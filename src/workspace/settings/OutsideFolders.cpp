/*
 * Locates the folders of the script interpreter and of Csound by trying likely places in a fixed
 * order and turning to the user last. Both searches return the folder rather than the program's
 * path, and both end in AskForProgram, whose empty result means that nothing suitable was chosen.
 */
#include "workspace/settings/OutsideFolders.h"

#include "platform/files/Paths.h"

namespace kv {
namespace {

QString AskForProgram(const QString& name, const QString& title, Dialogs& dialogs)
{
    const QString path = dialogs.OpenFile({.Title = title, .Filter = "Executables (*.exe)|*.exe;" + name});
    const QString chosen = FileNameOnly(path).toLower();
    // The name is compared in lower case, with or without its ending, so "CMD.EXE" is accepted for
    // "cmd". Any other program gives an empty string, which keeps a wrong folder from being
    // returned.
    return chosen == name || chosen == name + ".exe" ? FolderOf(path) : QString();
}

} // namespace

QString FindCmdFolder(const Installation& installation, Dialogs& dialogs)
{
    if (!FindProgram(installation.InterpreterDir(), "cmd.exe").isEmpty())
        return installation.InterpreterDir();
    // ComSpec names the interpreter itself, not its folder, hence the cut to the folder part.
    if (const QString named = qEnvironmentVariable("ComSpec"); FileExists(named))
        return FolderOf(named);

    dialogs.Error("The script interpreter (cmd), which is installed with Kelvarinote, has not been found.\n"
                  "Kelvarinote must have it to run CDP programs.\nPlease try to find it yourself.",
                  kMainPlace);
    return AskForProgram("cmd", "Select the script interpreter cmd", dialogs);
}

QString FindCsoundFolder(Dialogs& dialogs)
{
    if (const QString programFiles = qEnvironmentVariable("PROGRAMFILES"); !programFiles.isEmpty()) {
        // The 64-bit folder comes first, so it wins when both are installed.
        for (const char* folder : {"Csound6_x64/bin", "Csound6/bin"}) {
            if (const QString found = FindProgram(AsFolder(programFiles) + folder, "csound.exe"); !found.isEmpty())
                return FolderOf(found);
        }
    }
    if (const QString found = FindProgramOnPath("csound"); !found.isEmpty())
        return FolderOf(found);

    const Answer answer =
        dialogs.Ask(BoxKind::Error,
                    "------------- CSOUND SCRIPTS -------------\n"
                    "Click NO if you do not have Csound installed\nor do not want to run Csound scripts.\n"
                    "Also de-select \"Run Csound\" in SETINGS|OPTIONS.\n\n"
                    "Otherwise click YES to locate the program csound,\nwhich has not been found on your system\n"
                    "(it is installed with: sudo apt install csound).",
                    Buttons::YesNo, kMainPlace);
    // No is a valid answer for a user without Csound and gives the same empty result as a failed
    // choice.
    return answer == Answer::Yes ? AskForProgram("csound", "Select the CSOUND program csound", dialogs) : QString();
}

} // namespace kv
