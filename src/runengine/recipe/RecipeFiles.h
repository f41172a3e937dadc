#pragma once

#include "platform/files/Outcome.h"
#include "workspace/grid/CellNames.h"
#include "workspace/grid/CellRec.h"

#include <QString>

#include <functional>

namespace kv {

// A cell's recipe is what it is made from: its batch, parameters, mixfile, score and list of inputs. These name
// other temporary files, so they have to be edited when the cell goes to another place or machine.

using TextEdit = std::function<QString(const QString&)>;

bool IsRecipeFile(const QString& file);
/// Leaves any other file alone, and keeps the bytes that `edit` does not touch.
Outcome EditRecipeFile(const QString& file, const TextEdit& edit);
/// The same for the stored command.
void EditCommand(TCellRec& record, const TextEdit& edit);

/// Renames every mention of a cell's files or folder; "~A_1" is no part of "~A_10".
QString RenameCellInText(const QString& text, CellPos from, CellPos to);
/// Drops the folder in front of temporary files, since scripts run wherever those are now.
QString WithoutTempFolders(const QString& text);

/// Copies a folder with its subfolders, and passes its recipe files through `edit` if there is one. Links to
/// folders and hidden files are left out.
Outcome CopyFolder(const QString& from, const QString& to, const TextEdit& edit = {});
Outcome CopyRecipeOrFile(const QString& from, const QString& to, const TextEdit& edit);

} // namespace kv
