/*
 * Writes the batch lines that run a cell or copy its results, and adapts a cell's batch and
 * mixfile after the cell was copied or linked. The grid record decides the form of the lines: a
 * copy cell gets file copies, and other cells get a call that passes the input's channel count,
 * row and column. Selection times come from the input where it has them, otherwise from the cell.
 */
#include "runengine/recipe/CellCalls.h"

#include "platform/files/TextFile.h"
#include "platform/text/Text.h"
#include "runengine/recipe/CellKinds.h"
#include "runengine/recipe/CellOrder.h"
#include "runengine/recipe/RecipeFiles.h"
#include "runengine/scripts/ScriptRequest.h"
#include "runengine/scripts/ScriptText.h"
#include "workspace/grid/CellRec.h"
#include "workspace/processes/ProcessNumbers.h"

#include <QRegularExpression>

#include <algorithm>
#include <optional>

namespace kv {

namespace {

// A patch cell passes the patch's name, while a cell without a segment and a user's batch pass
// nothing. For the others an end of 0 means that no end is set, so it goes on as an empty text to
// be clamped against the input's length.
QString OwnArguments(const GridModel& grid, CellPos cell)
{
    const TCellRec& record = grid.Cell(cell);
    const int process = record.ProcessNo().value_or(0);
    if (process == process::PatchCell)
        return ' ' + Literal(record.Params.trimmed());
    if (!record.Segment || process == process::UserBatch)
        return {};
    const auto [start, end] = SelectionOfCell(grid, cell);
    const QString length = grid.Cell(MainInputOf(grid, cell)).Length;
    return SelectionArguments(process, SecondsText(start),
                              ClampSelectionEnd(end > 0 ? SecondsText(end) : QString(), length));
}

void ReplaceFirst(QStringList& lines, const QRegularExpression& pattern, const QString& line)
{
    if (const qsizetype index = lines.indexOf(pattern); index >= 0)
        lines[index] = line;
}

} // namespace

QString CellBatchPath(const QString& tempDir, CellPos cell)
{
    return tempDir + CellFileBase(cell) + ".bat";
}

// The end time decides whose times count: with an input at 0 to 0 and a cell at 1.5 to 4, the
// result is 1.5 and 4. A negative start becomes 0.
std::pair<double, double> SelectionOfCell(const GridModel& grid, CellPos cell)
{
    const TCellRec& input = grid.Cell(MainInputOf(grid, cell));
    const TCellRec& holder = input.LoopEnd > 0 ? input : grid.Cell(cell);
    return {std::max(holder.LoopStart, 0.0), holder.LoopEnd};
}

void KeepSelectionWithInput(GridModel& grid, CellPos cell)
{
    // Both times are taken as values before the edit, since the cell may be its own input and the
    // edit then changes the record they came from.
    const auto [start, end] = SelectionOfCell(grid, cell);
    TCellRec& input = grid.Edit(MainInputOf(grid, cell));
    input.LoopStart = start;
    input.LoopEnd = end;
}

QStringList CellCallLines(const GridModel& grid, CellPos cell, const QString& channels)
{
    const CellPos input = MainInputOf(grid, cell);
    if (IsCopyCell(grid, cell))
        return CopyCellLines(input, cell);

    QStringList lines;
    if (grid.Cell(cell).ProcessNo() == process::UserBatch)
        lines << "set inf=" + CellFileBase(input) + ".wav"
              << "set outf=" + CellFileBase(cell) + ".wav";
    // One call of arg fills in all the markers in a single pass, so a "%2" inside a patch name is
    // left as it is.
    return lines << QString("call %1.bat %2 ~%3 %4%5 :: %6")
                        .arg(CellFileBase(cell), channels, RowLetter(input.Row), QString::number(input.Col),
                             OwnArguments(grid, cell), CellName(cell));
}

// The target's files go first, in every listed type. Otherwise, if the input was stereo and is now
// mono, the old second channel file would stay beside the new result.
QStringList CopyCellLines(CellPos from, CellPos to)
{
    return FillTemplate(
        R"(
for %%E in (wav ana frq trn for evl pch env brk) do (
  del /q {to}.%%E {to}_c*.%%E 2>nul
  if exist {from}.%%E copy {from}.%%E {to}.%%E >nul
  for /l %%K in (1, 1, {channels}) do if exist {from}_c%%K.%%E copy {from}_c%%K.%%E {to}_c%%K.%%E >nul
)
)",
        {{"from", CellFileBase(from)}, {"to", CellFileBase(to)}, {"channels", QString::number(kMaxScriptChannels)}});
}

// The call line passes the input's row and column, so the batch must not derive its output from
// them. For row A, column 3 the lines become "set n=~A" and "set o=3". A cell without a readable
// batch counts as done.
Outcome RetargetCopiedScript(const QString& tempDir, CellPos cell)
{
    static const QRegularExpression rowLine(R"(\s*set\s+n=.*)");
    static const QRegularExpression columnLine(R"(\s*set\s+(/a\s+)?o=.*)");

    const QString batch = CellBatchPath(tempDir, cell);
    std::optional<QStringList> lines = ReadLines(batch);
    if (!lines)
        return Outcome::Success();
    ReplaceFirst(*lines, rowLine, "set n=~" + RowLetter(cell.Row));
    ReplaceFirst(*lines, columnLine, "set o=" + QString::number(cell.Col));
    return WriteScratchLines(batch, *lines);
}

Outcome RetargetMixfile(const GridModel& grid, const QString& tempDir, CellPos cell, CellPos oldInput)
{
    // The new input is looked up in the grid, so the cell's record must already name it.
    const TextEdit rename = [&](const QString& text) {
        return RenameCellInText(text, oldInput, MainInputOf(grid, cell));
    };
    const QString base = tempDir + CellFileBase(cell);
    const Outcome done = EditRecipeFile(base + ".mix", rename);
    return done ? EditRecipeFile(base + ".mmx", rename) : done;
}

} // namespace kv
