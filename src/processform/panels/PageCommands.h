#pragma once

namespace kv {

class Page;
class PageFrame;

/// The boxes that say how the process is run, and the Options menu.
void AddPageSwitches(Page& page, PageFrame& frame);

/// The Help menu's commands that read the page aloud.
void AddSpeechCommands(Page& page, const PageFrame& frame);

} // namespace kv
