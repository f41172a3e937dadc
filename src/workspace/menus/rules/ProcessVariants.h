#pragma once

#include <QList>
#include <QString>

// A few menu items stand for several processes, of which the installed programs or the selected file choose one.
namespace kv {

/// Every process that the item of this process may run.
QList<int> ProcessesBehindItem(int process);

/// The one to run now; 0 when the item has none for the selected file.
int ChooseProcessVariant(int process, const QString& cdpDir, const QString& selectedFile);

} // namespace kv
