#pragma once

#include "runengine/runner/ScriptRunner.h"

namespace kv {

/// Starts the first calculator that the desktop has, else one that the user looks for.
void StartCalculator(ScriptRunner& runner, SpeechChannel& speech, Dialogs& dialogs);

} // namespace kv
