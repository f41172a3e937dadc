#include "tests/support/basics/Basics.h"

#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"

#include <sys/resource.h>

#include <QCoreApplication>
#include <QDir>

#include <csignal>

namespace kv::test {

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

FullDisk::FullDisk(long bytes)
{
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    m_before = limit.rlim_cur;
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
