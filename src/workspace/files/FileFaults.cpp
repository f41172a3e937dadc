#include "workspace/files/FileFaults.h"

#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"
#include "workspace/filetypes/FileType.h"

#include <QFile>
#include <QtEndian>

#include <optional>

namespace kv {

bool IsCutShort(const QString& file)
{
    // The stated size should leave out these eight bytes. Some writers count them, so they are not added back.
    constexpr int kHeadSize = 8;
    constexpr quint32 kLeftOpen = 0x7FFF'F000; // and above: written to a stream, with no size filled in

    QFile sound(file);
    const QByteArray head = sound.open(QIODevice::ReadOnly) ? sound.read(kHeadSize) : QByteArray();
    const bool isWave = head.startsWith("RIFF");
    if (!isWave && !head.startsWith("FORM"))
        return false;
    if (head.size() < kHeadSize)
        return true;
    const char* size = head.constData() + 4;
    const quint32 stated = isWave ? qFromLittleEndian<quint32>(size) : qFromBigEndian<quint32>(size);
    return stated < kLeftOpen && stated > sound.size();
}

namespace {

constexpr int kAiffHead = 12, kSizeField = 4, kUncounted = 8;

/// The size that the file's FORM chunk states, where it is an AIFF file that lacks the pad byte of its odd end.
std::optional<quint32> UnpaddedAiffSize(QFile& sound)
{
    const QByteArray head = sound.read(kAiffHead);
    if (head.size() < kAiffHead || !head.startsWith("FORM") || (head.mid(8) != "AIFF" && head.mid(8) != "AIFC"))
        return std::nullopt;
    const quint32 stated = qFromBigEndian<quint32>(head.constData() + kSizeField);
    if (stated % 2 == 0 || sound.size() != qint64(stated) + kUncounted)
        return std::nullopt;
    return stated;
}

} // namespace

bool LacksAiffPadding(const QString& file)
{
    QFile sound(file);
    return sound.open(QIODevice::ReadOnly) && UnpaddedAiffSize(sound);
}

void CompleteAiffPadding(const QString& file)
{
    QFile sound(file);
    const std::optional<quint32> stated =
        sound.open(QIODevice::ReadWrite) ? UnpaddedAiffSize(sound) : std::optional<quint32>();
    if (!stated)
        return;
    const quint32 padded = qToBigEndian(*stated + 1);
    if (sound.seek(sound.size()) && sound.write("", 1) == 1 && sound.seek(kSizeField))
        sound.write(reinterpret_cast<const char*>(&padded), sizeof padded);
}

QString FaultOfSource(const QString& file)
{
    if (!FileExists(file))
        return MissingFileText(file);
    if (FileTypeOf(file) == FileType::None && !IsSoundDropType(file))
        return UnknownTypeText(file);
    if (FileSize(file) == 0)
        return "File: " + file + " is empty.";
    if (FileTypeOf(file) == FileType::Sound && IsCutShort(file))
        return "File: " + file + " is incomplete.\nIt ends before its header says it does.";
    return {};
}

QString MissingFileText(const QString& file)
{
    return "File: " + file + " does not exist.\nPlease re-select using File Selector";
}

QString UnknownTypeText(const QString& file)
{
    return "File type: " + ExtensionOf(file) + " not recognised.\nPlease re-select using File Selector";
}

} // namespace kv
