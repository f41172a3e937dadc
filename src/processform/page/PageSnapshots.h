#pragma once

#include <QStringList>

namespace kv {

class Page;

/// Copies the page into a slot of its snapshot table.
void StoreSnapshot(Page& page, int slot);

/// Puts a slot on the page. A slot of another process turns the page to that process, after a question unless it is
/// the working copy. False when nothing was applied.
bool RecallSnapshot(Page& page, int slot);

/// "NAME:", tabs and the value, in line with those of the other parameters.
QString ParamSummaryLine(const QString& name, const QString& value);

/// The parameters in use and the ticked options, for the history.
QStringList BuildParamSummary(const Page& page);

} // namespace kv
