#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kv::batch {

/// A script's variables. Names are found in any case; PATH is separated by semicolons on every system.
class Variables {
public:
    Variables() = default;
    /// From "NAME=value" entries of the system.
    explicit Variables(const std::vector<std::string>& environment);

    std::optional<std::string> Find(std::string_view name) const;
    /// An empty value removes the variable.
    void Set(std::string_view name, std::string_view value);

    /// "NAME=value" of each variable whose name begins so.
    std::vector<std::string> List(std::string_view prefix) const;
    std::vector<std::filesystem::path> SearchFolders() const;
    /// What a started program inherits. Its PATH ends with the system's, which a wrapper script needs for its own
    /// tools.
    std::vector<std::string> Environment() const;

private:
    struct Entry {
        std::string Name;
        std::string Value;
    };
    /// The count of entries when there is none of that name.
    size_t IndexOf(std::string_view name) const;

    std::vector<Entry> m_entries;
    std::string m_systemPath;
};

} // namespace kv::batch
