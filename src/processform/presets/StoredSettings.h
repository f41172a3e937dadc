#pragma once

#include "processform/presetfile/PresetFile.h"

#include <QStringList>

// Settings on their way between the page and a file, as the strings of a snapshot slot.
namespace kv {

class Page;

/// Stores the page in the working copy and returns that.
QStringList CurrentSettings(Page& page);

/// Puts settings from a file on the page. Those that no page can take are refused with a message, and change nothing.
bool ApplySettings(Page& page, const QStringList& settings);

/// How many records a preset of the process takes.
int PresetRecordCount(int processNo);

QList<PresetRecord> ToPresetRecords(const QStringList& settings, const QString& name, const QString& description);
QStringList FromPresetRecords(const QList<PresetRecord>& records);

/// The function's own folder among the user's data, where its files are saved.
QString FunctionFolder(const Page& page);
/// Where to look for the function's files: the first of the usual folders that exists.
QString SettingsFolder(const Page& page);

} // namespace kv
