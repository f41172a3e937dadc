/*
 * Inserts and deletes cells inside a row by moving the cells behind them sideways. A command asks
 * for a count, a check returns a refusal text or nothing, and a ColumnShift then describes the
 * move. Shift carries the files and records to their new columns before it renames every mention
 * of them in the grid, the recipe files, the run list and the patch script. Finish reconnects the
 * first moved cell to its left neighbour and reports from where the row must run again. Whether
 * that cell read its neighbour has to be found out before Shift, while the old names still stand.
 */
#include "workspace/clearing/CellShifter.h"

#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"
#include "platform/text/Text.h"
#include "workspace/grid/ChannelFiles.h"
#include "workspace/processes/ProcessNumbers.h"

#include <QDir>
#include <QRegularExpression>

#include <algorithm>

namespace kv {
namespace {

/// The files in which a cell names other cells.
const QStringList kRecipeExtensions{".bat", ".prm", ".mix", ".mmx", ".lst", ".txt", ".csd", ".orc", ".sco"};

// Goes by the cell named in the input's file name. A cell that takes its input from another row or
// from further back gives false, and Finish then leaves its input alone.
bool ReadsLeftCell(const GridModel& grid, CellPos cell)
{
    return grid.CellOfFileName(grid.Cell(cell).InFile) == cell.Left();
}

/// The batch of a copied cell states its output column instead of counting on from its input.
void SetOutputColumn(const QString& batch, int column)
{
    // Matches only a whole line with a literal number: a cell moved to column 5 has "set o=3"
    // turned into "set o=5". A batch without such a line is not written at all.
    static const QRegularExpression statedColumn(R"(^set o=\d+\s*$)");
    QStringList lines = LinesOf(batch);
    if (const qsizetype line = lines.indexOf(statedColumn); line >= 0) {
        lines[line] = "set o=" + QString::number(column);
        WriteScratchLines(batch, lines);
    }
}

/// Data files that an earlier cell left in `target` stay, unless the moved cell has files of the same names.
void MoveFolder(const QString& folder, const QString& target)
{
    // The rename moves the whole tree in one step but fails when the target already exists; the
    // two folders are then merged file by file.
    if (!FolderExists(folder) || QDir().rename(folder, WithoutFinalSeparator(target)))
        return;
    for (const QString& name : FolderNamesIn(folder))
        MoveFolder(folder + name + '/', target + name + '/');
    for (const QString& name : FileNamesIn(folder))
        MoveFilePlain(folder + name, target + name);
    // Removes only an empty folder, so a file that could not be moved keeps its folder.
    QDir().rmdir(folder);
}

} // namespace

void CellShifter::AskInsertCells()
{
    const int count = AskCount("INSERT CELLS: HOW MANY?", "Enter number of cells to insert");
    if (count > 0 &&
        m_user.Confirm(QString("Insert %1 cell(s) AFTER cell %2?").arg(count).arg(CellName(m_grid.Selected()))))
        InsertCells(count);
}

void CellShifter::AskDeleteCells()
{
    const int count = AskCount("DELETE CELLS: HOW MANY?", "Enter number of cells to delete");
    if (count > 0 &&
        m_user.Confirm(
            QString("Delete %1 cell(s) from, and INCLUDING, cell %2?").arg(count).arg(CellName(m_grid.Selected()))))
        DeleteCells(count);
}

void CellShifter::InsertCells(int count)
{
    if (const QString refusal = WhyNotInsert(count); !refusal.isEmpty())
        return m_user.Error(refusal, kMainPlace);
    const CellPos anchor = m_grid.Selected();
    // With A_2 selected, a row that ends at A_4 and a count of 2, First is A_3 and Offset is 2:
    // A_3 goes to A_5 and A_4 to A_6, which leaves A_3 and A_4 free.
    const ColumnShift shift{anchor.Right(), count};
    const CellPos firstMoved = shift.Moved(shift.First);
    const bool readsLeftCell = ReadsLeftCell(m_grid, shift.First);

    Shift(shift);
    // AddNullCell copies the current cell and then moves on to the copy, so the loop builds a
    // chain that starts at the anchor.
    m_navigator.SetCurrentCell(anchor);
    for (int added = 0; added < count; ++added) {
        AddNullCell();
        // Placing each new cell directly before the first moved one keeps them in order: A_3
        // before A_5, then A_4 between the two.
        RunBefore(m_grid.Current(), firstMoved);
    }
    Finish(firstMoved, readsLeftCell, shift.First.Right());
}

void CellShifter::DeleteCells(int count)
{
    if (const QString refusal = WhyNotDelete(count); !refusal.isEmpty())
        return m_user.Error(refusal, kMainPlace);
    const CellPos first = m_grid.Selected();
    // With A_2 selected and a count of 2, First is A_4 and Offset is -2, so A_4 lands on A_2 and
    // A_5 on A_3.
    const ColumnShift shift{{first.Row, first.Col + count}, -count};
    const bool readsLeftCell = ReadsLeftCell(m_grid, shift.First);

    // The deleted cells leave the run list and the patch script while the old names still hold.
    // After the shift, their names belong to the cells that moved into their places.
    for (CellPos cell = first; cell != shift.First; cell = cell.Right())
        m_clearer.ClearCell(cell);
    Shift(shift);
    Finish(first, readsLeftCell, first);
    m_history.AddCellEntry(first, "DELETED " + QString::number(count) + (count == 1 ? " cell." : " cell(s)."));
}

// Works from the current cell, not the selected one. The new cell must lie within the grid and be
// unoccupied; otherwise the user is told and nothing changes.
void CellShifter::AddNullCell()
{
    const CellPos input = m_grid.Current();
    const CellPos cell = input.Right();
    if (!m_grid.Contains(cell))
        return m_user.Note("End of row. Cannot create another cell");
    if (m_grid.CellOccupied(cell))
        return m_user.Error(
            "COPY NOT POSSIBLE: CELL IS ALREADY OCCUPIED\nPlease delete destination cell before copying.", kMainPlace);

    // Also clears the command record, so it has to come before ProcessNo is set further down.
    m_clearer.ClearCellFiles(cell);
    const TCellRec& original = m_grid.Cell(input);
    QStringList copyLines;
    for (const QString& file : FilesOfCell(m_state.Folders.TempDir, input)) {
        // Files that describe how the input was made are not copied, as the null cell has its own
        // recipe. The result itself is copied even if it has one of these extensions, such as a
        // .txt result.
        if (file != original.OutFile && kRecipeExtensions.contains(LowerExtensionOf(file)))
            continue;
        const QString copy = RenameToCell(cell, file);
        if (!m_user.Check(CopyFilePlain(file, copy)))
            break;
        // Only the result and its channel files, which differ from it just by the channel part of
        // the name, get a copy line in the script. Other data files are copied here and now only.
        if (PathWithoutChannel(file) == PathWithoutChannel(original.OutFile))
            copyLines << QString("if exist %1 copy %1 %2").arg(FileNameOnly(file), FileNameOnly(copy));
    }
    m_grid.Edit(cell) = {.CellName = CellName(cell),
                         .Length = original.Length,
                         .ProgId = QString::number(process::NullCell),
                         .Mode = "1",
                         .ScriptName = CellName(cell) + ".bat",
                         .Channels = original.Channels,
                         .OutFile = RenameToCell(cell, original.OutFile),
                         .InFile = original.OutFile,
                         .Peaks = original.Peaks};

    m_state.Process.ProcessNo = process::NullCell;
    m_navigator.AdvanceCurrentCell(input);
    m_state.Patch.UndoName = "NULL";
    m_grid.RunList.AddToRunList(CellName(cell));
    m_patchScript.AddCall(CellName(cell), copyLines);
    m_history.AddHistoryEntry(process::NullCell);
}

// Returns 0 while copying is going on, on a cancelled dialog and for text that is not a number. A
// negative number comes through as typed, and the callers' test for a count above 0 stops it.
int CellShifter::AskCount(const QString& title, const QString& prompt)
{
    if (RefusedWhileCopying(m_state, m_user))
        return 0;
    return ToInt(m_user.InputQuery(title, prompt, {}).value_or(QString())).value_or(0);
}

QString CellShifter::WhyNotInsert(int count) const
{
    const CellPos anchor = m_grid.Selected();
    if (anchor.Col >= m_grid.LastCol(anchor.Row))
        return "Cannot insert cell(s): cell is already last of row.";
    // Columns run from 0 to ColCount inclusive. If the last column is 10 and the row ends at 8,
    // two cells fit and three are refused.
    if (count > m_grid.ColCount() - m_grid.LastCol(anchor.Row))
        return "Cannot insert cell(s): row would be over-full.";
    if (m_grid.RowOccupied(m_grid.RowCount()))
        return "Cannot insert cell(s): this operation requires the last row to be empty.";
    if (!m_grid.CellOccupied(anchor))
        return "Cannot insert cell(s): the selected cell is empty.";
    return {};
}

QString CellShifter::WhyNotDelete(int count) const
{
    const CellPos first = m_grid.Selected();
    if (first == m_grid.LastCell(first.Row))
        return "Cell is last of row. Please use UNDO instead.";
    // At least one cell must remain to move up. In a row that ends at column 6, a deletion from
    // column 4 may take two cells, and column 6 then becomes column 4.
    if (count > m_grid.LastCol(first.Row) - first.Col)
        return "Deletion would clear row.\nInstead, check \"Single Row\" and click CLEAR button.\n"
               "To retain source-cell, uncheck \"Include Source\" first.";
    if (first.IsSource())
        return "Cannot delete the source cell.\nTo replace it, open another file.";
    if (m_grid.RowOccupied(m_grid.RowCount()))
        return "Cannot delete cell(s): this operation requires the last row to be empty.";
    return {};
}

void CellShifter::Shift(const ColumnShift& shift)
{
    emit m_state.Player.ClosePlayer();
    const CellPos last = m_grid.LastCell(shift.First.Row);
    // In the order in which each cell finds its new place free.
    for (int step = 0; step <= last.Col - shift.First.Col; ++step) {
        // For a move of two columns to the right, A_5 goes before A_4 and A_3; starting with A_3
        // would clear A_5 before it had moved. A move to the left starts at First for the same
        // reason.
        const CellPos cell{last.Row, shift.Offset > 0 ? last.Col - step : shift.First.Col + step};
        MoveCell(cell, shift.Moved(cell));
    }
    // Must precede the loop below, which goes only as far as each row's end and would otherwise
    // miss cells that moved past the old one.
    m_grid.SetLastCol(last.Row, shift.Moved(last).Col);

    // Covers every row, since a cell elsewhere in the grid may take a moved cell as its input.
    for (int row = 1; row <= m_grid.RowCount(); ++row) {
        for (int column = 0; column <= m_grid.LastCol(row); ++column)
            FollowShift({row, column}, shift);
    }
    QStringList runList = m_grid.RunList.Names();
    for (QString& name : runList)
        name = CellName(shift.Moved(CellOfName(name)));
    m_grid.RunList.SetNames(runList);
    m_patchScript.Rewrite([&shift](QString& name, QStringList& conversions, QStringList& call) {
        // Taken before the name is overwritten, because InCallLine needs the owner's old position
        // to recognise the first moved cell.
        const CellPos owner = CellOfName(name);
        name = CellName(shift.Moved(owner));
        for (QStringList* lines : {&conversions, &call}) {
            for (QString& line : *lines)
                line = shift.InCallLine(line, owner);
        }
    });
}

void CellShifter::MoveCell(CellPos from, CellPos to)
{
    const QString tempDir = m_state.Folders.TempDir;
    m_clearer.ClearCellFiles(to);
    for (const QString& file : FilesOfCell(tempDir, from))
        m_user.Check(MoveFilePlain(file, RenameToCell(to, file)));
    MoveFolder(tempDir + CellFileBase(from) + '/', tempDir + CellFileBase(to) + '/');
    // Comes after the files have moved, as the batch is looked up under its new name.
    SetOutputColumn(tempDir + CellFileBase(to) + ".bat", to.Col);

    TCellRec& record = m_grid.Edit(to) = m_grid.Cell(from);
    if (!record.CellName.isEmpty())
        record.CellName = CellName(to);
    if (record.ScriptName.startsWith(CellName(from)))
        record.ScriptName = CellName(to) + ".bat";
    m_grid.SetText(to, m_grid.Text(from));
    m_grid.ResetCell(from);
}

// Renames mentions of moved cells in the record and the recipe files of one cell. When A_3 moves
// to A_5, "~A_3_c1.ana" becomes "~A_5_c1.ana", while "~A_2" stays because it lies before First.
void CellShifter::FollowShift(CellPos cell, const ColumnShift& shift)
{
    if (!m_grid.CellOccupied(cell))
        return;
    TCellRec& record = m_grid.Edit(cell);
    for (QString* field : {&record.ScriptName, &record.Program, &record.Params, &record.Flags, &record.Infile2,
                           &record.OutFile, &record.InFile})
        *field = shift.InText(*field);

    const QString tempDir = m_state.Folders.TempDir;
    const QString inputsList = tempDir + CellFileBase(cell) + '/' + kInputsListName;
    for (const QString& file : FilesOfCell(tempDir, cell) + QStringList{inputsList}) {
        if (kRecipeExtensions.contains(LowerExtensionOf(file)))
            RenameInFile(file, shift);
    }
}

void CellShifter::RenameInFile(const QString& file, const ColumnShift& shift)
{
    // Latin-1 carries every byte through unchanged, whatever the file's encoding.
    const QString text = QString::fromLatin1(ReadBytes(file).value_or(QByteArray()));
    // An unreadable file counts as empty text, which renaming leaves empty, so no file is created
    // for it.
    if (const QString renamed = shift.InText(text); renamed != text)
        m_user.Check(WriteBytes(file, renamed.toLatin1()));
}

void CellShifter::RunBefore(CellPos cell, CellPos later)
{
    QStringList runList = m_grid.RunList.Names();
    if (runList.contains(CellName(cell)) && runList.contains(CellName(later))) {
        // Removed before the position of the later cell is looked up, because the removal can move
        // that position down by one.
        runList.removeOne(CellName(cell));
        runList.insert(runList.indexOf(CellName(later)), CellName(cell));
        m_grid.RunList.SetNames(runList);
    }
    m_patchScript.MoveBefore(CellName(cell), CellName(later));
}

void CellShifter::Finish(CellPos firstMoved, bool readsLeftCell, CellPos runFrom)
{
    // The shift leaves this input behind, because the left neighbour lies before First. After an
    // insertion behind A_2, the cell moved from A_3 to A_5 still names A_2 until it is given the
    // result of A_4 here.
    if (readsLeftCell)
        m_grid.Edit(firstMoved).InFile = m_grid.Cell(firstMoved.Left()).OutFile;
    emit RowRunWanted(runFrom);
    m_navigator.SelectGridCell(m_grid.LastCell(firstMoved.Row));
}

} // namespace kv
