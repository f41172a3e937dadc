/*
 * Derives the names of a sound's channel files from any one of them, by cutting off the extension
 * and channel part and putting new ones on.
 */
#include "workspace/grid/ChannelFiles.h"

#include "platform/files/Paths.h"

#include <QRegularExpression>

namespace kv {

QString PathWithoutChannel(const QString& path)
{
    // Something must precede the channel part within the file name, so a file called just _c1.ana
    // keeps its name.
    static const QRegularExpression channelPart(R"((?<=[^/\\])_c\d+$)");
    return PathWithoutExt(path).remove(channelPart);
}

QString BaseNameNoChannel(const QString& path)
{
    return PathWithoutChannel(FileNameOnly(path));
}

QString NamePrefix(const QString& path)
{
    const QString base = BaseNameNoChannel(path);
    const qsizetype underscore = base.indexOf('_');
    // A leading underscore does not cut, as the prefix would be empty.
    return underscore > 0 ? base.left(underscore) : base;
}

bool IsFirstChannelFile(const QString& path)
{
    return PathWithoutExt(path) == PathWithoutChannel(path) + "_c1";
}

QString ChannelFileName(const QString& path, int channel)
{
    return PathWithoutChannel(path) + "_c" + QString::number(channel) + ExtensionOf(path);
}

QString FirstChannelName(const QString& path)
{
    return ChannelFileName(path, 1);
}

QString SecondChannelName(const QString& path)
{
    return IsFirstChannelFile(path) ? ChannelFileName(path, 2) : path;
}

int ChannelFileCount(const QString& path)
{
    if (!IsFirstChannelFile(path))
        return 1;
    // Counts down from the top, so a gap does not matter: with channels 1, 2 and 4 present the
    // result is 4.
    int count = kMaxChannelFiles;
    while (count > 1 && !FileExists(ChannelFileName(path, count)))
        --count;
    return count;
}

} // namespace kv
