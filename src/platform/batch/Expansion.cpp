/*
 * Replaces percent and exclamation references in batch text by their values. The three public
 * functions share one scanner, ExpandEach, and differ in the sign and in the callback that reads
 * what follows it. The callback answers with a value and the number of characters it used up, or
 * with nothing if the text is no reference. Parameters and loop variables go through
 * ExpandParameter, named variables through ExpandVariable. Nothing is kept between calls.
 */
#include "platform/batch/Expansion.h"

#include "platform/batch/Arithmetic.h"
#include "platform/batch/FileNames.h"
#include "platform/batch/Text.h"
#include "platform/batch/Words.h"

#include <algorithm>

namespace kv::batch {
namespace {

constexpr auto kNowhere = std::string_view::npos;
// Both cases are listed because the scan runs over the text as written; ApplyModifiers gets the
// letters in lower case.
constexpr std::string_view kModifiers = "fdpnxszFDPNXSZ";

struct Expanded {
    std::string Value;
    /// How much of the text after the sign it stands for.
    size_t Length = 0;
};

/// Replaces each reference that begins with the sign; the sign stays where expand(text after it) finds none.
template <typename Expander>
std::string ExpandEach(std::string_view text, char sign, Expander expand)
{
    std::string result;
    for (size_t at = text.find(sign); at != kNowhere; at = text.find(sign)) {
        // Values go straight to the result and not back into the text, so a sign inside a value is
        // not expanded. A Length of 0 leaves what follows the sign to be scanned as usual.
        result += text.substr(0, at);
        text.remove_prefix(at + 1);
        const Expanded expanded = expand(text).value_or(Expanded{{sign}, 0});
        result += expanded.Value;
        text.remove_prefix(expanded.Length);
    }
    return result.append(text);
}

std::string WithoutOuterQuotes(std::string_view word)
{
    if (word.starts_with('"')) {
        word.remove_prefix(1);
        word.remove_suffix(word.ends_with('"') ? 1 : 0);
    }
    return std::string(word);
}

/// The drive ("d") is always empty here, and the folder ("p") is absolute.
std::string ApplyModifiers(const std::string& word, const std::string& modifiers)
{
    // Plain "~1" only strips the quotes, and an empty argument stays empty whatever the modifiers.
    if (modifiers.empty() || word.empty())
        return WithoutOuterQuotes(word);
    const auto has = [&](char modifier) { return IsOneOf(modifier, modifiers); };
    std::error_code error;
    const fs::path path = fs::absolute(ReadWord(word).Text, error).lexically_normal();
    // A size stands alone: with "z" the other letters are ignored, and a file that cannot be
    // measured gives an empty text.
    if (has('z')) {
        const auto size = fs::file_size(Locate(path), error);
        return error ? "" : std::to_string(size);
    }
    if (has('f') || modifiers == "s")
        return path.string();
    // The parts come in this order whatever the order of the letters: "nx" and "xn" both give
    // "b.txt" for "a/b.txt". Joining an empty name adds the final slash to the folder.
    return (has('p') ? (path.parent_path() / "").string() : "") + (has('n') ? path.stem().string() : "") +
           (has('x') ? path.extension().string() : "");
}

/// "K" or "~nxK", where valueOf(K) knows the name; modifiers apply to modifiedValueOf(K). The longest reading wins, as
/// a name may be a modifier too.
template <typename ValueOf, typename ModifiedValueOf>
std::optional<Expanded> ExpandParameter(std::string_view text, ValueOf valueOf, ModifiedValueOf modifiedValueOf)
{
    if (text.empty())
        return std::nullopt;
    if (text.front() != '~') {
        const std::optional<std::string> value = valueOf(text.front());
        return value ? std::optional(Expanded{*value, 1}) : std::nullopt;
    }
    // Starts at the first character that is no modifier, or at the last one if there is none, and
    // steps back until a name is known. With a loop variable "f", "~nf.txt" tries "." at 3, then
    // "f" at 2 with the modifier "n", so Length is 3. A lone "~" skips the loop.
    for (size_t at = std::min(text.find_first_not_of(kModifiers, 1), text.size() - 1); at > 0; --at) {
        const std::string modifiers = Lower(text.substr(1, at - 1));
        if (const std::optional<std::string> value = modifiers.empty() ? valueOf(text[at]) : modifiedValueOf(text[at]))
            return Expanded{ApplyModifiers(*value, modifiers), at + 1};
    }
    return std::nullopt;
}

/// "start" or "start,length"; a negative number counts from the end.
std::string Substring(const std::string& value, std::string_view range)
{
    const auto size = static_cast<int64_t>(value.size());
    const size_t comma = range.find(',');
    const int64_t start = ParseInteger(range.substr(0, comma)).value_or(0);
    const int64_t length = comma == kNowhere ? size : ParseInteger(range.substr(comma + 1)).value_or(0);
    // In "abcdef", "1,-2" gives first 1 and last 6 - 2 = 4, hence "bcd"; "-3" gives 3 and 6, hence
    // "def". The lower bound of last is first, so the range cannot run backwards.
    const int64_t first = std::clamp<int64_t>(start < 0 ? size + start : start, 0, size);
    const int64_t last = std::clamp(length < 0 ? size + length : first + length, first, size);
    return {value.begin() + first, value.begin() + last};
}

/// "old=new" replaces every "old"; "*old=new" replaces all up to the end of the first one.
std::string Substitute(const std::string& value, std::string_view edit)
{
    const bool upToFirst = edit.starts_with('*');
    edit.remove_prefix(upToFirst ? 1 : 0);
    const size_t sign = edit.find('=');
    // An empty old text would be found at every position without moving on, and the loop below
    // would not end.
    if (sign == kNowhere || sign == 0)
        return value;
    // The search ignores case, but positions found in the lower-case copy are applied to the
    // original, so Lower has to keep the length.
    const std::string lower = Lower(value);
    const std::string old = Lower(edit.substr(0, sign));
    if (upToFirst) {
        const size_t at = lower.find(old);
        return at == kNowhere ? value : std::string(edit.substr(sign + 1)) + value.substr(at + old.size());
    }
    std::string result;
    size_t from = 0;
    for (size_t at = lower.find(old); at != kNowhere; at = lower.find(old, from)) {
        result.append(value, from, at - from).append(edit.substr(sign + 1));
        // Going on behind the match keeps the new text out of the search: "x=xx" turns "axb" into
        // "axxb".
        from = at + old.size();
    }
    return result.append(value, from);
}

/// A sign without its partner vanishes, and so does an unknown variable.
std::optional<Expanded> ExpandVariable(std::string_view text, char sign, const VariableLookup& lookup)
{
    const size_t end = text.find(sign);
    if (end == kNowhere)
        return Expanded{};
    const std::string_view reference = text.substr(0, end);
    const size_t colon = reference.find(':');
    std::string value = lookup(reference.substr(0, colon)).value_or("");
    if (colon != kNowhere) {
        const std::string_view edit = reference.substr(colon + 1);
        value = edit.starts_with('~') ? Substring(value, edit.substr(1)) : Substitute(value, edit);
    }
    return Expanded{value, end + 1};
}

} // namespace

std::string ExpandPercents(std::string_view line, const ScriptArguments& arguments, const VariableLookup& lookup)
{
    const auto argument = [&](char digit) -> std::optional<std::string> {
        if (!IsDigit(digit))
            return std::nullopt;
        const auto index = static_cast<size_t>(digit - '0');
        // An argument that was not given is empty rather than unknown, so "%5" disappears instead
        // of being tried as a variable name.
        return index < arguments.Words.size() ? arguments.Words[index] : "";
    };
    const auto modifiedArgument = [&](char digit) -> std::optional<std::string> {
        return digit == '0' && !arguments.Script.empty() ? arguments.Script : argument(digit);
    };
    return ExpandEach(line, '%', [&](std::string_view text) -> std::optional<Expanded> {
        if (text.starts_with('%'))
            return Expanded{"%", 1};
        if (text.starts_with('*'))
            return Expanded{arguments.All, 1};
        // Parameters win over variables: "%1abc%" is the first argument followed by "abc", and the
        // last sign vanishes if no other follows.
        const std::optional<Expanded> parameter = ExpandParameter(text, argument, modifiedArgument);
        return parameter ? parameter : ExpandVariable(text, '%', lookup);
    });
}

std::string ExpandLoopVariables(std::string_view text, const std::map<char, std::string>& values)
{
    const auto valueOf = [&](char name) {
        const auto found = values.find(name);
        // An unknown letter gives nothing rather than an empty text, so the sign stays in place.
        // Letters are compared with their case.
        return found == values.end() ? std::nullopt : std::optional(found->second);
    };
    return ExpandEach(text, '%', [&](std::string_view rest) { return ExpandParameter(rest, valueOf, valueOf); });
}

std::string ExpandDelayed(std::string_view text, const VariableLookup& lookup)
{
    return ExpandEach(text, '!', [&](std::string_view rest) { return ExpandVariable(rest, '!', lookup); });
}

} // namespace kv::batch
