/*
 * Matches a command line against a table of programs, sub-programs and modes and runs the function
 * of the row that fits. IsStarterCommand and RunCommand share the same lookup, so they agree on
 * what can be run. MultiCallMain wraps a run for a program's main and turns exceptions into a
 * printed line and an exit code.
 */
#include "starter/commands/Commands.h"

#include "starter/commands/Arguments.h"
#include "starter/commands/Processes.h"
#include "starter/signal/Refusal.h"

#include <algorithm>
#include <cstdio>

namespace kv::starter {
namespace {

struct Command {
    std::string_view Program;
    /// Empty when the program has no sub-programs.
    std::string_view SubProgram;
    /// The digits of the modes; empty when no mode number is given.
    std::string_view Modes;
    // The flag letters this row accepts; Arguments refuses any other.
    std::string_view Flags;
    void (*Run)(Arguments&);

    // Counts the words before the arguments: 1 for "copysfx", 2 for "blur blur", 3 for "modify
    // loudness 3".
    size_t NameLength() const { return 1 + !SubProgram.empty() + !Modes.empty(); }

    bool Answers(const Words& words) const
    {
        // The size is tested first, as the indexing here and below relies on it.
        if (words.size() < NameLength() || words[0] != Program || (!SubProgram.empty() && words[1] != SubProgram))
            return false;
        const std::string& mode = words[NameLength() - 1];
        // Without the length test, a word such as "12" would be found inside the modes "12" and
        // pass as a mode.
        return Modes.empty() || (mode.size() == 1 && Modes.find(mode) != std::string_view::npos);
    }
};

// The programs are linked by these names in starter/program/CMakeLists.txt.
constexpr Command kCommands[] = {
    {"blur", "blur", "", "", Blur},
    {"columns", "", "", "amoMh", Columns},
    {"copysfx", "", "", "dhst", CopySound},
    {"envel", "dovetail", "12", "t", Dovetail},
    {"housekeep", "chans", "12", "", ExtractChannels},
    {"housekeep", "chans", "3", "", MuteChannel},
    {"housekeep", "chans", "4", "p", MixToMono},
    {"housekeep", "chans", "5", "", DoubleToStereo},
    {"interlx", "", "", "t", Interleave},
    {"modify", "loudness", "12", "", Gain},
    {"modify", "loudness", "34", "l", Normalise},
    {"modify", "loudness", "5", "", Balance},
    {"modify", "radical", "1", "", Reverse},
    {"modify", "speed", "12", "o", Speed},
    {"pvoc", "anal", "1", "co", Analyse},
    {"pvoc", "synth", "", "", Resynthesise},
    {"sfedit", "cut", "123", "w", Cut},
    {"sfedit", "excise", "123", "w", Excise},
    {"sfedit", "insert", "123", "wlo", Insert},
    {"sfedit", "join", "", "wbe", Join},
    {"sfprops", "", "", "cdr", PrintFormat},
    {"silend", "silend", "12", "", PadWithSilence},
    {"sndinfo", "len", "", "", PrintLength},
    {"sndinfo", "props", "", "", PrintProperties},
    {"stretch", "time", "12", "", StretchTime},
    {"submix", "merge", "", "sjkbe", Merge},
    {"submix", "mergemany", "", "", MergeMany},
    {"submix", "mix", "", "sega", Mix},
    {"synth", "wave", "1234", "atf", Wave},
};

const Command* Find(const Words& words)
{
    // Rows that share a program and sub-program have different modes, so at most one row fits and
    // their order does not matter.
    const auto found = std::ranges::find_if(kCommands, [&](const Command& command) { return command.Answers(words); });
    return found == std::end(kCommands) ? nullptr : found;
}

} // namespace

bool IsStarterCommand(const Words& words)
{
    return Find(words) != nullptr;
}

void RunCommand(const Words& words)
{
    const Command* command = Find(words);
    Require(command, "This process of '" + words.front() +
                         "' needs CDP. Only the starter programs are in use: "
                         "install CDP and name its programs folder in the settings.");
    // Answers has already made sure that this word is a single digit of the row's modes, so stoi
    // cannot fail. Commands without modes get 0.
    const int mode = command->Modes.empty() ? 0 : std::stoi(words[command->NameLength() - 1]);
    // For "sfedit cut 1 in.wav out.wav 0 2" the first three words are skipped and the mode is 1.
    Arguments arguments(std::span{words}.subspan(command->NameLength()), mode, command->Flags);
    command->Run(arguments);
}

int MultiCallMain(int argc, char** argv, const std::function<void(const Words&)>& run)
{
    Words words(argv, argv + argc);
    // Folder and extension are dropped, so a call through a full path still matches the names in
    // the table.
    words.at(0) = fs::path(words.at(0)).stem().string();
    if (words.size() == 2 && (words[1] == "--help" || words[1] == "-h")) {
        std::printf("Usage: %s as the CDP program of that name, on the few command lines that the starter "
                    "programs answer (see the README).\nAny other command line prints an ERROR line saying that it "
                    "needs CDP.\n",
                    words[0].c_str());
        return 0;
    }
    try {
        run(words);
        return 0;
    } catch (const std::exception& failure) {
        // Goes to standard output, like the help text; the exit code 1 marks the failure as well.
        std::printf("ERROR: %s\n", failure.what());
        return 1;
    }
}

} // namespace kv::starter
