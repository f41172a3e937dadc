#pragma once

#include <string>
#include <string_view>

// The interpreter treats text as bytes: only ASCII has case or meaning, so UTF-8 passes through untouched.
namespace kv::batch {

constexpr bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}
constexpr bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}
constexpr char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
constexpr bool IsLetter(char c)
{
    return Lower(c) >= 'a' && Lower(c) <= 'z';
}
constexpr bool IsOneOf(char c, std::string_view set)
{
    return set.find(c) != std::string_view::npos;
}

std::string Lower(std::string_view text);
bool SameIgnoringCase(std::string_view a, std::string_view b);
std::string_view TrimLeft(std::string_view text);
std::string_view Trim(std::string_view text);
/// Takes a leading switch such as "/a", in either case, off the text, together with the blanks around it.
bool TakeSwitch(std::string_view& text, std::string_view name);

} // namespace kv::batch
