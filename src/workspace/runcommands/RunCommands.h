#pragma once

#include "runengine/finish/Undoer.h"
#include "runengine/params/PresetFileCommands.h"
#include "workspace/dispatch/ParamFileRun.h"
#include "workspace/frame/MainFrame.h"

namespace kv {

/// The Undo item and the DELETE button.
void AddUndoControls(MainFrame& frame, WorkspaceState& state, Undoer& undoer);

void AddPresetCommands(MainFrame& frame, ParamFileRun& paramRun, PresetFileCommands& presets);

} // namespace kv
