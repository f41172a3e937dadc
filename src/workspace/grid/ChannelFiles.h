#pragma once

#include <QString>

// CDP analyses one channel at a time, so the data of a multichannel sound is a set of files: name_c1.ana,
// name_c2.ana and so on. Only a "_c" and digits at the very end of a file's name count as such a channel part.

namespace kv {

inline constexpr int kMaxChannelFiles = 8;

/// The path without its extension and channel part.
QString PathWithoutChannel(const QString& path);

/// The file name without folder, extension and channel part.
QString BaseNameNoChannel(const QString& path);

/// The base name up to its first "_": what is proposed when a result is saved.
QString NamePrefix(const QString& path);

bool IsFirstChannelFile(const QString& path);

/// The member of the file's set that holds `channel`.
QString ChannelFileName(const QString& path, int channel);

QString FirstChannelName(const QString& path);

/// Leaves a name unchanged unless it is that of a first channel.
QString SecondChannelName(const QString& path);

/// The highest channel that exists beside a first-channel file; 1 for any other file.
int ChannelFileCount(const QString& path);

} // namespace kv
