/*
 * Moves existing files to free names in the same folder, then either brings them back on
 * destruction or erases them on Commit.
 */
#include "workspace/files/SetAside.h"

#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"

#include <QFile>

namespace kv {
namespace {

QString FreeNameBeside(const QString& path)
{
    QString name = path;
    while (FileExists(name))
        name = FolderOf(name) + "~old." + FileNameOnly(name);
    return name;
}

} // namespace

SetAside::SetAside(const QStringList& paths)
{
    for (const QString& path : paths) {
        const QString kept = FileExists(path) ? FreeNameBeside(path) : QString();
        QFile file(path);
        // A file that cannot be moved gets no entry, or the destructor would erase it. A path
        // without a file gets one, so that new output there is removed.
        if (kept.isEmpty() || file.rename(kept))
            m_entries.append({path, kept});
        else if (m_failure.isEmpty())
            m_failure = path + "\n" + file.errorString();
    }
}

SetAside::~SetAside()
{
    for (const Entry& entry : std::as_const(m_entries)) {
        // Must go first, as QFile::rename does not overwrite.
        EraseFile(entry.Path);
        if (!entry.Kept.isEmpty())
            QFile::rename(entry.Kept, entry.Path);
    }
}

void SetAside::Commit()
{
    for (const Entry& entry : std::exchange(m_entries, {})) {
        if (!entry.Kept.isEmpty())
            EraseFile(entry.Kept);
    }
}

} // namespace kv
