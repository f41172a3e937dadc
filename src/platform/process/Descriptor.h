#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kv {

/// An open file, pipe end or terminal. Programs that are started do not inherit it unless it is one of their Streams.
class Descriptor {
public:
    enum class Access { Read, Write, Append };

    Descriptor() = default;
    explicit Descriptor(int number) : m_number(number) {}
    Descriptor(Descriptor&& other) noexcept;
    Descriptor& operator=(Descriptor&& other) noexcept;
    ~Descriptor();

    static Descriptor Open(const std::filesystem::path& path, Access access);
    /// Swallows what is written and has nothing to read.
    static Descriptor OpenNull();

    bool IsOpen() const { return m_number >= 0; }
    int Number() const { return m_number; }

    /// Whether Read would return at once, waiting at most so long for that.
    bool WaitReadable(int milliseconds) const;
    /// The next bytes; none once the other end is closed.
    std::string Read() const;

private:
    int m_number = -1;
};

/// Where a command reads, writes and complains. It does not own the descriptors.
struct Streams {
    int In = 0;
    int Out = 1;
    int Err = 2;
};

/// Two descriptors, of which `Near` stays with us and `Far` goes to another program.
struct Channel {
    Descriptor Near;
    Descriptor Far;
    /// The name of the far end, when it is a terminal.
    std::string Terminal;
};

/// A pipe that is written at the far end.
std::optional<Channel> OpenPipe();
/// A pseudo-terminal: programs behind it write without buffering and can read single keys.
std::optional<Channel> OpenTerminal();

void WriteAll(int descriptor, std::string_view bytes);
/// One line without its end; nothing at the end of the input. Never reads ahead, as other programs share the input.
std::optional<std::string> ReadLine(int descriptor);
/// Returns after one key, or at once when the input is no terminal.
void WaitForKey(int descriptor);

} // namespace kv
