/*
 * Turns soundfile list entries into mix list lines and back, and settles which sound names a mix
 * can take. Values are kept as text throughout, so what was typed reaches the mix line unchanged.
 * Reading a line and writing one rely on the same order of fields: time, channels, then a level
 * and a pan for each side.
 */
#include "editors/mix/list/MixEntry.h"

#include "editors/mix/list/MixText.h"
#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"

#include <cmath>

namespace kv {

void SetStartingValues(MixRec& entry, int channels)
{
    // The second pair is "0" for mono, where no mix line uses it. Chans is not set here and stays
    // with the caller.
    const bool mono = channels == 1;
    entry.StartTime = "0";
    entry.Level1 = "1.0";
    entry.Pan1 = mono ? "0" : "-1.0";
    entry.Level2 = mono ? "0" : "1.0";
    entry.Pan2 = mono ? "0" : "1.0";
}

int EntryMs(double seconds)
{
    // lround takes halves away from zero, so 1.2346 seconds become 1235.
    return int(std::lround(seconds * 1000));
}

MixRec EntryFromMixLine(const QString& sound, const QString& params)
{
    const std::array<QString, 6> fields = ParseMixParams(params);
    return {.SoundFile = sound,
            .StartTime = fields[0].isEmpty() ? "0" : fields[0],
            .Chans = fields[1].isEmpty() ? "1" : fields[1],
            .Level1 = fields[2],
            .Pan1 = fields[3],
            .Level2 = fields[4],
            .Pan2 = fields[5]};
}

MixList MixListOfEntries(const QList<MixRec>& entries)
{
    MixList list;
    for (const MixRec& entry : entries) {
        if (entry.SoundFile.isEmpty())
            continue;
        QString params = entry.StartTime + ' ' + entry.Chans + ' ';
        // A mono entry gives "0 1 1.0 0" and a stereo one "0 2 1.0 -1.0 1.0 1.0". Channels are
        // compared as text, so exactly "1" or "2" is needed for levels to be written.
        if (entry.Chans == "1")
            params += entry.Level1 + ' ' + entry.Pan1;
        else if (entry.Chans == "2")
            params += entry.Level1 + ' ' + entry.Pan1 + ' ' + entry.Level2 + ' ' + entry.Pan2;
        list.Sounds << entry.SoundFile;
        list.Params << params;
    }
    return list;
}

QString MultichannelMixName(const QString& path, const QString& tempFolder)
{
    // The folder is taken off before the test for blanks, so a blank in the temporary folder's own
    // path does no harm.
    const QString name = IsSameFile(FolderOf(path), tempFolder) ? FileNameOnly(path) : path;
    return name.contains(' ') ? QString() : name;
}

bool IsMixSoundName(const QString& path)
{
    // The mix programs read a sound whatever the case of its extension.
    static const QStringList extensions{".wav", ".aif", ".aiff", ".afc", ".aifc", ".aic"};
    return extensions.contains(LowerExtensionOf(path));
}

QStringList ReadSoundList(const QString& path, int most)
{
    static const QStringList kept{".wav", ".aif", ".aifc"};
    QStringList items;
    for (const QString& line : LinesOf(path)) {
        const QString item = ResolveStoredPath(line.trimmed(), FolderOf(path));
        if (!line.trimmed().isEmpty() && kept.contains(LowerExtensionOf(item)) && FileExists(item))
            items << item;
    }
    items.sort();
    // Sorted before it is cut, so the names kept are the first in sorted order and not the first
    // in the list.
    return items.mid(0, most);
}

} // namespace kv
