#pragma once

#include <QString>

// The loop points travel into the time parameters when the page opens, and back when it is rendered.
namespace kv {

class Page;

/// Whether a time may go into the parameter: it is a number, and within range or confirmed by the user.
bool CheckImportedValue(Page& page, const QString& text, int param);

void MarkersToParams(Page& page);
void ParamsToMarkers(Page& page);

} // namespace kv
