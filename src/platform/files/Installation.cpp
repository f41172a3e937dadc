/*
 * Finds the program's folders and keeps the user's copies of shipped files up to date. A manifest
 * in the program folder records a stamp and a digest for each shipped file. InstallShippedData
 * compares stamps first and hashes the user's copy only when the shipped file has changed, to tell
 * an untouched copy from an edited one.
 */
#include "platform/files/Installation.h"

#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QMap>
#include <QStandardPaths>

namespace kv {
namespace {

/// What a shipped file was when it was last looked at: its stamp tells cheaply that nothing is new, its digest that
/// the user's copy is untouched.
struct Shipped {
    QString Stamp;
    QString Digest;
};
using Manifest = QMap<QString, Shipped>;

Manifest ReadManifest(const QString& path)
{
    Manifest manifest;
    // A line is stamp, digest and name, parted by tabs. The name comes last and takes the rest of
    // the line, so a tab inside it survives.
    for (const QString& line : LinesOf(path))
        manifest[line.section('\t', 2)] = {line.section('\t', 0, 0), line.section('\t', 1, 1)};
    return manifest;
}

Outcome WriteManifest(const QString& path, const Manifest& manifest)
{
    QStringList lines;
    for (auto entry = manifest.begin(); entry != manifest.end(); ++entry)
        lines << entry->Stamp + '\t' + entry->Digest + '\t' + entry.key();
    return WriteScratchLines(path, lines);
}

QString StampOf(const QFileInfo& file)
{
    return QString("%1@%2").arg(file.size()).arg(file.lastModified().toMSecsSinceEpoch());
}

QString DigestOf(const QString& path)
{
    return QCryptographicHash::hash(ReadBytes(path).value_or(QByteArray()), QCryptographicHash::Sha1).toHex();
}

} // namespace

Installation Installation::OfThisProgram()
{
    // The parent of the folder of the executable: "/opt/kv/bin" gives "/opt/kv/".
    return {FolderOf(QCoreApplication::applicationDirPath())};
}

QString FindProgramFolder()
{
    QString folder = qEnvironmentVariable("KELVARINOTE_HOME");
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/kelvarinote";
    return EnsureFolder(folder) ? AsFolder(QDir(folder).absolutePath()) : QString();
}

Outcome InstallShippedData(const QString& shippedDir, const QString& programFolder)
{
    const QString manifestPath = programFolder + ".shipped";
    Manifest manifest = ReadManifest(manifestPath);
    bool changed = false;
    Outcome outcome;

    for (QDirIterator files(shippedDir, QDir::Files, QDirIterator::Subdirectories); outcome && files.hasNext();) {
        const QFileInfo source = files.nextFileInfo();
        const QString name = QDir(shippedDir).relativeFilePath(source.filePath());
        const QString target = programFolder + name;
        const Shipped known = manifest.value(name);
        const bool present = FileExists(target);
        if (present && known.Stamp == StampOf(source))
            continue;

        // An edited copy differs from the recorded digest and stays. So does a file without a
        // manifest entry, as an empty digest equals no hash.
        if (!present || known.Digest == DigestOf(target)) {
            EnsureFolder(FolderOf(target));
            outcome = CopyFilePlain(source.filePath(), target);
        }
        if (outcome) {
            // The entry is renewed even when the user's copy was kept, so the next run can skip it
            // by its stamp.
            manifest[name] = {StampOf(source), DigestOf(source.filePath())};
            changed = true;
        }
    }
    // Written even after a failed copy. Otherwise the files renewed before it would be compared
    // with their old digests next time and be taken for edited ones.
    const Outcome recorded = changed ? WriteManifest(manifestPath, manifest) : Outcome::Success();
    return outcome ? recorded : outcome;
}

} // namespace kv
