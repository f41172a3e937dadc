#pragma once

// The "T" buttons, which fetch the time of a marker into a parameter.
namespace kv {

class Page;

inline constexpr int kMaxTimeButtons = 8;

bool HasTimeButton(const Page& page, int param);

/// The pair of markers shown becomes the page's loop times, and the one that the parameter stands for its value.
void ImportMarkerTimes(Page& page, int param);

} // namespace kv
