#include "platform/batch/Words.h"

#include "platform/batch/Text.h"

#include <algorithm>

namespace kv::batch {
namespace {

/// Calls visit(position, quoted, escaped) for each character but the carets of escapes.
template <typename Visitor>
void Scan(std::string_view text, Visitor visit)
{
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool escaped = !quoted && text[i] == '^' && i + 1 < text.size() && IsOneOf(text[i + 1], kEscapable);
        if (escaped)
            ++i;
        else if (text[i] == '"')
            quoted = !quoted;
        visit(i, quoted, escaped);
    }
}

bool IsPlain(char c)
{
    return IsLetter(c) || IsDigit(c) || static_cast<unsigned char>(c) >= 0x80 || IsOneOf(c, "_-./~:@#$'[]{}");
}

bool CouldBeSwitch(std::string_view value)
{
    const size_t second = value.find('/', 1);
    return value.starts_with('/') && (second == std::string_view::npos || second == 2);
}

bool NeedsQuotes(std::string_view value)
{
    return value.empty() || !std::ranges::all_of(value, IsPlain) || IsOneOf(value.front(), "@:") ||
           CouldBeSwitch(value) || SameIgnoringCase(value, "nul");
}

} // namespace

Word ReadWord(std::string_view raw)
{
    Word word{std::string(raw), {}, {}};
    Scan(raw, [&](size_t position, bool, bool escaped) {
        const char c = !escaped && raw[position] == '\\' ? '/' : raw[position];
        if (!escaped && c == '"')
            return;
        word.Text += c;
        word.Pattern += escaped ? c : c == '*' ? kAnyRun : c == '?' ? kAnyOne : c;
    });
    return word;
}

std::vector<Word> SplitWords(std::string_view text, std::string_view separators)
{
    std::vector<Word> words;
    size_t start = 0;
    const auto endWord = [&](size_t end) {
        if (end > start)
            words.push_back(ReadWord(text.substr(start, end - start)));
        start = end + 1;
    };
    Scan(text, [&](size_t position, bool quoted, bool) {
        if (!quoted && IsOneOf(text[position], separators))
            endWord(position);
    });
    endWord(text.size());
    return words;
}

std::optional<std::string> Quote(std::string_view value)
{
    if (value.find_first_of(std::string_view("\n\r\0", 3)) != std::string_view::npos)
        return std::nullopt;
    if (!NeedsQuotes(value))
        return std::string(value);
    std::string text = "\"";
    for (const char c : value) {
        // An empty pair of quotes keeps "50%Kick" from being read as the loop variable %K.
        if (text.back() == '%' && (IsLetter(c) || c == '~'))
            text += "\"\"";
        if (c == '%')
            text += "%%";
        else if (IsOneOf(c, kEscapable))
            text += {'"', '^', c, '"'};
        else
            text += c;
    }
    return text + '"';
}

std::string WithoutEscapes(std::string_view text)
{
    std::string shown;
    Scan(text, [&](size_t position, bool, bool) { shown += text[position]; });
    return shown;
}

} // namespace kv::batch
