/*
 * Leads a newcomer through a fixed series of dialogs and writes the answers to a default settings
 * file. RunFirstSetup first needs the CDP base folder, then a programs folder in which a known
 * program is found; an empty answer to either ends the setup with false. The three working folders
 * follow, and these have a recommended folder to fall back on, so they cannot end it. The settings
 * are written after the last question, so giving up earlier leaves no new settings file.
 */
#include "workspace/settings/FirstSetup.h"

#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"
#include "workspace/settings/SettingsFile.h"

#include <QDir>

namespace kv {
namespace {

const QString kSetupBanner = "-------------- KELVARINOTE SETUP --------------\n\n";
const QString kBaseBanner = "------ KELVARINOTE SETUP: CDP BASE FOLDER ------\n\n";
const QString kProgramsBanner = "------ KELVARINOTE SETUP: CDP PROGRAMS ------\n\n";
/// Where CDP usually lies on this system, for the examples of the questions.
const QString kUsualBase = QStringLiteral("~/cdpr8");

const QString kIfUnsure = "*** IF YOU ARE NOT SURE, DO NOT SELECT A FOLDER ***";
const QString kChangeLater = "You can change this folder at any time in SETTINGS";

/// One of the three folders that the program itself writes to or reads from.
struct WorkFolder {
    QString Banner;
    QString Purpose;
    // Appended directly to the base folder to form the path offered.
    QString Recommended;
    // The line breaks between the recommended path and the sentence after it.
    QString Gap;
    // Completes the closing message "Your ... has been selected".
    QString Name;
};

const WorkFolder kTempFolder{"------ KELVARINOTE SETUP: TEMPORARY OUTFILES ------\n\n",
                             "Kelvarinote saves its output to temporary files.", "Temp", "\n\n",
                             "TEMPORARY SOUNDFILES folder"};
const WorkFolder kUserFolder{"------ KELVARINOTE SETUP: USER DATA FILES ------\n\n",
                             "Kelvarinote needs a USER FOLDER for data files.", "TXT", "\n", "USER DATAFILES folder"};
const WorkFolder kHelpFolder{"--------- KELVARINOTE SETUP: HELP DOCS --------\n\n",
                             "Kelvarinote needs a folder for CDP and Kelvarinote HELP docs.", "docs", "\n",
                             "HELP DOCS. folder "};

void Tell(Dialogs& dialogs, const QString& text)
{
    dialogs.Ask(BoxKind::Confirmation, text, Buttons::Ok, kMainPlace);
}

// One program stands for the whole set: a folder counts as the programs folder when modify.exe is
// found in it.
bool HoldsCdp(const QString& folder)
{
    return !FindProgram(folder, "modify.exe").isEmpty();
}

/// The program is often put inside the CDP base folder.
QString ProposedBaseFolder(const QString& programFolder)
{
    // Cuts the path before its first "/Kelv": "/opt/cdpr8/Kelvarinote/" proposes "/opt/cdpr8". A
    // match at position 0 is passed over, since it would leave an empty path.
    if (const qsizetype own = programFolder.indexOf("/Kelv"); own > 0)
        return programFolder.left(own);
    const QString usual = QDir::home().filePath("cdpr8");
    return FolderExists(usual) ? usual : QDir::homePath();
}

QString AskBaseFolder(const QString& programFolder, Dialogs& dialogs)
{
    // Answering No returns an empty base, which RunFirstSetup takes as giving up.
    if (!dialogs.Confirm(kSetupBanner +
                             "WELCOME TO KELVARINOTE!\nHave you installed the CDP software yet?\n\n"
                             "If YES, please make a note of your CDP base folder,\nfor example: " +
                             kUsualBase,
                         Buttons::YesNo, kMainPlace)) {
        Tell(dialogs, kSetupBanner + "OK - Kelvarinote cannot work without CDP software.\n"
                                     "Please close Kelvarinote, install CDP, then restart Kelvarinote.");
        return {};
    }
    Tell(dialogs, kBaseBanner + "Please select the base folder in which\nyou have installed CDP, for example: " +
                      kUsualBase + "\n\n" + kIfUnsure);
    QString base = dialogs.SelectFolder({.Folder = ProposedBaseFolder(programFolder)});
    if (base.isEmpty()) {
        dialogs.Error(kBaseBanner + "Sorry, but your CDP base folder has not been recognised.\n"
                                    "Please close Kelvarinote and try again.\n\nIf you have not installed CDP yet,\n"
                                    "please install it first, then set up Kelvarinote.",
                      kMainPlace);
    }
    return base;
}

QString ProposedProgramsFolder(const QString& base)
{
    // The first of these that exists below the base wins, whether or not it holds programs;
    // AskProgramsFolder tests that afterwards.
    for (const char* below : {"_cdp/_cdprogs", "_cdprogs", "cdprogs", "BIN"}) {
        if (QString folder = ResolveStoredPath(below, base); FolderExists(folder))
            return folder;
    }
    return {};
}

QString AskProgramsFolder(const QString& base, Dialogs& dialogs)
{
    QString folder = ProposedProgramsFolder(base);
    // The test comes before the question, so the user is asked to confirm only a folder in which
    // CDP was found.
    const bool accepted =
        HoldsCdp(folder) &&
        dialogs.Confirm(
            kProgramsBanner + "Kelvarinote has found CDP programs in this folder:\n  " + folder +
                "\nClick YES if this is the correct folder.\nClick NO if you want to select the folder yourself.",
            Buttons::YesNo, kMainPlace);
    if (!accepted) {
        Tell(dialogs, kProgramsBanner + "Please select your CDP Programs Folder,\nfor example: " + base +
                          "_cdp/_cdprogs\n\n" + kIfUnsure);
        // The dialog opens in the proposed folder even if the user has just refused it or no
        // programs were found there, and in the base folder when there was no proposal.
        folder = dialogs.SelectFolder({.Folder = folder.isEmpty() ? base : folder});
    }
    // A folder picked by hand has to pass the same test as a proposed one; otherwise the error
    // below is shown and the empty result ends the setup.
    if (HoldsCdp(folder))
        return folder;

    dialogs.Error(kProgramsBanner + "Sorry, but Kelvarinote cannot find CDP programs in the folder:\n  " + folder +
                      "\nKelvarinote must know where to find CDP programs.\n"
                      "Please close Kelvarinote, identify your CDP programs folder and re-start Kelvarinote.",
                  kMainPlace);
    return {};
}

QString AskWorkFolder(const WorkFolder& kind, const QString& base, const QString& lastChosen, Dialogs& dialogs)
{
    // Plain joining, so base has to end in a separator: "/opt/cdpr8/" and "Temp" give
    // "/opt/cdpr8/Temp".
    const QString recommended = base + kind.Recommended;
    const QString question = kind.Banner + kind.Purpose +
                             "\nClick YES to choose the recommended folder for these:\n  " + recommended + kind.Gap +
                             "Click NO to select or create a different folder.\n"
                             "(To create a folder, type its name in the edit box.)\n" +
                             kChangeLater + ".";
    QString folder;
    // Yes leaves the folder empty, as does a dialog closed without a choice, so the fallback below
    // serves both cases.
    if (!dialogs.Confirm(question, Buttons::YesNo, kMainPlace))
        folder = dialogs.SelectFolder({.Folder = lastChosen});
    if (folder.isEmpty())
        folder = recommended;
    EnsureFolder(folder);
    Tell(dialogs, kind.Banner + "Thank you. Your " + kind.Name + "\n  " + WithoutFinalSeparator(folder) +
                      "\nhas been selected.\n" + kChangeLater);
    return folder;
}

} // namespace

bool RunFirstSetup(const QString& programFolder, Dialogs& dialogs)
{
    const QString base = AskBaseFolder(programFolder, dialogs);
    if (base.isEmpty())
        return false;
    Folders folders{.CDPDir = AskProgramsFolder(base, dialogs)};
    if (folders.CDPDir.isEmpty())
        return false;
    // The order matters for the dialogs: each opens in the folder chosen just before it, the first
    // of them in the programs folder.
    folders.TempDir = AskWorkFolder(kTempFolder, base, folders.CDPDir, dialogs);
    folders.UserDir = AskWorkFolder(kUserFolder, base, folders.TempDir, dialogs);
    folders.HelpDir = AskWorkFolder(kHelpFolder, base, folders.UserDir, dialogs);

    // A failed write returns false before the message that reports completion. The file name is
    // joined directly, so programFolder has to end in a separator.
    if (!dialogs.Check(WriteDefaultSettings(programFolder + kSettingsFileName, folders), kMainPlace))
        return false;
    Tell(dialogs, "--------- KELVARINOTE INITIAL SETUP COMPLETED ---------\n\n"
                  "Thank you.   A default Settings File (Kelvarinote.cfg) has been saved.\n"
                  "Please visit the Settings Page (Menu: Tools > Settings [or F5] )\n"
                  "to change these and confirm other settings.");
    return true;
}

} // namespace kv
