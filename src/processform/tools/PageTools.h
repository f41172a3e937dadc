#pragma once

#include "processform/panels/ParamBox.h"
#include "processform/presets/Presets.h"
#include "processform/tools/PageHelp.h"

namespace kv {

/// Gives a page its choice of process, randomizing, snapshots, presets and help.
void AddPageTools(Page& page, PageFrame& frame, const ParamBox& params, Presets& presets, const PageHelpSources& help);

} // namespace kv
