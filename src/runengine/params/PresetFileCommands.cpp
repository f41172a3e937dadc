#include "runengine/params/PresetFileCommands.h"

#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"
#include "platform/text/Text.h"
#include "workspace/processes/ShortNames.h"

#include <QDate>
#include <QLocale>
#include <QtEndian>

#include <algorithm>

namespace kv {

namespace {

constexpr qsizetype kRecordSize = 680;
constexpr qsizetype kNameOffset = 8;
constexpr qsizetype kDescriptionOffset = 59;
constexpr int kLongestText = 50;
constexpr int kTabWidth = 8;

QString CountedText(const QByteArray& record, qsizetype offset)
{
    return DecodeText(record.mid(offset + 1, std::min(int(quint8(record[offset])), kLongestText)));
}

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
    const std::optional<QByteArray> bytes = ReadBytes(path);
    if (!bytes)
        return Tell("Presetfile: " + path + "does not exist.");
    const qsizetype count = bytes->size() / kRecordSize;
    if (count == 0)
        return Tell("Presetfile contains no presets");

    QStringList lines{"PRESETFILE: " + FileNameOnly(path) + ' ' +
                          QLocale().toString(QDate::currentDate(), QLocale::ShortFormat),
                      "No. of records: " + QString::number(count)};
    for (qsizetype i = 0; i < count; ++i) {
        const QByteArray record = bytes->mid(i * kRecordSize, kRecordSize);
        const qint32 process = qFromLittleEndian<qint32>(record.constData());
        if (process < 1)
            continue; // the rest of a long preset
        const QString name = ProcessShortName(m_state.Folders.BatDir, process).toUpper();
        lines << name + (name.size() < kTabWidth ? "\t\t" : "\t") + CountedText(record, kNameOffset)
              << "  " + CountedText(record, kDescriptionOffset);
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
    m_state.Settings.GlobalPresetsFile = FileExists(own) ? own : m_state.Folders.HomeDir + name;
}

QString PresetFileCommands::ChoosePresetFile() const
{
    const QString path = m_dialogs.OpenFile(
        {.Title = "Open Preset File", .Folder = m_state.Folders.UserDir, .Filter = "Preset files (*.dat)|*.dat"});
    return path.isEmpty() || path.contains(".dat", Qt::CaseInsensitive) ? path : path + ".dat";
}

void PresetFileCommands::Tell(const QString& message) const
{
    m_state.Speech.SpeakText("Message: " + message);
    m_dialogs.Note(message);
}

} // namespace kv
