/*
 * Reads, writes and renames the sounds of mixfiles, holding a mix as two parallel lists of sounds
 * and parameters. Reading resolves each sound to a path, and writing a runnable file shortens or
 * copies those whose names would not do, noting each changed name in a hash. That hash is what
 * later puts the original names back into the file. Sounds lying in the temporary folder can also
 * be listed, or copied beside a mixfile that is to be kept.
 */
#include "editors/mix/list/MixList.h"

#include "editors/mix/list/MixEntry.h"
#include "editors/mix/list/MixText.h"
#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"

namespace kv {

QStringList MixList::Lines() const
{
    QStringList lines;
    // Stops at the shorter list. Comments and sounds without parameters are written alone, with no
    // blank after them.
    for (qsizetype row = 0; row < Sounds.size() && row < Params.size(); ++row)
        lines << (IsMixComment(Sounds[row]) || Params[row].isEmpty() ? Sounds[row] : Sounds[row] + ' ' + Params[row]);
    return lines;
}

MixList MixListOfLines(const QStringList& lines)
{
    MixList list;
    for (const QString& line : lines) {
        const SplitLine split = SplitFirstField(line);
        list.Sounds << split.First;
        list.Params << split.Rest;
    }
    return list;
}

bool SavesInPlace(const QString& path, const QString& extension)
{
    return LowerExtensionOf(path) == extension && !FileNameOnly(path).startsWith('~');
}

bool IsMixComment(const QString& line)
{
    const QString text = line.trimmed();
    return text.isEmpty() || text.startsWith(';');
}

namespace {

/// The path of a sound that a mixfile names: as it stands, beside the mixfile, or in the temporary folder.
QString ResolvedSound(const QString& sound, const QString& mixfile, const QString& tempFolder)
{
    if (IsAbsolutePath(sound))
        return sound;
    const QString beside = FolderOf(mixfile) + sound;
    // The mixfile's own folder wins when both places have the sound. When neither has it, the path
    // beside the mixfile is returned, so a missing sound still gets a definite name.
    return FileExists(beside) || !FileExists(AsFolder(tempFolder) + sound) ? beside : AsFolder(tempFolder) + sound;
}

/// A name with blanks, as a mixfile saved here may hold, is as many fields as make the name of a sound that exists.
SplitLine SplitSoundName(const QString& line, const QString& mixfile, const QString& tempFolder)
{
    const SplitLine split = SplitFirstField(line);
    if (FileExists(ResolvedSound(split.First, mixfile, tempFolder)))
        return split;
    SplitLine longer = split;
    // Takes one more field into the name at each turn: for "my bell.wav 0 1 1.0 0" the name "my"
    // finds no file and "my bell.wav" does, leaving "0 1 1.0 0" as parameters. If no length fits,
    // the plain split at the first field is returned.
    while (!longer.Rest.isEmpty()) {
        const SplitLine next = SplitFirstField(longer.Rest);
        longer = {longer.First + ' ' + next.First, next.Rest};
        if (IsMixSoundName(longer.First) && FileExists(ResolvedSound(longer.First, mixfile, tempFolder)))
            return longer;
    }
    return split;
}

} // namespace

std::optional<MixList> ReadMixfile(const QString& path, const QString& tempFolder)
{
    const std::optional<QStringList> lines = ReadLines(path);
    if (!lines)
        return std::nullopt;
    MixList list;
    for (const QString& line : *lines) {
        if (IsMixComment(line)) {
            // A comment takes a row in both lists, with empty parameters, so that the two stay in
            // step.
            list.Sounds << line;
            list.Params << QString();
            continue;
        }
        const SplitLine split = SplitSoundName(line, path, tempFolder);
        list.Sounds << ResolvedSound(split.First, path, tempFolder);
        list.Params << NormaliseMixParams(split.Rest);
    }
    return list;
}

Outcome WriteRunnableMixfile(const MixList& list, const QString& tempFolder, const QString& path,
                             const QString& copyBase, QHash<QString, QString>* names)
{
    const QString folder = AsFolder(tempFolder);
    // The changes go into a copy, and the caller's list keeps its full paths.
    MixList runnable = list;
    int copies = 0;
    for (QString& sound : runnable.Sounds) {
        if (IsMixComment(sound))
            continue;
        const QString original = sound;
        const QString name = FileNameOnly(sound);
        // A sound already in the temporary folder is named without it, which also takes away
        // blanks that stood only in the folder's path.
        if (IsSameFile(folder + name, sound))
            sound = name;
        // A blank that is left would split the name into two fields. The sound is copied under a
        // plain name instead: with a copyBase of "~m", the first such sound, "my bell.wav",
        // becomes "~m1.wav". copyBase must hold no blank itself. When a copy fails, the mixfile is
        // not written, but earlier copies remain.
        if (sound.contains(' ')) {
            const QString copy = copyBase + QString::number(++copies) + LowerExtensionOf(sound);
            if (Outcome copied = CopyFilePlain(original, folder + copy); !copied)
                return copied;
            sound = copy;
        }
        // Keyed by the name as written in the file, which is what RestoreMixfileNames looks up.
        // Unchanged names are left out, and a null `names` asks for no record.
        if (names && sound != original)
            names->insert(sound, original);
    }
    return WriteScratchLines(path, runnable.Lines());
}

namespace {

struct NamedSound {
    /// As the line names it.
    QString Named;
    // Where the file is, for copying; Named is the text to be found and replaced in the line.
    QString Path;
};

/// The sound that a line names in `tempFolder`. That folder may hold blanks, the names of its sounds do not.
std::optional<NamedSound> SoundInFolder(const QString& line, const QString& tempFolder)
{
    if (IsMixComment(line))
        return std::nullopt;
    const QString folder = AsFolder(tempFolder);
    QString text = line.trimmed();
    QString prefix;
    // The folder is cut off before the line is split, since a blank in it would end the first
    // field too early. With "/my temp/" the line "/my temp/a.wav 0 1" leaves "a.wav 0 1", and the
    // prefix is put back into Named.
    if (text.startsWith(folder)) {
        prefix = folder;
        text = text.mid(folder.size());
    } else if (IsAbsolutePath(text)) {
        // For a path that spells the same folder in another way.
        const QString sound = SplitFirstField(text).First;
        if (FileExists(sound) && IsSameFile(FolderOf(sound), folder))
            return NamedSound{sound, sound};
        return std::nullopt;
    }
    // A sound that is gone already cannot be kept.
    const QString name = SplitFirstField(text).First;
    // A name with a slash points to some other folder, so it is not taken as a sound of this one.
    if (name.isEmpty() || name.contains('/') || name.contains('\\') || !FileExists(folder + name))
        return std::nullopt;
    return NamedSound{prefix + name, folder + name};
}

} // namespace

QStringList SoundsInFolder(const QStringList& lines, const QString& tempFolder, bool multichannel)
{
    QStringList sounds;
    // The first line of a multichannel mixfile is not read as a sound.
    for (const QString& line : lines.mid(multichannel ? 1 : 0)) {
        if (const std::optional<NamedSound> sound = SoundInFolder(line, tempFolder))
            sounds << sound->Path;
    }
    sounds.removeDuplicates();
    return sounds;
}

Outcome KeepSoundsWithMixfile(QStringList& lines, const QString& tempFolder, const QString& mixfile, bool multichannel)
{
    for (qsizetype row = multichannel ? 1 : 0; row < lines.size(); ++row) {
        const std::optional<NamedSound> sound = SoundInFolder(lines[row], tempFolder);
        if (!sound)
            continue;
        QString name = FileNameOnly(sound->Path);
        // The copy is a file to keep, so it loses the scratch mark: "~a1.wav" beside "song.mix"
        // becomes "song_a1.wav".
        if (name.startsWith('~'))
            name.remove(0, 1);
        const QString copy = PathWithoutExt(mixfile) + '_' + name;
        if (Outcome copied = CopyFilePlain(sound->Path, copy); !copied)
            return copied;
        // Replaces by position, so only the first occurrence changes and the parameters stay as
        // written. `lines` is changed row by row: after a failed copy, the rows before it already
        // name their copies.
        lines[row].replace(lines[row].indexOf(sound->Named), sound->Named.size(), copy);
    }
    return Outcome::Success();
}

Outcome RestoreMixfileNames(const QString& path, const QHash<QString, QString>& names)
{
    const std::optional<QStringList> lines = ReadLines(path);
    if (!lines)
        return Outcome::Failure("Cannot read the mixfile " + path);
    QStringList restored;
    for (const QString& line : *lines) {
        const SplitLine split = SplitFirstField(line);
        // A first field that is not in the hash gives an empty string, and its line is kept
        // exactly as it was.
        const QString original = names.value(split.First);
        restored << (original.isEmpty() ? line : original + ' ' + split.Rest);
    }
    // The file is written again only when some line has changed.
    return restored == *lines ? Outcome{} : WriteLines(path, restored);
}

} // namespace kv
