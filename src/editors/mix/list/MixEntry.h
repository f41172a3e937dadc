#pragma once

#include "editors/mix/list/MixList.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace kv {

/// One sound of the soundfile list with what the mix is to do with it.
struct MixRec {
    QString SoundFile;
    /// The name of the cell or saved file that the sound came from.
    QString SourceCell;
    QString DurationText = "0";
    int DurationMs = 0;
    QString StartTime = "0";
    QString Chans = "1";
    QString Level1 = "0";
    QString Pan1 = "0";
    QString Level2 = "0";
    QString Pan2 = "0";
    QStringList Peaks;
};

/// What a sound of `channels` channels, newly chosen, is mixed with at first: from the start at full level, with the
/// two sides of a stereo sound kept apart.
void SetStartingValues(MixRec& entry, int channels);

/// Milliseconds, rounded, as the entries keep a length.
int EntryMs(double seconds);

/// The entry of a sound of the mix list, from its parameter line; a missing time is 0 and missing channels are 1.
MixRec EntryFromMixLine(const QString& sound, const QString& params);

/// The mix of the soundfile list itself, for when no mix list was made: each sound at its stored values. A sound
/// of more than two channels is given its time and channels alone.
MixList MixListOfEntries(const QList<MixRec>& entries);

/// The name of a sound in a multichannel mixfile, which runs in `tempFolder`, so that a sound there needs no folder.
/// Empty when the name has a blank, which no mixfile can hold.
QString MultichannelMixName(const QString& path, const QString& tempFolder);

/// True for the names of sounds that the mix programs take, compared as written.
bool IsMixSoundName(const QString& path);

/// The sounds of a soundfile list (".lst"), each found beside the list when it is not absolute: only the .wav, .aif
/// and .aifc files that exist, sorted, and at most `most` of them.
QStringList ReadSoundList(const QString& path, int most);

} // namespace kv
