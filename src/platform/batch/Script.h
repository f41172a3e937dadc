#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kv::batch {

/// The lines of a batch file. They are read once, so a script may replace or delete its own file.
class Script {
public:
    /// Lines may end in LF or CR LF.
    explicit Script(std::string_view text);
    static std::optional<Script> Load(const std::filesystem::path& path);

    const std::vector<std::string>& Lines() const { return m_lines; }
    /// The line of the label, looking from one line to the end and then from the top.
    std::optional<size_t> FindLabel(std::string_view label, size_t from) const;

private:
    std::vector<std::string> m_lines;
};

/// The name in a label line or in the argument of goto, without its colon and whatever follows it.
std::string_view LabelName(std::string_view text);

} // namespace kv::batch
