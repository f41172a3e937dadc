#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// How text becomes arguments, and the reverse.
//
// Double quotes group and are dropped. Four characters keep a meaning even between quotes: the quote itself, the
// wildcards * and ?, and \, which stands for /. Outside quotes a caret before one of them makes it literal, and this
// pair stays together through variables and calls until the word is used.
namespace kv::batch {

inline constexpr std::string_view kEscapable = "\"*?\\";
inline constexpr std::string_view kBlanks = " \t";
/// What separates the arguments of a script or a built-in command. A program's are separated by blanks only.
inline constexpr std::string_view kSeparators = " \t,;=";

/// The wildcards within Word::Pattern: characters that no line can hold.
inline constexpr char kAnyRun = '\n';
inline constexpr char kAnyOne = '\r';

struct Word {
    /// As written, with its quotes.
    std::string Raw;
    /// What a program receives.
    std::string Text;
    /// The text with its wildcards told apart from literal stars and question marks.
    std::string Pattern;

    bool HasWildcards() const { return Pattern != Text; }
};

/// The whole text as one word, blanks included.
Word ReadWord(std::string_view raw);
std::vector<Word> SplitWords(std::string_view text, std::string_view separators);

/// The text that stands for exactly this value on a line of a batch file; nothing if the value holds a line break.
std::optional<std::string> Quote(std::string_view value);

/// The text for showing: quotes stay, the carets of literal characters go.
std::string WithoutEscapes(std::string_view text);

} // namespace kv::batch
