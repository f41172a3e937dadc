/*
 * Turns a command line into a Call: Understand looks for the signature line that names the same
 * program, sub-program and mode, and then lays the remaining words against that line's items.
 * Match and MatchFlags call each other to walk items and words in step, filling Operands and Flags
 * as they go.
 */
#include "tests/double/Signature.h"

#include "starter/commands/Arguments.h"
#include "starter/signal/Refusal.h"

#include <algorithm>
#include <fstream>
#include <span>
#include <sstream>

namespace kv::starter {
namespace {

using WordSpan = std::span<const std::string>;

// Blanks around a part are cut, so a run of blanks as separator gives no empty parts. An empty
// part between two bars is kept, but one at the end of the text is lost.
Words Split(const std::string& text, char separator)
{
    Words parts;
    std::istringstream stream(text);
    for (std::string part; std::getline(stream >> std::ws, part, separator);)
        parts.push_back(part.erase(part.find_last_not_of(' ') + 1));
    return parts;
}

/// "-f" joined to the name of an output sound asks for floating point.
bool IsFloatOutput(const std::string& word)
{
    return word.starts_with("-f") && word.ends_with(".wav");
}

bool Fits(const std::string& item, const std::string& word)
{
    if (IsFlag(word))
        return item == ">wav" && IsFloatOutput(word);
    if (item == "n" || item == "c" || item == "k")
        return ToNumber(word).has_value();
    return item == "b" || item == "t" || !ToNumber(word);
}

bool Match(WordSpan items, WordSpan words, Call& call);

bool MatchFlags(WordSpan items, WordSpan words, Call& call)
{
    for (const char letter : items.front().substr(1)) {
        // Flags may be missing but must keep the item's order: for "-abc", the words "-a5 -c" give
        // a the text "5" and c an empty one.
        if (!words.empty() && IsFlag(words.front()) && words.front()[1] == letter) {
            call.Flags[letter] = words.front().substr(2);
            words = words.subspan(1);
        }
    }
    return Match(items.subspan(1), words, call);
}

bool Match(WordSpan items, WordSpan words, Call& call)
{
    if (items.empty())
        return words.empty();
    std::string item = items.front();
    if (item.starts_with('-'))
        return MatchFlags(items, words, call);
    const bool optional = item.ends_with('?') || item.ends_with('*');
    const bool repeated = item.ends_with('+') || item.ends_with('*');
    if (optional || repeated)
        item.pop_back();
    if (!words.empty() && Fits(item, words.front())) {
        call.Operands.push_back({item, words.front().substr(IsFlag(words.front()) ? 2 : 0)});
        // A repeated item first takes as many words as it can, then gives them back until the rest
        // fits. With "<wav+ >wav" and three sound names, the third is tried as an input, taken
        // back, and becomes the output.
        if ((repeated && Match(items, words.subspan(1), call)) || Match(items.subspan(1), words.subspan(1), call))
            return true;
        call.Operands.pop_back();
    }
    return optional && Match(items.subspan(1), words, call);
}

} // namespace

std::vector<Call::Word> Call::All(char item) const
{
    std::vector<Word> found = Operands;
    std::erase_if(found, [&](const Word& word) { return !word.Item.starts_with(item); });
    return found;
}

Call Understand(const Words& words, const fs::path& signatures)
{
    std::ifstream file(signatures);
    for (std::string line; std::getline(file, line);) {
        if (!line.starts_with(words.front() + ' '))
            continue;
        Words fields = Split(line, '|');
        // Split drops empty fields at the end of a line, and the code below reads up to fields[4].
        fields.resize(5);
        const Words name = Split(fields[0], ' ');
        const bool hasMode = fields[1] != "-";
        const size_t skipped = name.size() + (hasMode ? 1 : 0);
        // The length is checked first, because std::equal and words[name.size()] don't check it
        // themselves.
        if (words.size() < skipped || !std::equal(name.begin(), name.end(), words.begin()) ||
            (hasMode && std::ranges::count(Split(fields[1], ','), words[name.size()]) == 0))
            continue;
        Call call{fields[0], hasMode ? words[name.size()] : "", fields[2]};
        for (const std::string& remark : Split(fields[4], ' '))
            call.Remarks[remark.substr(0, remark.find('='))] = remark.substr(remark.find('=') + 1);
        Require(Match(Split(fields[3], ' '), WordSpan(words).subspan(skipped), call),
                "The arguments of " + call.Command + " do not fit: " + fields[3]);
        return call;
    }
    throw Refusal("Unknown sub-program or mode of " + words.front());
}

} // namespace kv::starter
