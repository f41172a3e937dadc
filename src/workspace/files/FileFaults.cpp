#include "workspace/files/FileFaults.h"

#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"
#include "workspace/filetypes/FileType.h"

#include <QFile>
#include <QtEndian>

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
