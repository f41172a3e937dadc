/*
 * Finds or asks for the folders that the program runs on and loads its settings, writing into the
 * objects that the constructor was given by reference. LoadStartupSettings fixes the order: the
 * program folder first, as other paths are built on HomeDir, then the interpreter, then the
 * settings file and, if that asks for one, a personal file read over it. ReadSettingsFile passes
 * each entry to TakeFolder and, when it has a value, to TakeValue. CheckEssentialFolders follows
 * all reading, since a cancelled dialog can leave a folder without a valid path.
 */
#include "workspace/settings/StartupSettings.h"

#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"
#include "platform/text/Text.h"
#include "workspace/settings/FirstSetup.h"
#include "workspace/settings/OutsideFolders.h"

#include <algorithm>

namespace kv {
namespace {

const QString kResaveAdvice = "Then go to Options|Settings to re-save the Settings File (Kelvarinote.cfg)";

const QString kCdpProblem = "------------- SETTINGS FILE PROBLEM: CDP PROGRAMS --------------\n"
                            "           Your CDP PROGRAMS folder has not been recognised.\n\n"
                            "                        * * * * PLEASE SELECT THIS NOW * * * *\n";
const QString kTempProblem = "------------ SETTINGS FILE PROBLEM: TEMP. OUTFILES---------------\n"
                             "           Your TEMPORARY OUTFILES folder has not been recognised.\n\n"
                             "                       * * * * PLEASE SELECT THIS NOW * * * *\n";
const QString kUserProblem = "-------------- SETTINGS FILE PROBLEM: USER DATA --------------\n"
                             "             Your USER DATA FILES folder has not been recognised.\n\n"
                             "                         * * * * PLEASE SELECT THIS NOW * * * *\n";

/// Empty when the value names no folder. Scripts change their folder, so a relative name would not do.
QString ExistingFolder(const QString& value, const QString& programFolder)
{
    const QString path = ResolveStoredPath(value, programFolder);
    return FolderExists(path) ? AsFolder(path) : QString();
}

/// Help pages are addressed from the folder above "html".
QString HelpRoot(const QString& folder)
{
    const qsizetype html = folder.indexOf("docs/html", 0, Qt::CaseInsensitive);
    // Here the closing zero counted by `sizeof` makes room for the separator: "C:/cdp/docs/html/"
    // matches at 7 and gives its first 12 characters, "C:/cdp/docs/".
    return html < 0 ? folder : folder.left(html + qsizetype(sizeof "docs"));
}

} // namespace

StartupSettings::StartupSettings(Folders& folders, Settings& settings, Options& options, Dialogs& dialogs)
    : m_folders(folders), m_settings(settings), m_options(options), m_dialogs(dialogs)
{
}

bool StartupSettings::LoadStartupSettings(const Installation& installation, const QString& programFolder)
{
    if (!PrepareProgramFolder(installation, programFolder) || !LocateInterpreter(installation))
        return false;

    const QString current = ResolveStoredPath(kSettingsFileName, m_folders.HomeDir);
    const QString older = ResolveStoredPath(kOlderSettingsFileName, m_folders.HomeDir);
    // The older file counts only when there is no current one, and the first setup runs only when
    // there is neither.
    const bool fromOlder = !FileExists(current) && FileExists(older);
    if (!fromOlder && !FileExists(current) && !RunFirstSetup(m_folders.HomeDir, m_dialogs))
        return false;
    ReadSettingsFile(fromOlder ? older : current);
    // The first file has to be read by now, as it decides whether to ask. Entries of the personal
    // file replace those already taken, and cancelling its dialog keeps them.
    if (m_options.AskPersonalSettings())
        ReadPersonalSettings();

    // Tested after both files, because either can set it. A name without a file is cleared and
    // does not reach GlobalPresetsFile.
    if (FileExists(m_settings.PresetsSetting))
        m_settings.GlobalPresetsFile = m_settings.PresetsSetting;
    else
        m_settings.PresetsSetting.clear();

    if (!CheckEssentialFolders())
        return false;
    // A folder that stays read-only brings a note, but the start goes on.
    if (!MakeWritable(m_folders.TempDir)) {
        m_dialogs.Note("TEMP Folder " + m_folders.TempDir + " seems to be Read-only.\n" +
                       "Please check this in Windows (right-click folder Properties)\n"
                       "and change the Read-only attribute.");
    }
    // Copied only once the folder checks have passed. A start that stopped before this still finds
    // no current file next time and reads the older one again.
    if (fromOlder)
        m_dialogs.Check(CopyFilePlain(older, current));
    return true;
}

bool StartupSettings::PrepareProgramFolder(const Installation& installation, const QString& programFolder)
{
    // The folder is tried twice, with a message in between that gives the user a chance to put
    // things right before the start is given up.
    if (!EnsureFolder(programFolder)) {
        Speak("WARNING: Kelvarinote Folder not found. Please exit program and try again.");
        m_dialogs.Note("WARNING: Kelvarinote Folder not found\nPlease try again.");
        if (!EnsureFolder(programFolder)) {
            m_dialogs.Note("WARNING: Kelvarinote Folder still not found\nPlease exit the program and try again.");
            return false;
        }
    }
    m_folders.HomeDir = AsFolder(programFolder);
    m_folders.BatDir = m_folders.HomeDir + "BAT/";
    // This folder and the user folder are starting values, which Soundir and Userdir lines may
    // replace. When the user cancels the dialog for one of them, TakeEssentialFolder creates the
    // folder named here.
    m_folders.TempDir = m_folders.HomeDir + "TEMP/";
    m_folders.UserDir = m_folders.HomeDir + "TXT/";
    EnsureFolder(m_folders.BatDir);
    m_dialogs.Check(InstallShippedData(installation.ShippedDataDir(), m_folders.HomeDir));
    return true;
}

bool StartupSettings::LocateInterpreter(const Installation& installation)
{
    m_folders.CmdDir = FindCmdFolder(installation, m_dialogs);
    if (m_folders.CmdDir.isEmpty()) {
        m_dialogs.Error(
            "The folder of the script interpreter (cmd) has not been identified.\nCDP programs are run through it. "
            "Hit OK to try again.",
            kMainPlace);
        // Searched once more after the message. If this fails too, LoadStartupSettings stops
        // before it reads a settings file, so a CMDpath entry can replace a folder that was found
        // but cannot make up for a missing one.
        m_folders.CmdDir = FindCmdFolder(installation, m_dialogs);
    }
    if (m_folders.CmdDir.isEmpty())
        m_dialogs.Error("The folder of the script interpreter (cmd) has still not been identified.\n"
                        "Kelvarinote cannot run CDP programs. Reinstalling Kelvarinote puts it back.",
                        kMainPlace);
    return !m_folders.CmdDir.isEmpty();
}

void StartupSettings::ReadSettingsFile(const QString& path)
{
    // Cleared before each file, so that a value from before the read does not make
    // LoadStartupSettings ask for a personal file.
    m_options.AskPersonalSettings = false;
    const SettingsFile file = ParseSettings(LinesOf(path));
    m_settings.SettingsTitle = file.Title;
    for (const Setting& setting : file.Entries) {
        // Folders are taken even with an empty value, so that an essential one still goes through
        // its check. For the other settings an empty value keeps what was there.
        TakeFolder(setting);
        if (!setting.Value.isEmpty())
            TakeValue(setting);
        // Set after TakeValue, so the option ends up on whatever the file stores for it.
        m_options.SkipParams = true;
    }
    // Waits for the end of the loop, so that a Soundir line has been taken wherever it stands in
    // the file.
    if (m_folders.ProjDir.isEmpty())
        m_folders.ProjDir = m_folders.TempDir;
}

void StartupSettings::ReadPersonalSettings()
{
    const QString path = m_dialogs.OpenFile(
        {.Title = "Load Personal Settings File (*.cfg or *.evt)",
         .Folder = m_folders.HomeDir,
         .Filter =
             "Config. file (*.cfg)|*.cfg|Environment (*.evt)|*.evt|Text files (*.txt)|*.txt|All Files (*.*)|*.*"});
    if (!path.isEmpty())
        ReadSettingsFile(path);
}

void StartupSettings::TakeFolder(const Setting& setting)
{
    const auto& [key, value] = setting;
    // Looks at the disk at each call; an empty result means that there is no such folder. Projdir
    // then falls back to TempDir as it is at that moment, so Soundir has to come earlier in the
    // file, as WriteDefaultSettings and BuildSettingsList write it.
    const auto existing = [&] { return ExistingFolder(setting.Value, m_folders.HomeDir); };
    if (key == "Soundir")
        TakeEssentialFolder(m_folders.TempDir, existing(), kTempProblem, true);
    else if (key == "CDPDir")
        TakeEssentialFolder(m_folders.CDPDir, existing(), kCdpProblem, false);
    else if (key == "Userdir")
        TakeEssentialFolder(m_folders.UserDir, existing(), kUserProblem, true);
    else if (key == "Projdir" && !value.isEmpty())
        m_folders.ProjDir = existing().isEmpty() ? m_folders.TempDir : existing();
    else if (key == "Helpdir" && !existing().isEmpty())
        m_folders.HelpDir = HelpRoot(existing());
    else if (key == "Patches" && !existing().isEmpty())
        m_folders.PatchesDir = existing();
    else if (key == "CMDpath" && !FindProgram(existing(), "cmd.exe").isEmpty())
        m_folders.CmdDir = existing();
}

// An empty `value` makes the user choose an existing folder. On cancel `folder` keeps its path,
// which is created if `createOnCancel` is set. That is done for the temporary and user folders,
// which PrepareProgramFolder has given a path, and not for the CDP programs, which an empty new
// folder could not supply.
void StartupSettings::TakeEssentialFolder(QString& folder, const QString& value, const QString& problem,
                                          bool createOnCancel)
{
    QString chosen = value;
    if (chosen.isEmpty()) {
        m_dialogs.Warn(problem + kResaveAdvice, kMainPlace);
        chosen = m_dialogs.SelectFolder({.Folder = m_folders.HomeDir, .AllowNew = false});
    }
    if (!chosen.isEmpty())
        folder = chosen;
    else if (createOnCancel)
        EnsureFolder(folder);
}

void StartupSettings::TakeValue(const Setting& setting)
{
    const auto& [key, value] = setting;
    for (const StoredOption& option : StoredOptions()) {
        if (key == option.Key)
            m_options.*option.Tick = value == "Y";
    }

    // Without a number, the rows and columns keep their earlier values. VRows is clamped to the
    // NoRows known so far, so NoRows has to come first: after a NoRows of 8, a VRows of 12 becomes
    // 8.
    const std::optional<int> number = ToInt(value);
    if (key == "Winver")
        m_settings.Winver = value;
    else if (key == "Memsize")
        m_settings.Memsize = LeadingInt(value);
    else if (key == "Bitsize")
        m_settings.Bitsize = LeadingInt(value);
    else if (key == "NoRows" && number)
        m_settings.NoRows = std::clamp(*number, kMinRows, kMaxRows);
    else if (key == "VRows" && number)
        m_settings.VisibleRows = std::clamp(*number, kMinRows, m_settings.NoRows);
    else if (key == "NoCols" && number)
        m_settings.NoCols = std::clamp(*number, kMinCols, kMaxCols);
    else if (key == "SFext")
        m_settings.SoundExt = value;
    else if (key == "Wavdev")
        m_settings.WaveDevice = value;
    else if (key == "Viewer" && FileExists(ResolveStoredPath(value)))
        m_settings.Viewer = ResolveStoredPath(value);
    else if (key == "Presets")
        m_settings.PresetsSetting = ResolveStoredPath(value);
    else if (key == "Pool")
        m_settings.PoolSetting = ResolveStoredPath(value);
    else if (key == "Fav")
        m_settings.FavouritesFile = ResolveStoredPath(value);
    else if (key == "Skin" && value != kBuiltInSkin &&
             FileExists(ResolveStoredPath("Skins/" + value + ".asz", m_folders.HomeDir)))
        m_settings.SkinName = value;
    else if (key == "WebDocs")
        m_settings.WebDocsBase = value;
}

bool StartupSettings::CheckEssentialFolders()
{
    // Collects the names of all missing folders first, so that one message tells of them together.
    QString missing;
    if (!FolderExists(m_folders.CDPDir))
        missing += "CDP Programs\n";
    if (!FolderExists(m_folders.TempDir))
        missing += "Soundfiles\n";
    if (!FolderExists(m_folders.UserDir))
        missing += "User datafiles\n";
    if (missing.isEmpty())
        return true;

    m_dialogs.Warn("------------- KELVARINOTE SETUP PROBLEM -----------------\n\n"
                   "WARNING: Kelvarinote has not found valid folders for:\n" +
                       missing +
                       "\nPlease close and re-start the program, then select these when asked.\n"
                       "Then go to Options|Settings to re-save your Settings File (Kelvarinote.cfg)",
                   kMainPlace);
    return false;
}

} // namespace kv
