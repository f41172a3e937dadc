#pragma once

#include "workspace/filetypes/FileType.h"

#include <QStringList>

#include <optional>

namespace kv {

/// What CDP reports about a sound or a binary data file. A figure that the file does not have is 0.
struct SoundFileInfo {
    FileType Type = FileType::None;
    QString LengthText = "0"; ///< seconds, with the decimals as CDP printed them
    int LengthMs = 0;
    qint64 SampleCount = 0; ///< of all channels together
    int Channels = 0;       ///< for data files, the number of channel files in the set
    int SampleRate = 0;     ///< for spectral data, that of the sound it came from
    int AnalChannels = 0;
    int DecimationFactor = 0;
    int WindowCount = 0;
    bool Extensible = false;
    QStringList Peaks; ///< of the first eight channels at most

    double Seconds() const { return LengthText.toDouble(); }
};

/// Reads the joined output of `sndinfo len`, `sndinfo props` and `sfprops`. Values are found by their keys, because
/// releases of CDP differ in the banners and notes they print. Empty when no duration can be read.
std::optional<SoundFileInfo> ParseFileInfo(const QString& report);

} // namespace kv
