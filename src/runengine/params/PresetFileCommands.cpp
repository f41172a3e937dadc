/*
 * Lists the presets of a file in the report and sets which file serves as the global presets file.
 * The commands that ask for a file share ChoosePresetFile and do nothing when it returns an empty
 * path. ListPresetFile also accepts a path directly, and gives its failures to Tell, which both
 * speaks and shows them.
 */
#include "runengine/params/PresetFileCommands.h"

#include "platform/files/Paths.h"
#include "processform/presetfile/PresetFile.h"
#include "workspace/processes/ShortNames.h"

#include <QDate>
#include <QLocale>

namespace kv {

namespace {

constexpr int kTabWidth = 8;

} // namespace

PresetFileCommands::PresetFileCommands(WorkspaceState& state, Dialogs& dialogs, Report& report)
    : m_state(state), m_dialogs(dialogs), m_report(report)
{
}

void PresetFileCommands::ListPresets()
{
    if (const QString path = ChoosePresetFile(); !path.isEmpty())
        ListPresetFile(path);
}

void PresetFileCommands::ListPresetFile(const QString& path)
{
    if (!FileExists(path))
        return Tell("Presetfile: " + path + "does not exist.");
    PresetFile file;
    if (const Outcome read = file.Read(path); !read)
        return Tell(read.Error);
    const QList<PresetRecord> records = file.Records();
    if (records.isEmpty())
        return Tell("Presetfile contains no presets");

    QStringList lines{"PRESETFILE: " + FileNameOnly(path) + ' ' +
                          QLocale().toString(QDate::currentDate(), QLocale::ShortFormat),
                      "No. of records: " + QString::number(records.size())};
    // Only records that start a preset are listed, while the number above counts them all. Of five
    // records with three that start one, the heading says 5 and three entries follow.
    for (const PresetRecord& record : records) {
        if (!record.StartsPreset())
            continue;
        const QString name = ProcessShortName(m_state.Folders.BatDir, record.ProcessNo).toUpper();
        // The extra tab keeps the preset names in one column at tab stops of eight. A name of 5
        // letters needs two tabs to reach position 16, one of 10 letters needs one. Names of 16
        // letters or more push the column further right.
        lines << name + (name.size() < kTabWidth ? "\t\t" : "\t") + record.Name << "  " + record.Description;
    }
    m_report.ShowLines(lines);
}

void PresetFileCommands::SelectGlobalPresetsFile()
{
    if (const QString path = ChoosePresetFile(); !path.isEmpty())
        m_state.Settings.GlobalPresetsFile = path;
}

void PresetFileCommands::ReloadGlobalPresets()
{
    const QString name = "Presets/Presets.dat";
    const QString own = ResolveStoredPath(name, m_state.Folders.UserDir);
    // The name is appended directly, so HomeDir has to end in a slash.
    m_state.Settings.GlobalPresetsFile = FileExists(own) ? own : m_state.Folders.HomeDir + name;
}

QString PresetFileCommands::ChoosePresetFile() const
{
    const QString path = m_dialogs.OpenFile(
        {.Title = "Open Preset File", .Folder = m_state.Folders.UserDir, .Filter = "Preset files (*.dat)|*.dat"});
    // An empty path stays empty, so that callers can still recognise it. "mine" becomes
    // "mine.dat", and "Mine.DAT" is kept because case is ignored.
    return path.isEmpty() || path.contains(".dat", Qt::CaseInsensitive) ? path : path + ".dat";
}

void PresetFileCommands::Tell(const QString& message) const
{
    m_state.Speech.SpeakText("Message: " + message);
    m_dialogs.Note(message);
}

} // namespace kv
