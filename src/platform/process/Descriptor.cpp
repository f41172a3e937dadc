/*
 * Owns file descriptors and opens the files, pipes and pseudo-terminals behind them. What is
 * opened here is close-on-exec, so a started program gets it just when it is duplicated for that
 * program. OpenPipe and OpenTerminal return both ends as a Channel. WriteAll, ReadLine and
 * WaitForKey take a bare number and leave its ownership with the caller.
 */
#include "platform/process/Descriptor.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace kv {

Descriptor::Descriptor(Descriptor&& other) noexcept : m_number(std::exchange(other.m_number, -1)) {}

// Swaps, so the old descriptor is closed when `other` is destroyed; for a temporary that is at the
// end of the statement.
Descriptor& Descriptor::operator=(Descriptor&& other) noexcept
{
    std::swap(m_number, other.m_number);
    return *this;
}

Descriptor::~Descriptor()
{
    if (IsOpen())
        close(m_number);
}

Descriptor Descriptor::Open(const std::filesystem::path& path, Access access)
{
    const int writing = O_WRONLY | O_CREAT | (access == Access::Append ? O_APPEND : O_TRUNC);
    return Descriptor(open(path.c_str(), O_CLOEXEC | (access == Access::Read ? O_RDONLY : writing), 0666));
}

Descriptor Descriptor::OpenNull()
{
    return Descriptor(open("/dev/null", O_RDWR | O_CLOEXEC));
}

// A closed far end counts as readable too, since poll reports the hang-up; Read then returns
// nothing.
bool Descriptor::WaitReadable(int milliseconds) const
{
    pollfd request{m_number, POLLIN, 0};
    return poll(&request, 1, milliseconds) > 0;
}

// An error also gives an empty string. Linux reports the closed far end of a pseudo-terminal that
// way, as EIO, so it looks like the end of a pipe.
std::string Descriptor::Read() const
{
    std::array<char, 16384> buffer;
    ssize_t count = 0;
    do
        count = read(m_number, buffer.data(), buffer.size());
    while (count < 0 && errno == EINTR);
    return count > 0 ? std::string(buffer.data(), static_cast<size_t>(count)) : std::string();
}

std::optional<Channel> OpenPipe()
{
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0)
        return std::nullopt;
    // pipe2 puts the reading end first.
    return Channel{Descriptor(ends[0]), Descriptor(ends[1]), {}};
}

std::optional<Channel> OpenTerminal()
{
    // O_NOCTTY keeps the terminal from becoming our own controlling one.
    Descriptor near(posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC));
    std::array<char, 128> name{};
    if (!near.IsOpen() || grantpt(near.Number()) != 0 || unlockpt(near.Number()) != 0 ||
        ptsname_r(near.Number(), name.data(), name.size()) != 0)
        return std::nullopt;
    Descriptor far(open(name.data(), O_RDWR | O_NOCTTY | O_CLOEXEC));
    if (!far.IsOpen())
        return std::nullopt;
    return Channel{std::move(near), std::move(far), name.data()};
}

// A write may take just a part: if 4 of 10 bytes go, the next round offers the other 6. An error
// other than EINTR ends it with the rest unwritten.
void WriteAll(int descriptor, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t count = write(descriptor, bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR)
            return;
        if (count > 0)
            bytes.remove_prefix(static_cast<size_t>(count));
    }
}

std::optional<std::string> ReadLine(int descriptor)
{
    std::string line;
    char byte = 0;
    while (read(descriptor, &byte, 1) == 1) {
        if (byte == '\n')
            return line;
        if (byte != '\r')
            line += byte;
    }
    // A last line without a line end still counts, while an empty line in the middle has come back
    // as an empty string above.
    return line.empty() ? std::nullopt : std::optional(line);
}

void WaitForKey(int descriptor)
{
    termios usual{};
    if (tcgetattr(descriptor, &usual) != 0)
        return;
    termios keyByKey = usual;
    // Without ICANON a key arrives before Enter is pressed, and without ECHO it is not shown.
    keyByKey.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    tcsetattr(descriptor, TCSANOW, &keyByKey);
    char key = 0;
    [[maybe_unused]] const ssize_t count = read(descriptor, &key, 1);
    tcsetattr(descriptor, TCSANOW, &usual);
}

} // namespace kv
