/*
 * Decides what a chosen process reads: nothing, the spare file or a cell's file.
 * InputFileForProcess picks the file and checks it, PrepareInput describes the cell behind it, and
 * ContinueOnNextRow moves on when a row is full. The parts share the UseSpareFile flag:
 * ChooseInput and its helpers set it, and the later questions about channels and length follow it.
 * So the input has to be chosen before those are asked.
 */
#include "runengine/request/InputFinder.h"

#include "platform/files/Paths.h"
#include "platform/text/Text.h"
#include "runengine/request/CellInputs.h"
#include "workspace/filetypes/FileType.h"
#include "workspace/processes/ProcessNumbers.h"
#include "workspace/processes/ProcessSet.h"

#include <utility>

namespace kv {

namespace {

// ChooseInput tests for no input first, then for the spare file only, then for the data editor,
// and only then for this set. A number in two sets therefore follows the earlier test.
constexpr ProcessSet kSpareFileOrCell{
    "76-83, 86, 100, 138, 146, 164, 172-173, 182, 189, 222-234, 261, 306-307, 314, 451-453, 1951, 2081, "
    "2091, 2102, 2165-2166, 2251-2252, 2281, 2302-2303, 2831, 4802, 4820"};
constexpr ProcessSet kNoInput{
    "150-151, 163, 181, 236-239, 304-305, 431, 439, 800, 1501, 1892, 1962, 2282, 2361-2362, 2371-2374, "
    "2381, 2391-2398, 2762, 3500"};
constexpr ProcessSet kSpareFileOnly{"174-178, 180, 184, 315, 1771, 1961, 4810"};
// This set and the next hold only numbers that are in kSpareFileOnly too, because DemandSpareFile
// is where they are used.
constexpr ProcessSet kReadsSpareBreakpoints{"315, 1961"};
// The mix programs that rework a mixfile read only one of mono and stereo sounds.
constexpr ProcessSet kReadsStereoMixfile{"174-178, 180, 184, 1771"};

QString SpareFileKindWord(int process)
{
    if (kReadsSpareBreakpoints.Contains(process))
        return "breakpoint";
    return process == process::SpectrumFormat ? "frq-amp text" : "mix";
}

} // namespace

void AnnounceCancelled(WorkspaceState& state)
{
    state.Speech.SpeakText("Cancelled");
    state.Status.State = "PROCESS CANCELLED";
}

// No value means that the process must not go on, and the user has been told or asked where this
// code refuses it. An empty text is a valid answer: the process has no input file, or the file
// does not exist.
std::optional<QString> InputFinder::InputFileForProcess(int process, FileType required)
{
    const std::optional<QString> input = ChooseInput(process);
    if (!input)
        return std::nullopt;

    if (WritesRowSource(process) && !m_use.State.Process.RunInPlace && m_use.Grid.CellOccupied(m_use.Grid.Current())) {
        m_use.User.Error("Source cell (column 0) for this row is already occupied.\n\n"
                         "• Select column 0 in a different row\n• or clear the current row.",
                         kMainPlace);
        return std::nullopt;
    }

    // The data editor is for text data of any kind, and asks itself about other files.
    const bool dataEditorText =
        EditorKindOfProcess(process) == EditorKind::DataEditor && AcceptsInputType(*input, kTextDataInput, process);
    // The checks stop at the first that fails. The channel file question comes last, so the user
    // is asked only about an input that has passed everything else.
    const bool suitable = (ExtensionOf(*input).isEmpty() || dataEditorText ||
                           m_checks.InputTypeCompatible(FileTypeOf(*input), required)) &&
                          (!m_use.State.Patch.UseSelection() || m_checks.SelectionSuitable(process, *input)) &&
                          m_checks.CheckChannelCount(process, ChannelsOfCellFile(InputCell(process))) &&
                          AcceptsChannelFile(process);
    return suitable ? input : std::nullopt;
}

std::optional<QString> InputFinder::ChooseInput(int process)
{
    Watched<bool>& useSpare = m_use.State.Panels.UseSpareFile;
    if (kNoInput.Contains(process)) {
        m_use.SourceFile.clear();
        return QString();
    }
    if (kSpareFileOnly.Contains(process))
        return DemandSpareFile(process);
    if (EditorKindOfProcess(process) == EditorKind::DataEditor)
        return useSpare() ? TakeSpareFile() : QString();

    if (useSpare() && kSpareFileOrCell.Contains(process)) {
        const QString spare = TakeSpareFile();
        // A spare file without the .mix extension gives an empty text here, which does not cancel
        // the process.
        return process != process::MixFromMixfile || LowerExtensionOf(spare) == ".mix" ? spare : QString();
    }
    if (useSpare() && process == process::PrintSamples) {
        m_use.User.Error("This function cannot be run using the Spare File.\n"
                         "Please uncheck Spare File, send the file to the Patchgrid and re-select.",
                         kMainPlace);
        return std::nullopt;
    }
    // From here on the cell's file is the input. With the flag still set, the channel count and
    // length would be taken from the spare file.
    useSpare = false;
    return CellFileInput(process);
}

std::optional<QString> InputFinder::CellFileInput(int process)
{
    ProcessState& run = m_use.State.Process;
    if (WorksOnSelectedCell(process))
        return CellInputFile(m_use.Grid, m_use.Grid.Selected(), false);

    const CellPos current = m_use.Grid.Current();
    // The exchange stands first so that the flag is cleared whenever this line is reached, even
    // for a run in place. It thus lets a single request write over an occupied cell.
    if (!std::exchange(run.SkipOutputCheck, false) && !run.RunInPlace && m_use.Grid.CellOccupied(current.Right())) {
        m_use.User.Error("OUTPUT CELL IS ALREADY OCCUPIED.\n\n• Click RUN to re-run row/patch, OR\n"
                         "• Click CLEAR with Single Row checked and Include Source unchecked.",
                         kMainPlace);
        return std::nullopt;
    }
    return CellInputFile(m_use.Grid, current, run.RunInPlace);
}

// Gives the spare file only after the user's OK. With a multichannel mixfile where it cannot be
// read, with no spare file or after Cancel, the process is announced as cancelled and has to be
// selected again.
std::optional<QString> InputFinder::DemandSpareFile(int process)
{
    WorkspaceState& state = m_use.State;
    const QString notice = "This process uses the SPARE FILE as its Input File.\n";
    if (kReadsStereoMixfile.Contains(process) && LowerExtensionOf(state.Panels.SpareFile()) == ".mmx") {
        state.Panels.Showing = SidePanel::Spare;
        m_use.User.Error(notice + "The SPARE FILE " + FileNameOnly(state.Panels.SpareFile()) +
                             " is a multichannel mixfile, which this process cannot read.\n"
                             "Please select a mix file (.mix) and re-select the process.",
                         kMainPlace);
        AnnounceCancelled(state);
        return std::nullopt;
    }
    if (state.Panels.SpareFile().isEmpty()) {
        state.Speech.SpeakText(
            "This process uses the SPARE FILE for Input. Copy Current Cell file to SPARE FILE? Yes or No?");
        state.Panels.Showing = SidePanel::Spare;
        m_use.User.Ask(BoxKind::Confirmation,
                       notice + "Please select a " + SpareFileKindWord(process) + " file and re-select the process.",
                       Buttons::Ok, kMainPlace);
    } else {
        state.Speech.SpeakText("This process uses the SPARE FILE for Input. OK or CANCEL?");
        if (m_use.User.Ask(BoxKind::Confirmation, notice + "OK or CANCEL?", Buttons::OkCancel, kMainPlace) ==
            Answer::Ok)
            return TakeSpareFile();
    }
    AnnounceCancelled(state);
    return std::nullopt;
}

// Using the file also sets the flag that ChannelsOfCellFile and InputLengthForProcess read, so the
// two must not be separated.
QString InputFinder::TakeSpareFile()
{
    PanelState& panels = m_use.State.Panels;
    panels.UseSpareFile = true;
    panels.Showing = SidePanel::Spare;
    return panels.SpareFile();
}

bool InputFinder::AcceptsChannelFile(int process) const
{
    // Only the name is searched, since a "_c" in the folder says nothing about channels.
    // "~A_1_c1.wav" leads to the question.
    if (process != process::GetChannel || !FileNameOnly(m_use.Grid.Cell(InputCell(process)).OutFile).contains("_c"))
        return true;
    return m_use.User.Ask(BoxKind::Warning,
                          "CHANNEL(X): Program may not be suitable as\n"
                          "Infile already contains Channel suffix _c .\nCONTINUE?",
                          Buttons::YesNo) == Answer::Yes;
}

// A cell that is run again reads the cell that its input came from, not itself. If that input is
// no cell's file, the left neighbour is used, as in CellInputFile.
CellPos InputFinder::InputCell(int process) const
{
    const CellPos current = m_use.Grid.Current();
    if (WorksOnSelectedCell(process))
        return m_use.Grid.Selected();
    if (WritesRowSource(process))
        return current.Source();
    if (!m_use.State.Process.RunInPlace || current.IsSource())
        return current;
    const CellPos input = InputCellOf(m_use.Grid, current);
    return m_use.Grid.Contains(input) ? input : current.Left();
}

int InputFinder::ChannelsOfCellFile(CellPos cell) const
{
    if (!m_use.Grid.Contains(cell))
        return 0;
    return m_use.State.Panels.UseSpareFile() ? m_use.File.Info.Channels : m_use.Grid.Cell(cell).ChannelCount();
}

ProcessInput InputFinder::InputAt(CellPos cell) const
{
    // A virtual copy has no files under its own name, so the input carries the name of the cell
    // that owns them.
    const CellPos owner = m_use.Grid.CellOfFileName(m_use.Grid.Cell(cell).OutFile);
    return {cell, CellName(m_use.Grid.Contains(owner) ? owner : cell), ChannelsOfCellFile(cell)};
}

ProcessInput InputFinder::PrepareInput(int process)
{
    ProcessInput input = InputAt(InputCell(process));
    if (!WorksOnSelectedCell(process) || !m_use.State.Patch.UseSelection())
        return input;

    const TimeSpan span = m_use.Scope.Span(input.Cell);
    const QString row = m_use.Convert.PrepareSelection(process, span.Start, span.End);
    // A different row text means that a cut was made under another name. If X comes back for a
    // cell in column 2, the input is named X_2 and its files begin with "~X_2". If the row is the
    // same, the name from InputAt stays, which may be the owner's.
    if (row != RowLetter(input.Cell.Row))
        input.CellName = row + '_' + QString::number(input.Cell.Col);

    // Data derived from the cut is that of its first channel only.
    const FileType type = GetProcessFileTypes(process).InType;
    if (input.IsSelectionCut() && type != FileType::Sound &&
        FileExists(m_use.State.Folders.TempDir + '~' + input.CellName + ExtensionOfFileType(type)))
        input.Channels = 1;
    return input;
}

QString InputFinder::InputLengthForProcess(const ProcessInput& input) const
{
    if (m_use.State.Process.RunInPlace && m_use.Grid.Current().IsSource())
        return "0";
    if (m_use.State.Panels.UseSpareFile())
        return m_use.File.Info.LengthText;

    const TCellRec& record = m_use.Grid.Cell(input.Cell);
    // A length that is missing, not a number or not above 0 is unknown. The file itself is then
    // read, and if that fails the recorded text is returned as it is.
    const bool unknown = ToReal(record.Length).value_or(0) <= 0 && FileExists(record.OutFile);
    return unknown && m_use.File.GetFileInfo(record.OutFile) ? m_use.File.Info.LengthText : record.Length;
}

// True means that processing may go on, either because there is no need to change rows or because
// the last cell now stands in the next one. At the last column of row 1, the new cell is row 2,
// column 1.
bool InputFinder::ContinueOnNextRow(ChannelKind kind)
{
    GridModel& grid = m_use.Grid;
    const CellPos last = grid.Current();
    if (kind == ChannelKind::NoSound || m_use.State.Process.RunInPlace || last.Col != grid.ColCount())
        return true;
    if (last.Row == grid.RowCount()) {
        m_use.User.Note("End of final patch row: no further processing possible.\n"
                        "Please select SAVE PATCH then CLEAR PATCH");
        return false;
    }

    m_use.State.Speech.SpeakText(
        "Message: End of patch row. Hit Carriage Return to continue on the next row or N to Cancel.");
    if (m_use.User.Ask(BoxKind::Warning, "END OF PATCHGRID ROW.\nContinue processing on next row [column 1]?",
                       Buttons::YesNo, kMainPlace) != Answer::Yes)
        return false;

    const CellPos next{last.Row + 1, 1};
    // The whole row has to be empty, not just the cell that is to be filled.
    if (grid.RowOccupied(next.Row)) {
        const QString refusal = "Sorry: next row is occupied.";
        m_use.State.Speech.SpeakText(refusal);
        m_use.User.Note(refusal);
        return false;
    }

    // The receiver must make the copy before emit returns, because the next line looks for it.
    // With a queued connection the cell would still be empty and the method would give up.
    emit VirtualCopyRequested(last, next);
    if (!grid.CellOccupied(next))
        return false;
    // The row's last column and the selection are set only once the copy is there, so a refusal
    // leaves the user at the old cell.
    grid.SetLastCol(next.Row, next.Col);
    m_use.Navigator.SelectGridCell(next);
    m_use.User.Note(QString("Cell %1 copied to %2.\nIf you need to re-edit this cell, please choose  %1, not %2.")
                        .arg(CellName(last), CellName(next)));
    return true;
}

} // namespace kv
