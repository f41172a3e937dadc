#include "platform/batch/FileNames.h"
#include "platform/batch/Interpreter.h"
#include "platform/batch/Text.h"
#include "platform/batch/Words.h"
#include "platform/process/ChildProcess.h"

#include <span>

using namespace kv;
using namespace kv::batch;

namespace {

/// Also of a missing one, so that no part of a folder's name is ever run as a command.
bool IsScriptPath(const fs::path& path)
{
    return IsScript(path) ||
           (path.is_absolute() && IsFolder(path.parent_path()) && Lower(path.extension().native()) == ".bat");
}

/// Several words, or the path of a script, are taken literally; one other word is a line of a batch file.
std::optional<std::string> CommandText(std::span<char*> words)
{
    if (words.size() == 1 && !IsScriptPath(words.front()))
        return words.front();
    std::string text;
    for (const std::string_view word : words) {
        const bool isSwitch = word.size() == 2 && word.starts_with('/') && IsLetter(word.back());
        const std::optional<std::string> quoted = isSwitch ? std::string(word) : Quote(word);
        if (!quoted)
            return std::nullopt;
        text += (text.empty() ? "" : " ") + *quoted;
    }
    return text;
}

void Converse(Interpreter& interpreter)
{
    const Streams io;
    while (!interpreter.HasExited()) {
        WriteAll(io.Out, "\n> ");
        const std::optional<std::string> line = ReadLine(io.In);
        if (TakeInterrupt())
            continue;
        if (!line)
            return;
        interpreter.Run(*line);
    }
}

} // namespace

int main(int argc, char** argv)
{
    const std::span<char*> arguments(argv, static_cast<size_t>(argc));
    const std::string mode = argc > 1 ? Lower(arguments[1]) : "";
    const Invocation self{};
    constexpr const char* kUsage = "usage: cmd /c SCRIPT [ARGUMENT...]   run a batch file\n"
                                   "       cmd /c \"COMMAND LINE\"         run one line\n"
                                   "       cmd /k ...                    the same, then go on reading commands";
    if (argc == 2 && (mode == "--help" || mode == "-h" || mode == "/?")) {
        self.Print(kUsage);
        return 0;
    }
    if (mode != "/c" && mode != "/k")
        return self.Complain(kUsage);
    const std::optional<std::string> text = CommandText(arguments.subspan(2));
    if (!text)
        return self.Error("An argument holds a line break.");

    CatchInterrupts();
    Interpreter interpreter{Variables(OwnEnvironment())};
    interpreter.Run(*text);
    if (mode == "/k")
        Converse(interpreter);
    return interpreter.ErrorLevel();
}
