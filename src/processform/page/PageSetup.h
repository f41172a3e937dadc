#pragma once

namespace kv {

class Page;

/// Puts the process of the page's Setup on the page. Without a readable description the user is told, and the page
/// stays empty.
void SetUpProcessPage(Page& page);

/// Turns the open page to another process, in its first mode.
void ReloadForProcess(Page& page, int processNo);

/// RESET: every default again, in the first mode.
void ResetToDefaults(Page& page);

} // namespace kv
