#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <string_view>

namespace kv {

// A named list of process numbers, written the way one would say it:
//     constexpr ProcessSet kTextures{"124-137, 1241-1243"};
// A malformed list does not compile.
class ProcessSet {
public:
    consteval ProcessSet(const char* list) : m_list(list) { (void)Contains(-1); }

    [[nodiscard]] constexpr bool Contains(int process) const
    {
        std::string_view rest = m_list;
        while (!rest.empty()) {
            const int first = TakeNumber(rest);
            const int last = Take(rest, "-") ? TakeNumber(rest) : first;
            if (last < first || (!Take(rest, ", ") && !rest.empty()))
                throw std::invalid_argument("malformed process list");
            if (process >= first && process <= last)
                return true;
        }
        return false;
    }

private:
    static constexpr bool Take(std::string_view& text, std::string_view prefix)
    {
        if (!text.starts_with(prefix))
            return false;
        text.remove_prefix(prefix.size());
        return true;
    }

    static constexpr int TakeNumber(std::string_view& text)
    {
        int number = 0;
        for (; !text.empty() && text.front() >= '0' && text.front() <= '9'; text.remove_prefix(1))
            number = number * 10 + (text.front() - '0');
        if (number == 0)
            throw std::invalid_argument("process number expected");
        return number;
    }

    std::string_view m_list;
};

// For the few processes that are clearer by name: IsOneOf(number, {process::Play, process::Record}).
constexpr bool IsOneOf(int process, std::initializer_list<int> processes)
{
    return std::ranges::find(processes, process) != processes.end();
}

// The first row of a table whose member `Processes` holds the process, or null.
template <typename Table>
constexpr auto RowOfProcess(const Table& table, int process) -> decltype(&*std::begin(table))
{
    for (const auto& row : table) {
        if (row.Processes.Contains(process))
            return &row;
    }
    return nullptr;
}

} // namespace kv
