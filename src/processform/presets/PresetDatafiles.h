#pragma once

#include "processform/presetfile/PresetFile.h"

#include <QStringList>

// Presets and parameter files keep copies of their data files in a subfolder beside them, and name each as
// "subfolder/file". Only a name of exactly that form is ever taken for such a copy, and so ever deleted.
namespace kv {

class Page;

/// Copies the page's data files into a subfolder of `folder`, whose name the user is asked for, and makes `settings`
/// name the copies. No file is replaced; a file among `ownCopies` that is already in place stays as it is. False, after
/// a message, when a copy failed.
bool StorePresetDatafiles(Page& page, QStringList& settings, const QString& folder, const QString& name,
                          const QStringList& ownCopies = {});

/// Makes `settings` name the page's data files where they are, as briefly as `folder` allows.
void ReferToDatafiles(const Page& page, QStringList& settings, const QString& folder);

/// Gives the data files that lie in `folder` their full paths, which stay right when another presets file is opened.
void CompleteDatafileNames(QStringList& settings, const QString& folder);

/// The full paths of the copies that the records name.
QStringList CopiesOfRecords(const QList<PresetRecord>& records, const QString& folder);

/// Deletes those of the copies that no presets file in `folder` names any more, and the subfolders that this frees.
void RemovePresetDatafiles(Page& page, const QStringList& copies, const QString& folder);

} // namespace kv
