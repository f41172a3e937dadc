#pragma once

#include <functional>
#include <string>
#include <vector>

namespace kv::starter {

/// A command line, from the program's name on.
using Words = std::vector<std::string>;

/// Whether the program, sub-program and mode are among those that RunCommand carries out.
bool IsStarterCommand(const Words& words);
/// Throws a Refusal for a failure and for every other command.
void RunCommand(const Words& words);

/// The `main` of a program that goes by the name it is called with. A failure becomes an ERROR line.
int MultiCallMain(int argc, char** argv, const std::function<void(const Words&)>& run);

} // namespace kv::starter
