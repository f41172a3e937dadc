/*
 * Takes the current cell off the grid together with its further outputs, its place in the run list
 * and its patch lines, then names the process that the next undo would take back. It refuses while
 * the spare file is in use or when a source cell is empty.
 */
#include "runengine/finish/Undoer.h"

#include "workspace/processes/ProcessNumbers.h"
#include "workspace/processes/ShortNames.h"

namespace kv {

namespace {
constexpr auto kNothingToUndo = "Nothing to Undo!";
}

QString Undoer::UndoCaption() const
{
    const std::optional<QString>& name = m_use.State.Patch.UndoName();
    return name ? "Undo " + *name : QString("[nil]");
}

void Undoer::Undo()
{
    // Spoken first, because undoing changes the name that the caption is built from.
    m_use.State.Speech.SpeakText(m_use.State.Patch.UndoName() ? UndoCaption() : QString(kNothingToUndo));
    UndoLastProcess();
}

void Undoer::UndoLastProcess()
{
    WorkspaceState& state = m_use.State;
    GridModel& grid = m_use.Grid;
    const CellPos cell = grid.Current();
    if (state.Panels.UseSpareFile()) {
        return Refuse("Please uncheck SPARE FILE, then reselect UNDO",
                      "Can't undo a SPARE FILE process.\nPlease uncheck the SPARE FILE checkbox, then re-select UNDO");
    }
    if (cell.IsSource())
        return grid.CellOccupied(cell) ? m_use.Clearer.DeleteLastCell(cell.Row)
                                       : Refuse(kNothingToUndo, kNothingToUndo);

    emit state.Player.ClosePlayer();
    state.Panels.SaveName = QString();
    const int process = grid.Cell(cell).ProcessNo().value_or(0);
    // Further outputs are recognised by comparing them with this cell's record, so they have to go
    // before the cell is dropped.
    if (OutputKindOfProcess(process, GetProcessFileTypes(process).OutType) == OutputKind::SeveralOnGrid)
        m_use.Further.ClearFollowingOutputCells(cell, true);
    if (process == process::CutSegment)
        emit SegmentCutUndone();

    m_use.Clearer.DropCell(cell);
    grid.RunList.RemoveFromRunList(CellName(cell));
    m_use.PatchMemo.RemovePatchScriptLines(CellName(cell));

    // Read anew, as dropping the cell may change which one is current. If a source is current now,
    // no name is left and the caption becomes "[nil]".
    const CellPos current = grid.Current();
    const int before = grid.Cell(current).ProcessNo().value_or(0);
    state.Patch.UndoName =
        current.IsSource() ? std::nullopt : std::optional(ProcessShortName(state.Folders.BatDir, before));
    m_use.Display.ShowCellStatus(CellStatus::Current);
}

void Undoer::Refuse(const QString& spoken, const QString& shown) const
{
    m_use.State.Speech.SpeakText("Message: " + spoken);
    m_use.User.Note(shown);
}

} // namespace kv
