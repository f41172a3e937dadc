/*
 * Reads and writes whole files, as bytes or as lines. Both line writers share Encode and differ in
 * how the target is replaced: WriteBytes through a QSaveFile, WriteScratchLines directly.
 */
#include "platform/files/TextFile.h"

#include "platform/files/Paths.h"
#include "platform/text/Text.h"

#include <QFile>
#include <QSaveFile>

namespace kv {
namespace {

QByteArray Encode(const QStringList& lines)
{
    // The last line gets a line end too: "a" and "b" give "a\nb\n", while no lines give an empty
    // file.
    return lines.isEmpty() ? QByteArray() : lines.join('\n').toUtf8() + '\n';
}

Outcome WriteFailure(const QFileDevice& file)
{
    return Outcome::Failure("Cannot write " + file.fileName() + "\n" + file.errorString());
}

} // namespace

std::optional<QByteArray> ReadBytes(const QString& path)
{
    QFile file(path);
    if (!FileExists(path) || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    // An error midway discards what was read, so a caller does not take part of a file for the
    // whole.
    return file.error() == QFile::NoError ? std::optional(std::move(bytes)) : std::nullopt;
}

std::optional<QStringList> ReadLines(const QString& path)
{
    const std::optional<QByteArray> bytes = ReadBytes(path);
    return bytes ? std::optional(SplitLines(DecodeText(*bytes))) : std::nullopt;
}

QStringList LinesOf(const QString& path)
{
    return ReadLines(path).value_or(QStringList());
}

Outcome WriteBytes(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    // The target is replaced by commit alone; when an earlier step fails, the chain stops and the
    // temporary file is dropped.
    const bool written =
        file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush() && file.commit();
    return written ? Outcome::Success() : WriteFailure(file);
}

Outcome WriteLines(const QString& path, const QStringList& lines)
{
    return WriteBytes(path, Encode(lines));
}

Outcome WriteScratchLines(const QString& path, const QStringList& lines)
{
    // A new file, because a console may still be reading the old one, and truncating makes some file systems flush.
    QFile::remove(path);
    QFile file(path);
    const QByteArray bytes = Encode(lines);
    // The flush brings a failed write to light while it can still be reported.
    const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
    return written ? Outcome::Success() : WriteFailure(file);
}

} // namespace kv
