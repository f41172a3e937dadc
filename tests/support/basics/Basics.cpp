/*
 * Guards here change something about the process or a folder and put it back when they are
 * destroyed: FullDisk lowers the file size limit, and UnwritableFolder takes away write access.
 * The scratch folder's helpers make the folders a path needs before they hand it out, so a test
 * may name nested files freely.
 */
#include "tests/support/basics/Basics.h"

#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>

#include <array>
#include <csignal>
#include <cstdint>

namespace kv::test {
namespace {

/// Root writes anywhere by this capability, which the thread, and what it starts, can lay down and take up again.
bool SetOverride(bool on)
{
    // Version 3 splits the capability bits over two 32-bit words, hence the array of two. A pid of
    // 0 means the calling thread.
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
    std::array<__user_cap_data_struct, 2> data{};
    if (syscall(SYS_capget, &header, data.data()) != 0)
        return false;
    const auto bit = std::uint32_t(1) << CAP_DAC_OVERRIDE;
    // Only the effective set changes. The bit stays in the permitted set, without which the later
    // call could not raise it again.
    data[0].effective = on ? data[0].effective | bit : data[0].effective & ~bit;
    return syscall(SYS_capset, &header, data.data()) == 0;
}

} // namespace

Installation BuildInstallation()
{
    return {AsFolder(QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../.."))};
}

QString ScratchFolder::Write(const QString& name, const QByteArray& content) const
{
    QFile file(Path(name));
    EnsureFolder(FolderOf(file.fileName()));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
    file.write(content);
    return file.fileName();
}

QString ScratchFolder::Folder(const QString& name) const
{
    EnsureFolder(Path(name));
    return AsFolder(Path(name));
}

UnwritableFolder::UnwritableFolder(const QString& folder) : m_folder(folder), m_before(QFile::permissions(folder))
{
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                      QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther);
    // Root passes over permission bits, so they bind it only once the override is gone. The flag
    // makes the destructor raise it only if it was lowered here.
    m_overrideDropped = geteuid() == 0 && SetOverride(false);
}

UnwritableFolder::~UnwritableFolder()
{
    if (m_overrideDropped)
        SetOverride(true);
    QFile::setPermissions(m_folder, m_before);
}

FullDisk::FullDisk(long bytes)
{
    // The signal's default action would end this process at the first write past the limit.
    // Ignored, it lets the write return an error.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    m_before = limit.rlim_cur;
    // The hard limit stays as it was, so the destructor may raise the soft one again without
    // privileges.
    limit.rlim_cur = rlim_t(bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
}

FullDisk::~FullDisk()
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = rlim_t(m_before);
    setrlimit(RLIMIT_FSIZE, &limit);
}

} // namespace kv::test
