#pragma once

#include "platform/files/Outcome.h"

namespace kv {

/// Gives a program folder a default settings file without asking: every working folder lies inside it.
Outcome WriteSelfContainedSettings(const QString& programFolder, const QString& cdpDir);

} // namespace kv
