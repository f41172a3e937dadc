#pragma once

// The checks of single parameters. Each tells the user what fails and returns true when the process may run.
namespace kv {

class Page;

/// Every value is within its range and every file of times is plausible, or the user wants to go on regardless.
/// "Bypass Param. Checks" skips this.
bool CheckParamValues(Page& page);

/// No value or name holds what a command line cannot carry.
bool CheckPassableTexts(Page& page);

} // namespace kv
