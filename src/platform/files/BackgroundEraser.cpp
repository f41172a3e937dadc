/*
 * Frees a file's place at once by renaming it, and leaves the slow removal to one worker thread.
 * Erase and EraseLeftovers put paths into a queue; the worker sleeps on the condition variable
 * until there is a path or a stop. The first queued path starts the thread, and the destructor
 * joins it once the queue is empty.
 */
#include "platform/files/BackgroundEraser.h"

#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"

#include <QCoreApplication>
#include <QDir>

namespace kv {
namespace {

namespace fs = std::filesystem;

const QString kAsidePrefix = QStringLiteral(".erasing-");

} // namespace

BackgroundEraser::~BackgroundEraser()
{
    {
        const std::scoped_lock hold(m_lock);
        m_stopping = true;
    }
    // The lock is released by now: the worker needs it to wake and to empty the queue, so joining
    // while holding it would hang.
    m_woken.notify_one();
    if (m_worker.joinable())
        m_worker.join();
}

bool BackgroundEraser::Erase(const QString& path)
{
    std::error_code error;
    // The status is that of a link itself, so a link to a folder is set aside like a file.
    if (path.isEmpty() || fs::is_directory(fs::symlink_status(path.toStdString(), error)))
        return EraseFile(path);
    // The process number keeps two programs that write to one folder from taking each other's names.
    const QString aside = FolderOf(path) + kAsidePrefix + QString::number(QCoreApplication::applicationPid()) + '-' +
                          QString::number(m_count++);
    fs::rename(path.toStdString(), aside.toStdString(), error);
    if (error)
        return EraseFile(path);
    Queue(aside.toStdString());
    return true;
}

void BackgroundEraser::EraseLeftovers(const QString& folder)
{
    if (folder.isEmpty())
        return;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({kAsidePrefix + '*'}, QDir::Files | QDir::Hidden | QDir::System))
        Queue(dir.filePath(name).toStdString());
}

void BackgroundEraser::Queue(std::filesystem::path path)
{
    {
        const std::scoped_lock hold(m_lock);
        m_queue.push_back(std::move(path));
        if (!m_worker.joinable())
            m_worker = std::thread([this] { Work(); });
    }
    m_woken.notify_one();
}

void BackgroundEraser::Work()
{
    std::unique_lock hold(m_lock);
    for (;;) {
        m_woken.wait(hold, [this] { return m_stopping || !m_queue.empty(); });
        if (m_queue.empty())
            return;
        const fs::path path = std::move(m_queue.front());
        m_queue.pop_front();
        // Removal runs unlocked, so Queue does not wait for the disk.
        hold.unlock();
        std::error_code ignored;
        fs::remove(path, ignored);
        hold.lock();
    }
}

} // namespace kv
