#pragma once

#include <QString>

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>

namespace kv {

/// Erases files on a thread of its own. Erasing a large sound can take tens of milliseconds while the disk is busy,
/// and a patch run would wait for that at every cell. A file is first renamed to a hidden name in its own folder, so
/// that its place is free at once; what a crash leaves under such a name goes with `EraseLeftovers`.
///
/// The thread that made the object calls it; the worker shares only the queue and the stop flag, under the mutex.
class BackgroundEraser {
public:
    BackgroundEraser() = default;
    /// Erases what is still queued before it returns.
    ~BackgroundEraser();
    BackgroundEraser(const BackgroundEraser&) = delete;
    BackgroundEraser& operator=(const BackgroundEraser&) = delete;

    /// True when the file is no longer at its path. A file that cannot be renamed is erased here and now.
    bool Erase(const QString& path);
    /// Queues the files of the folder that were set aside and never erased.
    void EraseLeftovers(const QString& folder);

private:
    void Queue(std::filesystem::path path);
    void Work();

    std::mutex m_lock;
    std::condition_variable m_woken;
    std::deque<std::filesystem::path> m_queue;
    bool m_stopping = false;
    std::thread m_worker;
    unsigned m_count = 0;
};

} // namespace kv
