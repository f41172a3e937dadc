#include "tests/support/basics/Basics.h"

#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"

#include <QCoreApplication>
#include <QDir>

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

} // namespace kv::test
