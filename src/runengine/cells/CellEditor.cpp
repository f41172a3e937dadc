/*
 * Re-runs a cell with changed parameters, prepares a cell for another process, and links one
 * cell's output to another's input. A re-edit starts at ReEditCursorCell, passes the checks and
 * loading of ReEditCell, and ends in RunEdited, which runs the process in place and then the cells
 * that depend on it. Processes that need chosen inputs take two passes: AskForInputs remembers the
 * cell and returns, and ResumeReEdit enters ReEditCell again. LinkCell likewise spans two calls,
 * with LinkPending and the stored source cell between them.
 */
#include "runengine/cells/CellEditor.h"

#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"
#include "platform/observe/Watched.h"
#include "runengine/command/CellCommand.h"
#include "runengine/recipe/CellCalls.h"
#include "runengine/recipe/CellKinds.h"
#include "runengine/recipe/CellOrder.h"
#include "runengine/request/CellInputs.h"
#include "workspace/grid/CellRec.h"
#include "workspace/processes/ProcessFileTypes.h"
#include "workspace/processes/ProcessNumbers.h"
#include "workspace/processes/ProcessSet.h"
#include "workspace/processes/ProcessTables.h"

#include <QScopedValueRollback>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <optional>

namespace kv {

namespace {

// Processes whose settings live in a .mix file, or .mmx for the second set, so a missing parameter
// file is no loss for them.
constexpr ProcessSet kKeptInMixfile{"179, 181-182, 1792"};
constexpr ProcessSet kKeptInMultichannelMixfile{"1791, 2211-2215, 2220-2225"};

// The message is the heading, then the refusal with or without the cell's name, then the advice.
struct Refusal {
    ProcessSet Processes;
    const char* Heading;
    const char* Advice;
    bool NamesCell = true;
};

constexpr Refusal kRefusals[] = {
    {"215, 309, 502-508",
     "CHANNELIZED CELL: ", "\nSelect the first cell of the group and then UNDO or ReplaceProcess, as appropriate."},
    {"500", "NULL CELL: ", ""},
    {"510", "MULTIPLE-OUTFILES CELL: ", "\nPlease edit the main (first) output cell of the group."},
    {"2152", "CHANNELIZED CELL: ", "\nSelect the main GetChans cell of the group and click ReplaceProcess."},
    {"3000", "USER BATCH SCRIPT: ", "\nEdit the script externally and re-run the cell after editing.", false},
    {"3500, 3510, 3520", "CSOUND SCRIPT: ", "\nEdit the Csound script externally and re-run the cell after editing.",
     false},
    {"7000", "PATCH CELL: ", "\nTo edit the patch in the cell, load it to the Patchgrid and re-save it after editing.",
     false},
};

/// Empty for a cell that can be edited.
QString WhyNotEditable(CellPos cell, int process)
{
    const QString namedCell = CellName(cell) + "\nThis type of cell cannot be edited.";
    if (process == process::EditEnvelope)
        return "To edit this cell, please select ENVELOPE | EDIT breakpoint file.";
    if (const Refusal* refusal = RowOfProcess(kRefusals, process))
        return refusal->Heading + (refusal->NamesCell ? namedCell : "this type of cell cannot be edited.") +
               refusal->Advice;
    // Column 0 can be edited only when its process is one that writes a row source.
    return cell.IsSource() && !WritesRowSource(process) ? "SOURCE CELL: " + namedCell : QString();
}

// True when `other` comes before `cell` in run order or is the same cell, so a cell cannot be
// linked to itself either.
bool DependsOn(const GridModel& grid, const QString& tempDir, CellPos cell, CellPos other)
{
    const QList<CellPos> order = InRunOrder(grid, tempDir, {CellName(cell), CellName(other)});
    return order.indexOf(other) <= order.indexOf(cell);
}

} // namespace

void CellEditor::ReEditCursorCell()
{
    const CellPos cell = m_use.Grid.Cursor();
    // While inputs are being chosen, the request counts as a plain click on the cell.
    if (m_use.State.Panels.InputsShowing())
        return m_use.Navigator.CellClicked(cell);
    if (RefusedWhileCopying(m_use.State, m_use.User))
        return;

    CellPos edited = cell;
    if (m_use.Grid.CellOccupied(cell) && MarkIfVirtualCopy(m_use.Grid, cell)) {
        if (m_use.User.Ask(BoxKind::Warning,
                           "Cell appears to be a Virtual Copy, which cannot be edited.\n"
                           "Instead, edit the cell that it's copied from.\n" +
                               QString("- ").repeated(45) + "-\nClick OK to edit the cell or CANCEL to cancel.",
                           Buttons::OkCancel, kMainPlace) != Answer::Ok)
            return;
        // Both cells name the same output file, which leads back to the original. It must be
        // selected as well, because ReEditCell ignores a cell that is not.
        edited = m_use.Grid.CellOfFileName(m_use.Grid.Cell(cell).OutFile);
        m_use.Navigator.SelectGridCell(edited);
    }
    m_use.State.Patch.WholePatch = false;
    ReEditCell(edited);
}

void CellEditor::ReEditCell(CellPos cell)
{
    GridModel& grid = m_use.Grid;
    WorkspaceState& state = m_use.State;
    if (cell != grid.Selected() || !grid.CellOccupied(cell))
        return;
    const TCellRec& record = grid.Cell(cell);
    // A record without a process number falls back on the current process; a missing or zero mode
    // becomes 1.
    const int process = record.ProcessNo().value_or(state.Process.ProcessNo);
    const int mode = std::max(record.ModeNo().value_or(1), 1);
    if (const QString refusal = WhyNotEditable(cell, process); !refusal.isEmpty())
        return m_use.User.Inform(refusal, kMainPlace);

    emit state.Player.Stop();
    emit state.Player.ClosePlayer();
    // InputsChosen lets the second pass through; without it the panel would open again.
    if (process != process::CopiedCell && ChosenInputsCode(process, mode) != 0 && !state.Process.InputsChosen)
        return AskForInputs(cell, process, mode);

    const QString input = cell.IsSource() ? record.InFile : CellInputFile(grid, cell, true);
    // A source cell is exempt, as it has no cell before it to supply a file.
    if (!cell.IsSource() && input.isEmpty())
        return m_use.User.Note("Cell's input file does not exist.\nCannot re-edit cell.");
    if (!LoadStoredValues(cell, process))
        return;
    // A plain copy has no parameters to edit, so the chain is simply run again from here.
    if (process == process::CopiedCell)
        return m_use.Runs.RerunFromCell(cell);
    // Stored only after the checks, so a refused or abandoned edit leaves the record as it was.
    grid.Edit(cell).InFile = input;
    RunEdited(cell, process, mode);
}

void CellEditor::AskForInputs(CellPos cell, int process, int mode)
{
    SecondaryInputs& inputs = m_use.Inputs;
    // The list saved with the cell is loaded before the panel opens, so the user starts from the
    // earlier choice.
    inputs.List.LoadInputsList(m_use.State.Folders.TempDir + CellFileBase(cell) + '/' + kInputsListName);
    inputs.ShowInputsPanel(process, mode, true, ChosenInputsCode(process, mode));
    inputs.InputsForReEdit = true;
    m_waitingForInputs = cell;
}

void CellEditor::ResumeReEdit()
{
    // Opening a file as an input has given it a row, and selected that.
    if (m_use.Grid.Selected() != m_waitingForInputs)
        m_use.Navigator.SelectGridCell(m_waitingForInputs);
    ReEditCell(m_waitingForInputs);
}

// Fills the form from the cell's parameter file. False means that the user declined to go on
// without one, and the caller then drops the edit.
bool CellEditor::LoadStoredValues(CellPos cell, int process)
{
    const TCellRec& record = m_use.Grid.Cell(cell);
    CellParamFiles& files = m_use.ParamFiles;
    const QString paramFile = files.PathOfCell(cell);
    if (FileExists(paramFile) && process != process::CopiedCell) {
        const EditorKind editor = EditorKindOfProcess(process);
        files.ReadParamFile(paramFile);
        files.ParamFileToForm(editor);
        // A cell with several commands holds a parameter set for each channel beyond what the form
        // shows.
        if (MultiCommandCount(record) > 1)
            files.LoadChannelParamSets(editor, cell, MultiCommandCount(record));
        return true;
    }

    // The mix editor reads the cell's mixfile itself.
    const bool hasMixfile =
        (kKeptInMixfile.Contains(process) && FileExists(WithExtension(paramFile, ".mix"))) ||
        (kKeptInMultichannelMixfile.Contains(process) && FileExists(WithExtension(paramFile, ".mmx")));
    // The question is left out where stored parameters are not expected, where there is no output
    // yet to lose, and where the cell has a second input.
    if (hasMixfile || process == process::Loudness || !FileExists(record.OutFile) || !record.Infile2.isEmpty())
        return true;
    const QString question = "No parameters found. Re-run the process?";
    m_use.State.Speech.SpeakText("Message: " + question);
    return m_use.User.Confirm(question, Buttons::YesNoCancel);
}

void CellEditor::RunEdited(CellPos cell, int process, int mode)
{
    GridModel& grid = m_use.Grid;
    WorkspaceState& state = m_use.State;
    const CellPos before = grid.Current();
    const QString batch = CellBatchPath(state.Folders.TempDir, cell);
    // Read before the run, which can overwrite the batch file.
    const std::optional<QStringList> oldBatch = ReadLines(batch);

    state.Status.State = "RE-EDITING CELL " + CellName(cell);
    // Holds until this method returns, so it also covers the run of the dependants, and is undone
    // on success and failure alike.
    const QScopedValueRollback inPlace(state.Process.RunInPlace, true);
    grid.SetCurrent(cell);
    state.Panels.UseSpareFile = false;
    state.Patch.UseSelection = grid.Cell(cell).Segment;
    if (grid.Cell(cell).Segment)
        KeepSelectionWithInput(grid, cell);

    // The process number is passed negated, 179 as -179, which sets this call apart from an
    // ordinary run.
    if (m_use.Dispatch.RunProcess(-process, mode)) {
        RunDependants(cell);
        // The edit moved the current cell into the row; after success it goes to the row's end,
        // ready for the next process.
        grid.SetCurrent(grid.LastCell(grid.Current().Row));
        return;
    }
    // The cell keeps its old command after a failure, so it must keep the batch of that command too.
    if (oldBatch)
        m_use.User.Check(WriteScratchLines(batch, *oldBatch), kMainPlace);
    grid.SetCurrent(before);
}

void CellEditor::RunDependants(CellPos cell)
{
    GridModel& grid = m_use.Grid;
    // Results saved from the old version of this cell no longer match, so later cells must not
    // rely on them.
    m_use.Runs.SavedResultsHold = false;
    grid.RunList.AddToRunList(CellName(cell));
    // In single-row mode the run covers just the cells to the right, and nothing happens if there
    // are none.
    if (!m_use.State.Patch.SingleRow())
        m_use.Runs.RerunFromCell(cell);
    else if (grid.CellOccupied(cell.Right()))
        m_use.Runs.RunRow(cell.Right());
}

void CellEditor::ReplaceProcess()
{
    WorkspaceState& state = m_use.State;
    const CellPos cell = m_use.Grid.Selected();
    if (cell.IsSource() || RefusedWhileCopying(state, m_use.User))
        return;
    state.Speech.SpeakText("Replace process? Yes or CANCEL?");
    if (!m_use.User.Confirm("Cell: " + CellName(cell) +
                                "  REPLACE PROCESS?\nIf YES, please choose and run replacement process,\n"
                                "then click RUN button if there are later processes.\n",
                            Buttons::YesNoCancel, kMainPlace))
        return;

    m_use.Eraser.EraseCellFiles(cell);
    // Source cells were turned away above, so there is a column to the left.
    m_use.Navigator.SetCurrentCell(cell.Left());
    state.Patch.WholePatch = false;
    state.Process.SkipOutputCheck = true;
    state.Status.State = "REPLACE PROCESS: Please choose and run replacement process, then click RUN button.";
}

void CellEditor::LinkCell()
{
    Watched<bool>& pending = m_use.State.Patch.LinkPending;
    const CellPos cell = m_use.Grid.Selected();
    if (pending()) {
        // Cleared before the link is tried, so a refused link also ends the wait.
        pending = false;
        LinkCellInput(m_linkSource, m_use.Grid.Cursor());
        m_use.Display.ShowCellStatus(CellStatus::Selected);
    } else if (!m_use.Grid.Cell(cell).OutFile.isEmpty() &&
               m_use.User.Confirm("Link from Cell " + CellName(cell) +
                                      "?\nIf YES, then:\n1) click on the (occupied) cell you wish to link to.\n"
                                      "2) RUN the patch from that cell.",
                                  Buttons::YesNo, kMainPlace)) {
        m_linkSource = cell;
        pending = true;
    }
}

void CellEditor::LinkCellInput(CellPos source, CellPos target)
{
    GridModel& grid = m_use.Grid;
    const QString& temp = m_use.State.Folders.TempDir;
    if (!grid.CellOccupied(source) || !grid.CellOccupied(target))
        return;
    // Refuses a target that runs before the source, since its input would then depend on its own
    // output or on a later cell.
    if (target.IsSource() || IsVirtualCopy(grid, target) || DependsOn(grid, temp, source, target))
        return m_use.User.Error("LINK NOT POSSIBLE: cell " + CellName(target) + " cannot take its input from cell " +
                                    CellName(source) + '.',
                                kMainPlace);

    // Must be read before InFile changes; the mixfile still names the old input, and
    // RetargetMixfile needs to know which one to replace.
    const CellPos oldInput = MainInputOf(grid, target);
    TCellRec& record = grid.Edit(target);
    record.InFile = grid.Cell(source).OutFile;
    record.Channels = grid.Cell(source).Channels;
    m_use.Runs.SavedResultsHold = false;
    // Only the files are adapted here; the sound stays as it was until the patch is run from the
    // target.
    if (m_use.User.Check(RetargetCopiedScript(temp, target), kMainPlace))
        m_use.User.Check(RetargetMixfile(grid, temp, target, oldInput), kMainPlace);
}

} // namespace kv
