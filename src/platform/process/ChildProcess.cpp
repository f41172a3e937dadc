/*
 * Starts a program through posix_spawn and reports how it ended. The constructor turns a Launch
 * into file actions and signal attributes, spawns, and leaves either a process id in m_id or a
 * reason in m_failure. Wait and Kill work on that id, where 0 means that there is no child. The
 * destructor kills and then reaps, so that no zombie stays behind. Apart from that, a SIGINT
 * handler sets one static flag, which TakeInterrupt reads and clears.
 */
#include "platform/process/ChildProcess.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kv {
namespace {

// A signal handler can reach nothing but static storage.
std::atomic<bool>& InterruptFlag()
{
    // Initialised at compile time, so no initialisation guard has to run inside the signal
    // handler.
    static constinit std::atomic<bool> flag{false};
    return flag;
}

// The pointers lead into the strings themselves, so `texts` must outlive the result unchanged. The
// null at the end marks where argv or envp stops.
std::vector<char*> Pointers(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    pointers.reserve(texts.size() + 1);
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// The child carries out the actions in the order in which they are added here.
void ArrangeFiles(posix_spawn_file_actions_t& actions, const Launch& launch)
{
    if (!launch.Folder.empty())
        posix_spawn_file_actions_addchdir_np(&actions, launch.Folder.c_str());
    Streams io = launch.Io;
    if (!launch.Terminal.empty()) {
        // The first terminal that a new session opens becomes its controlling one.
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, launch.Terminal.c_str(), O_RDWR, 0);
        io = {STDIN_FILENO, STDIN_FILENO, STDIN_FILENO};
    }
    // The copy made by dup2 lacks the close-on-exec flag, which is how a descriptor of ours gets
    // through to the program.
    posix_spawn_file_actions_adddup2(&actions, io.In, STDIN_FILENO);
    // After "2>&1 >file" the errors must get our standard output before the file takes its number.
    if (io.Err == STDOUT_FILENO)
        posix_spawn_file_actions_adddup2(&actions, io.Err, STDERR_FILENO);
    posix_spawn_file_actions_adddup2(&actions, io.Out, STDOUT_FILENO);
    if (io.Err != STDOUT_FILENO)
        posix_spawn_file_actions_adddup2(&actions, io.Err, STDERR_FILENO);
}

// Ignored signals and the signal mask would survive the exec, so both are reset. With `ownGroup`
// the child leads a new session, and its process group has the child's own id; Kill relies on
// that.
void ArrangeSignals(posix_spawnattr_t& attributes, bool ownGroup)
{
    sigset_t signals;
    sigfillset(&signals);
    posix_spawnattr_setsigdefault(&attributes, &signals);
    sigemptyset(&signals);
    posix_spawnattr_setsigmask(&attributes, &signals);
    const int flags = POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK | (ownGroup ? POSIX_SPAWN_SETSID : 0);
    posix_spawnattr_setflags(&attributes, static_cast<short>(flags));
}

} // namespace

ChildProcess::ChildProcess(const Launch& launch) : m_ownGroup(launch.OwnGroup || !launch.Terminal.empty())
{
    std::vector<std::string> words = launch.Arguments;
    words.insert(words.begin(), launch.Program.string());
    std::vector<std::string> environment = launch.Environment ? *launch.Environment : OwnEnvironment();

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
    ArrangeFiles(actions, launch);
    ArrangeSignals(attributes, m_ownGroup);
    // The error comes back as the result, not in errno. The temporary pointer arrays live until
    // the call has returned.
    const int error = posix_spawn(&m_id, launch.Program.c_str(), &actions, &attributes, Pointers(words).data(),
                                  Pointers(environment).data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        // Makes Wait and Kill pass over a program that did not start.
        m_id = 0;
        m_failure = std::strerror(error);
    }
}

ChildProcess::~ChildProcess()
{
    Kill();
    Wait();
}

ProcessExit ChildProcess::Wait()
{
    if (m_id == 0)
        return {.Code = 1};
    int status = 0;
    // A caught Ctrl+C can break off the wait before the child has ended.
    while (waitpid(m_id, &status, 0) < 0 && errno == EINTR) {
    }
    // Once reaped, the number may go to another process, which a later Kill must not hit.
    m_id = 0;
    // SIGKILL, number 9, gives the code 137.
    if (WIFSIGNALED(status))
        return {128 + WTERMSIG(status), strsignal(WTERMSIG(status))};
    return {.Code = WEXITSTATUS(status)};
}

// A negative id addresses the whole process group. The child still has to be reaped by Wait
// afterwards.
void ChildProcess::Kill()
{
    if (m_id != 0)
        kill(m_ownGroup ? -m_id : m_id, SIGKILL);
}

std::vector<std::string> OwnEnvironment()
{
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry)
        entries.emplace_back(*entry);
    return entries;
}

bool IsExecutableFile(const std::filesystem::path& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(path, error) && access(path.c_str(), X_OK) == 0;
}

void CatchInterrupts()
{
    // Without SA_RESTART among the flags, a blocking call returns with EINTR after Ctrl+C; the
    // loops around waitpid, read and write allow for it.
    struct sigaction action {};
    action.sa_handler = [](int) { InterruptFlag() = true; };
    sigaction(SIGINT, &action, nullptr);
}

bool TakeInterrupt()
{
    // Reads and clears in one step, so that a press in between is not lost.
    return InterruptFlag().exchange(false);
}

} // namespace kv
