#pragma once

#include "platform/files/Outcome.h"
#include "workspace/settings/Folders.h"

#include <QList>
#include <QStringList>

namespace kv {

inline const QString kSettingsFileName = QStringLiteral("Kelvarinote.cfg");
inline const QString kOlderSettingsFileName = QStringLiteral("Kelvarinote.evt");

struct Setting {
    QString Key;
    QString Value;
};

/// A heading, then lines of a key, "=" and a value.
struct SettingsFile {
    QString Title;
    QList<Setting> Entries;
};

/// Key and value, trimmed, on either side of the line's first "=".
Setting SplitKeyValue(const QString& line);
SettingsFile ParseSettings(const QStringList& lines);
QString SettingLine(const QString& key, const QString& value);

/// The file of a first run, naming the temporary, CDP, user-data and help folders of `folders`.
Outcome WriteDefaultSettings(const QString& path, const Folders& folders);

} // namespace kv
