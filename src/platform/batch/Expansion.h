#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The three rounds in which text is put into a command: percent signs when its line is read, loop variables and
// exclamation marks each time it runs. What a round puts in is not looked at again by the same round.
namespace kv::batch {

using VariableLookup = std::function<std::optional<std::string>(std::string_view name)>;

struct ScriptArguments {
    /// %0, %1 and so on as they were written, with their quotes.
    std::vector<std::string> Words;
    /// %*
    std::string All;
    /// The batch file that a called label belongs to: %0 is the label there, but %~dp0 and its likes are the file.
    std::string Script;
};

/// %%, %1, %~dp1, %*, %name%, %name:~1,2% and %name:old=new%.
std::string ExpandPercents(std::string_view line, const ScriptArguments& arguments, const VariableLookup& lookup);
/// %K and %~nK for each variable of the running loops.
std::string ExpandLoopVariables(std::string_view text, const std::map<char, std::string>& values);
/// !name!, after "setlocal enabledelayedexpansion".
std::string ExpandDelayed(std::string_view text, const VariableLookup& lookup);

} // namespace kv::batch
