/*
 * Brings a patch that has been read into the temporary folder and onto the grid, either at the
 * places it was saved from or moved to one row. Files are copied first and the cells placed after
 * them, with labels and virtual copies worked out from what is then on the grid. When the patch
 * moves, the same renaming is applied to file names, to the text inside files and to the commands
 * in the records, so that they go on matching. UnpackToRow prepares that renaming and then hands
 * over to Unpack.
 */
#include "runengine/patches/PatchUnpacker.h"

#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"
#include "runengine/patchfiles/SubPatches.h"
#include "runengine/recipe/CellCalls.h"
#include "runengine/recipe/CellKinds.h"
#include "runengine/recipe/RecipeFiles.h"
#include "workspace/processes/ProcessNumbers.h"
#include "workspace/processes/ProcessTables.h"
#include "workspace/selection/CellDescriptions.h"

#include <algorithm>

#include <QFileInfo>
#include <QList>
#include <QRegularExpression>

namespace kv {

Outcome PatchUnpacker::UnpackToRow(int row)
{
    m_targetRow = row;
    // The patch has one row, so its row count gives the letter it was saved under. Files with this
    // prefix get the new row's letter in Relocated; the others need a free name here.
    const QString ownPrefix = '~' + RowLetter(m_patch.PatchRowCount()) + '_';
    for (const QString& name : FileNamesIn(m_patch.Path.Folder(), {"~*"})) {
        if (name.startsWith(ownPrefix))
            continue;
        QString free = name;
        // If "~mix.txt" is already in the temporary folder, "~row2-mix.txt" is tried, then
        // "~row3-mix.txt", so that files of other rows are not overwritten.
        for (int number = 2; FileExists(m_folders.TempDir + free); ++number)
            free = "~row" + QString::number(number) + '-' + name.mid(1);
        m_fileNames[name] = free;
    }
    return Unpack();
}

Outcome PatchUnpacker::Unpack()
{
    // The files go first because PlaceCell may rework a copied batch in the temporary folder. The
    // first failure is kept, and no further cells are placed after it.
    Outcome done = CopyPatchFilesToTemp();
    for (const StoredCell& stored : m_patch.Cells) {
        if (done)
            done = PlaceCell(stored);
    }
    // A virtual copy can only be told once the cell that it stands for is there.
    for (const StoredCell& stored : m_patch.Cells)
        MarkIfVirtualCopy(m_grid, PlaceOf(stored.Place));
    return done;
}

Outcome PatchUnpacker::CopyPatchFilesToTemp()
{
    const TextEdit relocate = [this](const QString& text) { return Relocated(text); };
    const QString folder = m_patch.Path.Folder();
    for (const QString& name : FileNamesIn(folder, {"~*"})) {
        // Name and contents go through the same renaming, so a batch still finds the files it
        // mentions.
        if (Outcome copied = CopyRecipeOrFile(folder + name, m_folders.TempDir + Relocated(name), relocate); !copied)
            return copied;
    }
    for (const StoredCell& stored : m_patch.Cells) {
        const QString data = m_patch.DataFolder(stored.Place);
        if (data.isEmpty())
            continue;
        if (Outcome copied = CopyFolder(data, m_folders.TempDir + CellFileBase(PlaceOf(stored.Place)), relocate);
            !copied)
            return copied;
    }
    return Outcome::Success();
}

Outcome PatchUnpacker::PlaceCell(const StoredCell& stored)
{
    const CellPos cell = PlaceOf(stored.Place);
    TCellRec record = stored.Record;
    record.CellName = CellName(cell);
    EditCommand(record, [this](const QString& text) { return Relocated(text); });
    // Only files in the temporary folder take new names; a source that lies elsewhere keeps its
    // path.
    for (QString* file : {&record.OutFile, &record.InFile}) {
        if (FolderOf(*file) == m_folders.TempDir)
            *file = m_folders.TempDir + Relocated(FileNameOnly(*file));
    }
    // The input is taken from the left neighbour on the grid, so that cell has to be placed before
    // this one.
    if (!cell.IsSource() && record.InFile.isEmpty())
        record.InFile = m_grid.Cell(cell.Left()).OutFile;
    if (cell != stored.Place)
        record.ScriptName = CellName(cell) + ".bat";
    // This may change the record's parameters, so it has to come before the record is put on the
    // grid.
    Outcome done = InstallSubPatchOf(record);
    m_grid.Edit(cell) = record;
    m_grid.SetLastCol(cell.Row, cell.Col);
    Label(cell);
    // A batch copied along still speaks of the place it was saved from. Sources are left out.
    if (done && cell != stored.Place && !cell.IsSource())
        done = RetargetCopiedScript(m_folders.TempDir, cell);
    return done;
}

Outcome PatchUnpacker::InstallSubPatchOf(TCellRec& record)
{
    const QString stored = SubPatchOf(record);
    const PatchPath subPatch{m_patch.Path.Folder() + stored + kPatchExtension};
    if (stored.isEmpty())
        return Outcome::Success();
    if (!FolderExists(subPatch.Folder())) {
        // Left as it is, the cell would run in, and tidy up, whatever has that name in the temporary folder.
        if (QFileInfo::exists(m_folders.TempDir + stored))
            record.Params = stored + "-missing";
        return Outcome::Success();
    }

    // The reference reaches into the map, so InstallSubPatch records the name it chose. A second
    // cell that runs the same patch finds it filled in and shares the one installation.
    QString& name = m_subPatchNames[stored];
    const Outcome done = name.isEmpty() ? InstallSubPatch(subPatch, m_folders, m_grid, name) : Outcome::Success();
    if (done)
        record.Params = name;
    return done;
}

void PatchUnpacker::Label(CellPos cell)
{
    if (cell.IsSource())
        return;
    const TCellRec& record = m_grid.Cell(cell);
    const int process = record.ProcessNo().value_or(0);
    QString label = ProcessLabel(m_folders.BatDir, process, record.Mode.toInt());
    if (IsFurtherOutputKind(process)) {
        // Named as when they were placed, after the process that wrote them all into the first of them.
        CellPos first = cell;
        // The walk goes up the column to the first cell that is not a further output. With the
        // maker in row 2 and outputs in rows 3 and 4, the cell in row 4 ends at row 2 and is
        // output number 2. If no maker is found, the plain label stays.
        while (first.Row > 1 && IsFurtherOutputKind(m_grid.Cell(first).ProcessNo().value_or(0)) &&
               m_grid.CellOccupied({first.Row - 1, first.Col}))
            --first.Row;
        const TCellRec& made = m_grid.Cell(first);
        const int maker = made.ProcessNo().value_or(0);
        if (first != cell && !IsFurtherOutputKind(maker)) {
            QStringList numbers;
            if (maker == process::ExtractChannels) {
                // The channels in the order in which they were extracted.
                QList<int> channels;
                for (const QString& word : made.Params.split(' ', Qt::SkipEmptyParts)) {
                    // Words that are not numbers become 0 and drop out, as do repeats: "3 1 3"
                    // gives channels 1 and 3 after sorting.
                    if (const int channel = word.toInt(); channel > 0 && !channels.contains(channel))
                        channels << channel;
                }
                std::ranges::sort(channels);
                for (const int channel : channels)
                    numbers << QString::number(channel);
            }
            label = FurtherOutputLabel(m_folders.BatDir, maker, cell.Row - first.Row, numbers);
        }
    } else if (process == process::GetChannel)
        label += ' ' + record.Params.trimmed();
    else if (process == process::PatchCell)
        label = record.Params.toLower();
    else if (process == process::CopiedCell)
        label = "Copy " + CellNameOfFile(record.InFile);
    m_grid.SetText(cell, label);
}

CellPos PatchUnpacker::PlaceOf(CellPos stored) const
{
    // A target row of 0 keeps the stored place; otherwise the row changes and the column stays.
    return {m_targetRow > 0 ? m_targetRow : stored.Row, stored.Col};
}

QString PatchUnpacker::Relocated(const QString& text) const
{
    QString moved = WithoutTempFolders(text);
    if (m_targetRow == 0)
        return moved;
    for (auto name = m_fileNames.begin(); name != m_fileNames.end(); ++name)
        moved.replace(name.key(), name.value());
    // The digit is tested but not replaced: moving from row A to row 4 turns "~A_3.wav" into
    // "~D_3.wav" and leaves "~A_x" alone.
    return moved.replace(QRegularExpression('~' + RowLetter(m_patch.PatchRowCount()) + R"(_(?=\d))"),
                         '~' + RowLetter(m_targetRow) + '_');
}

} // namespace kv
