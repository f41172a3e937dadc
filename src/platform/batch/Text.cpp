#include "platform/batch/Text.h"

#include <algorithm>

namespace kv::batch {

std::string Lower(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        c = Lower(c);
    return lower;
}

bool SameIgnoringCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) { return Lower(x) == Lower(y); });
}

std::string_view TrimLeft(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    return text;
}

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return TrimLeft(text);
}

bool TakeSwitch(std::string_view& text, std::string_view name)
{
    const std::string_view start = TrimLeft(text);
    if (!SameIgnoringCase(start.substr(0, name.size()), name))
        return false;
    const std::string_view rest = start.substr(name.size());
    if (!rest.empty() && !IsBlank(rest.front()) && rest.front() != '"')
        return false;
    text = TrimLeft(rest);
    return true;
}

} // namespace kv::batch
