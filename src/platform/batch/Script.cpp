#include "platform/batch/Script.h"

#include "platform/batch/Text.h"
#include "platform/process/Descriptor.h"

#include <algorithm>

namespace kv::batch {

Script::Script(std::string_view text)
{
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());
    while (!text.empty()) {
        const size_t end = std::min(text.find('\n'), text.size());
        std::erase(m_lines.emplace_back(text.substr(0, end)), '\r');
        text.remove_prefix(std::min(end + 1, text.size()));
    }
}

std::optional<Script> Script::Load(const std::filesystem::path& path)
{
    const Descriptor file = Descriptor::Open(path, Descriptor::Access::Read);
    if (!file.IsOpen())
        return std::nullopt;
    std::string text;
    for (std::string bytes = file.Read(); !bytes.empty(); bytes = file.Read())
        text += bytes;
    return Script(text);
}

std::optional<size_t> Script::FindLabel(std::string_view label, size_t from) const
{
    for (size_t step = 0; step < m_lines.size() && !label.empty(); ++step) {
        const size_t index = (from + step) % m_lines.size();
        if (TrimLeft(m_lines[index]).starts_with(':') && SameIgnoringCase(LabelName(m_lines[index]), label))
            return index;
    }
    return std::nullopt;
}

std::string_view LabelName(std::string_view text)
{
    text = TrimLeft(text);
    if (text.starts_with(':'))
        text = TrimLeft(text.substr(1));
    return text.substr(0, text.find_first_of(" \t:,;=+&"));
}

} // namespace kv::batch
