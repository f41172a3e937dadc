#pragma once

#include <QString>

// The page's commands on parameter files and the settings text.
namespace kv {

class Page;
class Presets;

/// Puts the file's settings on the page, and shows its description in the presets panel.
void LoadParamFile(Page& page, Presets& presets, const QString& path);
void ChooseAndLoadParamFile(Page& page, Presets& presets);
/// With copies of the data files beside it.
void SaveParamFile(Page& page);
/// For people to read; it cannot be loaded.
void SaveSettingsText(Page& page);

} // namespace kv
