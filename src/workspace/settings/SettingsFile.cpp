/*
 * Turns the lines of a settings file into a title with key and value pairs, and builds the file of
 * a first run. WriteDefaultSettings puts its heading on the first line because ParseSettings takes
 * that line as the title, and SettingLine writes the "=" at which SplitKeyValue cuts.
 */
#include "workspace/settings/SettingsFile.h"

#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"
#include "workspace/settings/Settings.h"

namespace kv {

Setting SplitKeyValue(const QString& line)
{
    // The second section runs from the first "=" to the end, so a value may hold more of them:
    // "Pool = a=b" gives "Pool" and "a=b".
    return {line.section('=', 0, 0).trimmed(), line.section('=', 1).trimmed()};
}

SettingsFile ParseSettings(const QStringList& lines)
{
    SettingsFile file{.Title = lines.value(0)};
    for (const QString& line : lines.mid(1)) {
        // Blank lines and the heading "OPTIONS" have no "=" and are passed over.
        if (line.contains('='))
            file.Entries << SplitKeyValue(line);
    }
    return file;
}

QString SettingLine(const QString& key, const QString& value)
{
    return key + "\t= " + value;
}

Outcome WriteDefaultSettings(const QString& path, const Folders& folders)
{
    QStringList lines = {
        "KELVARINOTE DEFAULT SETTINGS FILE",
        "",
        SettingLine("Soundir", WithoutFinalSeparator(folders.TempDir)),
        SettingLine("CDPDir", WithoutFinalSeparator(folders.CDPDir)),
        SettingLine("Projdir", WithoutFinalSeparator(folders.TempDir)),
        SettingLine("Userdir", WithoutFinalSeparator(folders.UserDir)),
        SettingLine("Helpdir", WithoutFinalSeparator(folders.HelpDir)),
        SettingLine("Winver", SystemName()),
        SettingLine("Memsize", "1000"),
        SettingLine("NoRows", "8"),
        SettingLine("VRows", "8"),
        SettingLine("NoCols", "16"),
        SettingLine("Bitsize", "16"),
        SettingLine("Wavdev", kDefaultWaveDevice),
        SettingLine("Viewer", ""),
        SettingLine("Presets", ""),
        SettingLine("Pool", AsFolder(folders.UserDir) + "POOL/Pool.lst"),
        "",
        "OPTIONS",
    };
    const Options defaults;
    for (const StoredOption& option : StoredOptions())
        lines << SettingLine(option.Key, (defaults.*option.Tick)() ? "Y" : "N");
    return WriteLines(path, lines);
}

} // namespace kv
