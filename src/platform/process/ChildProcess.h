#pragma once

#include "platform/process/Descriptor.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kv {

struct Launch {
    std::filesystem::path Program;
    std::vector<std::string> Arguments{};
    /// "NAME=value" entries; without them the program gets our own.
    std::optional<std::vector<std::string>> Environment{};
    /// Empty for our own current folder.
    std::filesystem::path Folder{};
    Streams Io{};
    /// A terminal that replaces the streams and turns Ctrl+C into an interrupt for the program and its children.
    std::string Terminal{};
    /// Lets Kill reach the program's own children too. A terminal implies it.
    bool OwnGroup = false;
};

struct ProcessExit {
    int Code = 0;
    /// What ended a program that did not end by itself, in words; otherwise empty.
    std::string Crash{};
};

/// A program started directly, with no shell between and without copying our address space.
/// One that was not waited for is killed with its object.
class ChildProcess {
public:
    explicit ChildProcess(const Launch& launch);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    /// Why the program did not start; empty when it did.
    const std::string& Failure() const { return m_failure; }

    ProcessExit Wait();
    void Kill();

private:
    int m_id = 0;
    bool m_ownGroup = false;
    std::string m_failure;
};

/// This program's environment as "NAME=value" entries.
std::vector<std::string> OwnEnvironment();
bool IsExecutableFile(const std::filesystem::path& path);
/// What separates the folders of the system's PATH variable.
inline constexpr char kSystemPathSeparator = ':';

/// From now on Ctrl+C does not end this program but is remembered, so that a child can finish its output file first.
void CatchInterrupts();
/// Whether Ctrl+C was pressed since the last call.
bool TakeInterrupt();

} // namespace kv
