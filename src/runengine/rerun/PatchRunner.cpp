/*
 * Turns a request to run a patch, a row or everything behind a changed cell into an ordered list
 * of cells, and runs that list. Run picks the kind of request, and each kind ends in Walk, which
 * passes the cells one at a time to CellRunner, records failures in the grid and sums them up.
 * Callers announce a finish only when Walk returns true. The grid's run list links the requests:
 * RunRow adds its cells to it, and the whole patch and RerunFromCell take theirs from it.
 */
#include "runengine/rerun/PatchRunner.h"

#include "platform/files/Paths.h"
#include "runengine/recipe/CellKinds.h"
#include "runengine/recipe/CellOrder.h"
#include "workspace/grid/CellRec.h"
#include "workspace/processes/ProcessTables.h"

#include <QStringList>

#include <algorithm>
#include <optional>

namespace kv {

namespace {

constexpr auto kRunningStatus = "RUNNING MULTI-PROCESS - PLEASE WAIT...";
constexpr auto kFinishedStatus = "* * * *  M U L T I - P R O C E S S I N G   F I N I S H E D  * * * *";
constexpr auto kFinishedSpeech = "Multi Process Finished";

int OccupiedRowCount(const GridModel& grid)
{
    int count = 0;
    for (int row = 1; row <= grid.RowCount(); ++row)
        count += grid.RowOccupied(row) ? 1 : 0;
    return count;
}

} // namespace

void PatchRunner::Run()
{
    const PatchState& patch = m_use.State.Patch;
    const int rows = OccupiedRowCount(m_use.Grid);
    const CellPos selected = m_use.Grid.Selected();
    if (rows == 0 || RefusedWhileCopying(m_use.State, m_use.User))
        return;
    // One occupied row runs from the selected cell on. With several rows, a newly loaded patch
    // runs whole; after that only a selected cell found in the run list starts anything, namely
    // itself and what depends on it.
    if (patch.WholePatch() || (rows > 1 && patch.PatchLoaded))
        RunWholePatch();
    else if (rows == 1)
        RunRow(selected);
    else if (m_use.Grid.RunList.FindInRunList(CellName(selected)) > 0)
        RerunFromCell(selected);
}

void PatchRunner::RunSingleRow()
{
    if (m_use.Grid.RowOccupied(m_use.Grid.Cursor().Row))
        RunRowChecked(m_use.Grid.Cursor());
    else
        m_use.User.Note("Please click on row you wish to run and try again.");
}

void PatchRunner::RunWholePatch()
{
    QList<CellPos> cells = ListedCells();
    if (cells.isEmpty())
        return m_use.User.Note("INTERNAL ERROR: Patch cannot be re-run.\nTry clicking on RUN button.");

    // Taken before cells are removed, so that there is still a cell to show when every result
    // already exists.
    const CellPos last = cells.last();
    const PatchState& patch = m_use.State.Patch;
    if (SavedResultsHold && patch.PatchLoaded && patch.IncludeSource() && !m_use.Cells.RewriteScripts())
        cells.removeIf([this](CellPos cell) { return FileExists(m_use.Grid.Cell(cell).OutFile); });
    if (cells.isEmpty())
        ShowEnd(last);
    // An empty list goes through Walk as well: it clears PatchLoaded and returns true, so the
    // finish is announced though nothing ran.
    if (Walk(cells, kRunningStatus)) {
        m_use.State.Speech.SpeakText(kFinishedSpeech);
        m_use.State.Status.State = kFinishedStatus;
    }
}

void PatchRunner::RerunFromCell(CellPos start)
{
    GridModel& grid = m_use.Grid;
    WorkspaceState& state = m_use.State;
    const QList<CellPos> listed = ListedCells();
    const qsizetype position = listed.indexOf(start);
    if (position < 0)
        return m_use.User.Note("Cannot re-run Patch List from 0");

    TPatchcheck& marks = grid.PatchCheck;
    // Marks of an earlier re-run must go first, or cells untouched by this change would run too.
    marks.ClearPatchChecks();
    marks.MarkRowForRerun(start);
    const auto changed = [&marks](CellPos cell) { return marks.CellNeedsRerun(cell); };
    QList<CellPos> cells;
    if (!state.Process.RunInPlace)
        cells << start;
    // One pass is enough only because the list is in run order. If B reads the changed cell and C
    // reads B, B is marked before C is looked at, and both run. Cells listed before `start` are
    // left alone.
    for (const CellPos cell : listed.mid(position + 1)) {
        if (std::ranges::any_of(CellsReadBy(grid, state.Folders.TempDir, cell), changed))
            marks.MarkRowForRerun(cell);
        if (changed(cell))
            cells << cell;
    }

    // Walk is skipped, so the flag that it would clear is cleared here.
    if (cells.isEmpty()) {
        state.Patch.PatchLoaded = false;
    } else if (Walk(cells, "RE-RUNNING PROCESS - PLEASE WAIT...")) {
        state.Speech.SpeakText("Processing Finished");
        // The cell is named only when it is the last in the list; otherwise the general finish
        // message is shown.
        state.Status.State = start == listed.last() ? "* * * C E L L  " + CellName(start) + "  R E - R U N * * *"
                                                    : QString(kFinishedStatus);
    }
}

void PatchRunner::RunRowChecked(CellPos from)
{
    const GridModel& grid = m_use.Grid;
    const TCellRec& first = grid.Cell(from);
    // A source with neither a file nor a process to write one gives the row nothing to start from,
    // and the request ends without a message.
    if (from.IsSource() && !FileExists(first.OutFile) && !WritesRowSource(first.ProcessNo().value_or(0)))
        return;
    if (!from.IsSource() && !FileExists(first.InFile))
        return m_use.User.Note("Cannot re-run row: cell's Input File does not exist.");
    // A row without a cell in column 1 is not run.
    if (grid.CellOccupied({from.Row, 1}))
        RunRow(from);
}

void PatchRunner::RunRow(CellPos from)
{
    GridModel& grid = m_use.Grid;
    WorkspaceState& state = m_use.State;
    // A synthesised source has no input and needs none.
    if (from.IsSource() && !grid.CellOccupied(from)) {
        state.Speech.SpeakText("Error: Cell 0 has no input file. Please choose a Source File and try again.");
        return m_use.User.Error("Cell 0 has no input file.\nPlease choose a Source File and try again");
    }
    if (!from.IsSource() && grid.Cell(from).InFile.isEmpty()) {
        state.Speech.SpeakText(
            "Error: Cell has no input file. Cannot re-run patch row.Please re-edit cell and try again");
        return m_use.User.Error("Cell has no input file.\nCannot re-run patch row\nPlease re-edit cell and try again");
    }

    QList<CellPos> cells = CellsOfRow(grid, from.Row);
    // Cells to the left of `from` are not run; their files are read as they are.
    cells.removeIf([from](CellPos cell) { return cell.Col < from.Col; });
    // Listed before the walk, so even cells that fail can be found by a later re-run.
    for (const CellPos cell : cells)
        grid.RunList.AddToRunList(CellName(cell));
    const bool done = Walk(cells, kRunningStatus);

    // Read after Walk because RunCell moves the current cell: this is the last cell that was
    // started, not `from`.
    state.Patch.UndoName = grid.Current().IsSource() ? std::nullopt : std::optional(QString());
    state.Process.ProcessNo = 0;
    state.Process.ProcessMode = 0;
    if (done) {
        state.Speech.SpeakText(kFinishedSpeech);
        state.Status.State = kFinishedStatus;
    }
}

QList<CellPos> PatchRunner::ListedCells() const
{
    return InRunOrder(m_use.Grid, m_use.State.Folders.TempDir, m_use.Grid.RunList.Names());
}

bool PatchRunner::Walk(const QList<CellPos>& cells, const QString& status)
{
    WorkspaceState& state = m_use.State;
    const auto busy = state.Status.BusyForNow();
    emit state.Player.ClosePlayer();

    QStringList failed;
    QStringList firstError;
    CellResult result = CellResult::Done;
    std::optional<CellPos> stoppedAt;
    for (const CellPos cell : cells) {
        // The user may stop the walk while a cell runs or between two cells.
        if (m_use.Cells.StopWanted()) {
            stoppedAt = cell;
            break;
        }
        state.Status.State = status;
        result = m_use.Cells.RunCell(cell);
        if (m_use.Cells.StopWanted()) {
            stoppedAt = cell;
            break;
        }
        if (result == CellResult::Done) {
            m_use.Grid.ClearFailure(cell);
            continue;
        }
        // Read before the next cell runs, so that the lines belong to this one. A report that
        // cannot be loaded leaves the failure without text.
        const QStringList report = m_use.Report.LoadReport() ? m_use.Report.Lines() : QStringList();
        m_use.Grid.SetFailure(cell, report);
        // Later failures mostly follow from the first.
        if (failed.isEmpty())
            firstError = report;
        failed << CellName(cell);
        // Failed lets the walk go on, so if the second of three cells fails, the third is still
        // tried. Stopped means that nothing could be run, and ends it.
        if (result == CellResult::Stopped)
            break;
    }

    // Cleared whatever the outcome, so the next RUN on several rows no longer repeats the whole
    // patch unless WholePatch is on.
    state.Patch.PatchLoaded = false;
    if (!cells.isEmpty())
        ShowEnd(m_use.Grid.Current());
    if (stoppedAt) {
        state.Speech.SpeakText("Patch run stopped");
        state.Status.State = "* * *  PATCH RUN STOPPED AT " + CellName(*stoppedAt) +
                             ": it and the cells after it did "
                             "not run  * * *";
        return false;
    }
    if (failed.isEmpty())
        return true;

    const QString names = failed.join(", ");
    if (!firstError.isEmpty())
        m_use.Report.ShowLines(firstError);
    // Underscores are dropped for speech only: "Q_3" is spoken as "Q3" but shown unchanged.
    state.Speech.SpeakText("Failed cells: " + QString(names).remove('_'));
    // `result` still holds the outcome of the last cell run, which tells an aborted walk from one
    // that reached its end.
    state.Status.State = result == CellResult::Stopped ? "* * * PATCH RE-RUN ABORTED  * * *  FAILED: " + names
                                                       : "* * *  CELLS THAT FAILED: " + names + "  * * *";
    return false;
}

void PatchRunner::ShowEnd(CellPos last)
{
    m_use.Navigator.SelectGridCell(last);
    m_use.Display.ShowCellStatus(CellStatus::Current);
    m_use.State.Status.Caption = kCaptionBase;
}

} // namespace kv
