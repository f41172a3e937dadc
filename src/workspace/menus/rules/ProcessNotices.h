#pragma once

#include "platform/dialogs/Dialogs.h"
#include "workspace/state/SpeechChannel.h"

namespace kv {

/// Shows what the user should know before the process starts, if there is anything. False when the user backs out.
bool AcceptsProcessNotice(int process, Dialogs& user, SpeechChannel& speech);

} // namespace kv
