#pragma once

#include "platform/dialogs/Dialogs.h"
#include "platform/files/Installation.h"

// The folders of the two outside programs that scripts need. Each asks the user when the usual places fail, and is
// empty when the program is not found.
namespace kv {

QString FindCmdFolder(const Installation& installation, Dialogs& dialogs);
QString FindCsoundFolder(Dialogs& dialogs);

} // namespace kv
