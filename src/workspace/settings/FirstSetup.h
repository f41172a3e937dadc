#pragma once

#include "platform/dialogs/Dialogs.h"

namespace kv {

/// Asks a newcomer for the folders and writes the default settings file. False when the user gave up.
bool RunFirstSetup(const QString& programFolder, Dialogs& dialogs);

} // namespace kv
