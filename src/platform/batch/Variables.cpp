#include "platform/batch/Variables.h"

#include "platform/batch/Text.h"
#include "platform/batch/Words.h"
#include "platform/process/ChildProcess.h"

#include <algorithm>

namespace kv::batch {

Variables::Variables(const std::vector<std::string>& environment)
{
    for (const std::string& text : environment) {
        const size_t sign = text.find('=');
        if (sign == std::string::npos)
            continue;
        Entry entry{text.substr(0, sign), text.substr(sign + 1)};
        if (entry.Name == "PATH") {
            m_systemPath = entry.Value;
            std::ranges::replace(entry.Value, kSystemPathSeparator, ';');
        }
        m_entries.push_back(std::move(entry));
    }
}

size_t Variables::IndexOf(std::string_view name) const
{
    auto found = std::ranges::find(m_entries, name, &Entry::Name);
    if (found == m_entries.end())
        found = std::ranges::find_if(m_entries, [&](const Entry& entry) { return SameIgnoringCase(entry.Name, name); });
    return static_cast<size_t>(found - m_entries.begin());
}

std::optional<std::string> Variables::Find(std::string_view name) const
{
    const size_t index = IndexOf(name);
    return index < m_entries.size() ? std::optional(m_entries[index].Value) : std::nullopt;
}

void Variables::Set(std::string_view name, std::string_view value)
{
    const size_t index = IndexOf(name);
    if (index == m_entries.size())
        m_entries.push_back({std::string(name), {}});
    if (value.empty())
        m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(index));
    else
        m_entries[index].Value = value;
}

std::vector<std::string> Variables::List(std::string_view prefix) const
{
    std::vector<std::string> lines;
    for (const Entry& entry : m_entries) {
        if (SameIgnoringCase(entry.Name.substr(0, prefix.size()), prefix))
            lines.push_back(entry.Name + '=' + entry.Value);
    }
    std::ranges::sort(lines, {}, [](const std::string& line) { return Lower(line.substr(0, line.find('='))); });
    return lines;
}

std::vector<std::filesystem::path> Variables::SearchFolders() const
{
    std::vector<std::filesystem::path> folders;
    for (const Word& word : SplitWords(Find("PATH").value_or(""), ";")) {
        const std::string folder = ReadWord(Trim(word.Raw)).Text;
        if (!folder.empty())
            folders.emplace_back(folder);
    }
    return folders;
}

std::vector<std::string> Variables::Environment() const
{
    std::string path = "PATH=";
    for (const std::filesystem::path& folder : SearchFolders())
        path += folder.string() + kSystemPathSeparator;
    std::vector<std::string> entries{path + m_systemPath};
    for (const Entry& entry : m_entries) {
        if (!SameIgnoringCase(entry.Name, "PATH"))
            entries.push_back(entry.Name + '=' + entry.Value);
    }
    return entries;
}

} // namespace kv::batch
