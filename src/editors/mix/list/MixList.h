#pragma once

#include "platform/files/Outcome.h"

#include <QHash>
#include <QStringList>

#include <optional>

namespace kv {

/// The two halves of a mix list: row k of Sounds is the sound whose parameter line is row k of Params. A comment
/// line of a mixfile is kept whole in Sounds, with an empty parameter line.
struct MixList {
    QStringList Sounds;
    QStringList Params;

    bool IsEmpty() const { return Sounds.isEmpty(); }
    bool IsConsistent() const { return Sounds.size() == Params.size(); }
    /// The lines of the ".mix" file.
    QStringList Lines() const;
};

inline const QString kMismatchedHalves =
    QStringLiteral("Number of soundfiles does not match\nnumber of parameter lines");

/// The lines of a mixfile as they stand, each split after its sound's name.
MixList MixListOfLines(const QStringList& lines);

/// True when "Save" may write over `path` in place: it is a mixfile of `extension` and not the scratch mixfile of a
/// run, whose name begins with '~'.
bool SavesInPlace(const QString& path, const QString& extension);

/// True for a line of a mixfile that names no sound.
bool IsMixComment(const QString& line);

/// Reads a ".mix" file with its fields normalised; a name that is not absolute is found beside the mixfile first,
/// then in `tempFolder`. Nothing when the file cannot be read.
std::optional<MixList> ReadMixfile(const QString& path, const QString& tempFolder);

/// Writes `list` as the mixfile of a run in `tempFolder`, which the mix program reads from there. It cannot read a
/// name with a blank, quoted or not, so a sound of that folder is named without its folder, and one elsewhere whose
/// path has a blank is first copied into the folder as `copyBase` and a number.
///
/// `names`, when given, receives the original of each name that was changed.
Outcome WriteRunnableMixfile(const MixList& list, const QString& tempFolder, const QString& path,
                             const QString& copyBase, QHash<QString, QString>* names = nullptr);

/// The sounds that the lines of a mixfile name in `tempFolder`, whose files do not outlast the session. A ".mmx" file
/// names them without their folder, after the channel count of its first line.
QStringList SoundsInFolder(const QStringList& lines, const QString& tempFolder, bool multichannel);
/// Copies those sounds beside `mixfile`, each as the mixfile's name, "_" and its own name without the "~", and has
/// the lines name the copies.
Outcome KeepSoundsWithMixfile(QStringList& lines, const QString& tempFolder, const QString& mixfile, bool multichannel);

/// Gives the sounds of a mixfile that a mix program made from a runnable one their own names again, so that the file
/// does not depend on the temporary folder. A name with blanks is written whole, as a mixfile saved here is: it reads
/// back whole, and a run is given a copy again.
Outcome RestoreMixfileNames(const QString& path, const QHash<QString, QString>& names);

} // namespace kv
