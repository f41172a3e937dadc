/*
 * Checks the files that a call reads and gathers the path and facts of its sounds and binary data.
 * CheckInputs goes through the operands in order, testing text files for being text and the others
 * for their type. Once all are gathered, the channel rule is applied if the first input is a
 * sound, and then the rules tied to single commands. These later checks compare against the first
 * input, so the order of the operands matters.
 */
#include "tests/double/Inputs.h"

#include "starter/commands/Arguments.h"
#include "starter/signal/Refusal.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>

namespace kv::starter {
namespace {

/// In the order of Kind.
constexpr std::array<std::string_view, 6> kTypes{"wav", "ana", "frq", "trn", "for", "evl"};

// The buffer starts as four zero characters, so a file that is short or cannot be opened matches
// neither tag. The test for a regular file comes before file_size, which would throw on a missing
// file.
bool IsText(const fs::path& path)
{
    std::string start(4, '\0');
    std::ifstream(path).read(start.data(), std::ssize(start));
    return fs::is_regular_file(path) && fs::file_size(path) > 0 && start != "RIFF" && start != "FORM";
}

void RequireText(const std::string& name)
{
    Require(IsText(name), "Can't open text file " + name + " to read data.");
}

// The item is a type with a leading <. The kind's name may stand anywhere in it, so one item can
// admit several kinds.
Input ReadInput(const std::string& item, const std::string& name)
{
    Input input{SoundPath(name), ReadFacts(SoundPath(name))};
    Require(item == "<any" || item.find(kTypes[static_cast<size_t>(input.Facts.What)]) != std::string::npos,
            "File " + name + " is not of the type " + item.substr(1));
    return input;
}

bool ListsSounds(const Call& call)
{
    return call.Command == "njoin" || call.Command == "newmix multichan" || call.Command.ends_with(" list") ||
           call.Command.starts_with("submix ");
}

// A row that starts with a number is skipped, such as the channel count that opens a multichannel
// mixfile.
void ReadListedSounds(const std::string& list, std::vector<Input>& inputs)
{
    for (const Words& row : ReadTable(list)) {
        if (!ToNumber(row.front()))
            inputs.push_back(ReadInput("<wav", row.front()));
    }
    Require(!inputs.empty(), list + " names no sounds.");
}

// The first digit is the least count and the last digit the most: 1 wants mono, 12 one or two
// channels. With * or + the upper limit is the input's own count, so 2+ means two or more. A final
// = also wants the sounds to be alike. The rule must hold a character other than =.
void CheckChannels(const std::string& rule, const std::vector<Input>& inputs)
{
    const FileFacts& first = inputs.front().Facts;
    const int least = rule.starts_with('*') ? 1 : rule[0] - '0';
    const int most =
        rule.find_first_of("*+") != std::string::npos ? first.Channels : rule[rule.find_last_not_of('=')] - '0';
    Require(first.Channels >= least && first.Channels <= most,
            inputs.front().Path.string() + " has " + std::to_string(first.Channels) + " channels, not " + rule);
    for (const Input& input : inputs) {
        if (rule.ends_with('=') && input.Facts.What == Kind::Sound)
            RequireAlike(first, input.Facts);
    }
}

void CheckQuirks(const Call& call, const std::vector<Input>& inputs)
{
    const FileFacts& first = inputs.front().Facts;
    const FileFacts& last = inputs.back().Facts;
    const std::string command = call.Command + ' ' + call.Mode;
    if (call.Command == "submix merge")
        Require(call.Flags.contains('e') || std::max(first.Channels, last.Channels) == 1,
                "The mix ends before in2 enters.");
    if (call.Command == "submix balance" || command == "modify radical 6")
        Require(first.Channels >= last.Channels, "A mono first input with a stereo second is garbled.");
    // A number as last operand is limited to two channels; a file name there passes with more.
    if (command == "modify speed 1" || command == "modify speed 2")
        Require(first.Channels <= 2 || !ToNumber(call.Operands.back().Text),
                "More than two channels need a breakpoint file.");
    if (call.Command == "subtract subtract")
        Require(last.Channels == 1, "The second input must be mono.");
    if (call.Command == "chxformat")
        Require(first.Extensible, "The input is no WAVE_EX file.");
    if (call.Command == "combine make2")
        Require(last.Step == first.Step, "The envelope has not one value for each analysis window.");
    if (command == "shrink shrink 5" || command == "shrink shrink 6")
        Require(NumberIn(call.Operands[call.Operands.size() - 2].Text, {0, 32767}) < first.TimeOf(first.Frames),
                "Contraction start point is too late.");
    // The name is relative, so this looks in the current folder.
    if (call.Command == "wrappage wrappage")
        Require(!fs::exists("cdptest1.wav"), "Cannot open output file cdptest1.wav");
    if (call.Command == "filter iterated") {
        constexpr int kSamplesPerUnit = 85;
        const char* memory = std::getenv("CDP_MEMORY_BBSIZE");
        // With the default of 1024, up to 1024 * 85 = 87040 samples pass: a second of mono at
        // 44100 fits, while a second of stereo, 88200 samples, does not.
        Require(first.Frames * first.Channels / kSamplesPerUnit <= (memory ? std::atoll(memory) : 1024),
                "The input does not fit the buffer.");
    }
}

} // namespace

// The position in kTypes is cast to the enumerator, the reverse of the lookup in ReadInput.
std::optional<Kind> KindOfType(const std::string& type)
{
    const auto found = std::ranges::find(kTypes, type);
    return found == kTypes.end() ? std::nullopt : std::optional(static_cast<Kind>(found - kTypes.begin()));
}

std::vector<Input> CheckInputs(const Call& call)
{
    std::vector<Input> inputs;
    for (const auto& [item, text] : call.Operands) {
        // An operand of item b may be a plain number; anything else must be a text file.
        if ((item == "b" && !ToNumber(text)) || item == "<txt")
            RequireText(text);
        // A list gives way to the sounds it names. A text file given for <any, or for an item
        // ending in txt, is accepted without joining the inputs.
        if (item == "<txt" && ListsSounds(call))
            ReadListedSounds(text, inputs);
        else if (item.starts_with('<') && !((item.ends_with("txt") || item == "<any") && IsText(text)))
            inputs.push_back(ReadInput(item, text));
    }
    // Both checks use the first input, so a call without any skips them.
    if (!inputs.empty()) {
        if (inputs.front().Facts.What == Kind::Sound)
            CheckChannels(call.InputChannels, inputs);
        CheckQuirks(call, inputs);
    }
    return inputs;
}

} // namespace kv::starter
