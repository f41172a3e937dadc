/*
 * Turns a grid cell into a text file with one field to a line, and back. A field is known only by
 * its line number, so writer and reader depend on the same order. Writing drops the folders of
 * temporary files; reading puts the current temporary folder in front again and refuses names that
 * are not plain. The caller sets the cell's Place before reading, since its name, its fallback
 * output name and the treatment of its input all follow from it.
 */
#include "runengine/patchfiles/CellFile.h"

#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"
#include "platform/text/Text.h"
#include "runengine/recipe/RecipeFiles.h"
#include "workspace/processes/ProcessNumbers.h"

#include <QStringList>

#include <optional>

namespace kv {

namespace {

// Line indexes from 0. WriteCellFile lists its values by hand in this order, so a field added in
// only one of the two places shifts all that follow it.
enum Line {
    Name,
    Length,
    ProgId,
    Mode,
    ScriptName,
    Program,
    Params,
    Flags,
    Infile2,
    Channels,
    OutFile,
    InFile,
    SavedAs,
    Peaks,
    LoopStart,
    LoopEnd,
    Segment,
    Balance,
    LineCount
};

/// The bare name of a cell's file, which may be stored behind the temporary folder of another machine.
std::optional<QString> CellFileName(const QString& stored)
{
    const QString name = WithoutTempFolders(stored.trimmed());
    return IsPlainFileName(name) ? std::optional(name) : std::nullopt;
}

Outcome Refusal(const QString& path, const QString& name)
{
    return Outcome::Failure(FileNameOnly(path) + ": \"" + name + "\" is not a plain file name.");
}

} // namespace

Outcome WriteCellFile(const QString& path, CellPos cell, const TCellRec& record)
{
    // A source with a process keeps the full path of its input, which need not lie in the
    // temporary folder. A missing process number also differs from NullCell, so it counts the
    // same.
    const bool outsideInput = cell.IsSource() && record.ProcessNo() != process::NullCell;
    return WriteLines(path, {CellName(cell), record.Length, record.ProgId, record.Mode, record.ScriptName,
                             record.Program, record.Params, record.Flags, record.Infile2, record.Channels,
                             FileNameOnly(record.OutFile), outsideInput ? record.InFile : FileNameOnly(record.InFile),
                             record.SavedAs, record.Peaks, SecondsText(record.LoopStart), SecondsText(record.LoopEnd),
                             record.Segment ? "True" : "False", record.Balance.isEmpty() ? "nil" : "B"});
}

Outcome ReadCellFile(const QString& path, const QString& tempDir, StoredCell& cell)
{
    const std::optional<QStringList> read = ReadLines(path);
    if (!read)
        return Outcome::Failure("Cannot read " + path);
    const QStringList& lines = *read;

    // The Name line is not read, as Place decides. A file that ends early is accepted: each
    // missing line gives the default shown here.
    TCellRec& record = cell.Record = {.CellName = CellName(cell.Place),
                                      .Length = lines.value(Length, "0"),
                                      .ProgId = lines.value(ProgId, "0"),
                                      .Mode = lines.value(Mode, "0"),
                                      .ScriptName = lines.value(ScriptName),
                                      .Program = lines.value(Program),
                                      .Params = lines.value(Params),
                                      .Flags = lines.value(Flags),
                                      .Infile2 = lines.value(Infile2),
                                      .LoopStart = ToReal(lines.value(LoopStart)).value_or(0),
                                      .LoopEnd = ToReal(lines.value(LoopEnd)).value_or(0),
                                      .SavedAs = lines.value(SavedAs),
                                      .Peaks = lines.value(Peaks, "0.000"),
                                      .Segment = lines.value(Segment).trimmed() == "True",
                                      .Balance = lines.value(Balance).trimmed()};
    if (record.Balance == "nil")
        record.Balance.clear();
    // Without a positive channel code, Channels stays as the new record has it.
    if (const int channels = ChannelCode(lines.value(Channels).trimmed()); channels > 0)
        record.Channels = QString::number(channels);
    // Temporary folders leave the command before Params is checked as a plain name below.
    EditCommand(record, WithoutTempFolders);
    if (record.ProcessNo() == process::PatchCell && !IsPlainFileName(record.Params))
        return Refusal(path, record.Params);

    if (const QString stored = lines.value(OutFile).trimmed(); !stored.isEmpty()) {
        const std::optional<QString> name = CellFileName(stored);
        if (!name)
            return Refusal(path, stored);
        // The temporary folder may hold the user's own files too, and a run replaces its output.
        const bool ofCell = CellOfFileName(*name).IsValid();
        // A name that belongs to a cell is kept. Otherwise "song.wav" stored in B_2 becomes that
        // cell's base name with ".wav".
        record.OutFile = tempDir + (ofCell ? *name : CellFileBase(cell.Place) + ExtensionOf(*name));
    }

    const QString input = lines.value(InFile).trimmed();
    if (CellOfFileName(input).IsValid()) {
        const std::optional<QString> name = CellFileName(input);
        // A source may read a file with a cell's name from an outside folder and then keeps the
        // path as stored. Other cells may not.
        if (!name && !cell.Place.IsSource())
            return Refusal(path, input);
        record.InFile = name ? tempDir + *name : input;
    } else if (cell.Place.IsSource()) {
        record.InFile = input;
    }
    return Outcome::Success();
}

} // namespace kv
