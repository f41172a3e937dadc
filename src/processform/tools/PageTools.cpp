/*
 * Equips a page with its tools by creating the panels one after another and then adding the help
 * menu. VariantBox and RandomPanel place themselves in the frame from their constructors.
 */
#include "processform/tools/PageTools.h"

#include "processform/presetsview/PresetPanel.h"
#include "processform/presetsview/SnapshotPanel.h"
#include "processform/tools/RandomPanel.h"
#include "processform/tools/VariantBox.h"

namespace kv {

void AddPageTools(Page& page, PageFrame& frame, const ParamBox& params, Presets& presets, const PageHelpSources& help)
{
    new VariantBox(page, frame);
    new RandomPanel(page, frame, params);
    new SnapshotPanel(page, frame);
    new PresetPanel(page, frame, presets);
    AddPageHelp(page, frame, help);
}

} // namespace kv
