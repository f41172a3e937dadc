/*
 * Works out which cells a cell depends on and sorts cells so that inputs run first. The links come
 * from the grid's records and from the input lists and mixfiles in the temporary folder, so both
 * must be up to date. InRunOrder follows the links that CellsReadBy gives, depth first.
 */
#include "runengine/recipe/CellOrder.h"

#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"
#include "platform/text/Text.h"
#include "runengine/recipe/CellKinds.h"
#include "runengine/recipe/RecipeFiles.h"

#include <QSet>

#include <functional>

namespace kv {

namespace {

// Further outputs lie directly below the first one, so with outputs in rows 1 to 3, row 3 leads up
// to row 1.
CellPos FirstOutputOf(const GridModel& grid, CellPos cell)
{
    while (IsFurtherOutput(grid, cell))
        --cell.Row;
    return cell;
}

} // namespace

// When the input file belongs to no cell of the grid, the left neighbour stands in for it.
CellPos MainInputOf(const GridModel& grid, CellPos cell)
{
    if (cell.IsSource() && !IsCopyCell(grid, cell))
        return cell;
    const CellPos input = grid.CellOfFileName(grid.Cell(cell).InFile);
    return grid.Contains(input) ? input : cell.Left();
}

QStringList FurtherInputsOf(const QString& tempDir, CellPos cell)
{
    const QString base = tempDir + CellFileBase(cell);
    QStringList names;
    for (const QString& line : LinesOf(base + '/' + kInputsListName))
        names << FileNameOnly(line);
    for (const QString& line : LinesOf(base + ".mix") + LinesOf(base + ".mmx")) {
        // The line "C:/tmp/~A_1.wav 0.0 1 1.0" gives "~A_1.wav". Lines that start with anything
        // else, such as a number or a semicolon, are passed over.
        if (const QString name = Words(WithoutTempFolders(line)).value(0); name.startsWith('~'))
            names << FileNameOnly(name);
    }
    names.removeAll(QString());
    names.removeDuplicates();
    return names;
}

QList<CellPos> CellsReadBy(const GridModel& grid, const QString& tempDir, CellPos cell)
{
    if (IsVirtualCopy(grid, cell))
        return {grid.CellOfFileName(grid.Cell(cell).OutFile)};
    if (IsFurtherOutput(grid, cell))
        return {FirstOutputOf(grid, cell)};

    QList<CellPos> inputs{MainInputOf(grid, cell)};
    for (const QString& name : FurtherInputsOf(tempDir, cell))
        inputs << grid.CellOfFileName(name);
    // A source is its own main input and would otherwise depend on itself.
    inputs.removeIf([&](CellPos input) { return input == cell || !grid.CellOccupied(input); });
    return inputs;
}

QList<CellPos> InRunOrder(const GridModel& grid, const QString& tempDir, const QStringList& names)
{
    QList<CellPos> order;
    QSet<QString> seen;
    const std::function<void(CellPos)> visit = [&](CellPos cell) {
        const QString name = CellName(cell);
        if (seen.contains(name) || !grid.CellOccupied(cell))
            return;
        // The cell is marked before its inputs are visited, so cells that read each other do not
        // recurse without end.
        seen << name;
        // Inputs go into the list before the cell: if A_2 reads B_1, the names A_2, B_1 give B_1,
        // A_2. Cells that are not asked for are still visited, since they may link two that are.
        for (const CellPos input : CellsReadBy(grid, tempDir, cell))
            visit(input);
        // Further outputs are in no run list, but a change travels through them.
        if (names.contains(name) || IsFurtherOutput(grid, cell))
            order << cell;
    };
    for (const QString& name : names)
        visit(CellOfName(name));
    return order;
}

} // namespace kv
