/*
 * Carries out the menu commands that make text data: the data editor, breakpoint ratios,
 * transposition ratios and varibank filter files. The ratio commands share one path: check the
 * current cell's file, convert it to breakpoints where needed, write the ratios beside those and
 * copy them to their final place. An empty file name passed back along that path means that a step
 * failed or was refused, and the command then tells the user and stops. The varibank command is
 * spread over several clicks and goes by what the markers and the report window hold at each of
 * them.
 */
#include "editors/launch/DataCommands.h"

#include "editors/datatext/DataTable.h"
#include "editors/datatext/DerivedData.h"
#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"
#include "platform/text/Text.h"
#include "workspace/filetypes/FileType.h"
#include "workspace/processes/ProcessNumbers.h"
#include "workspace/processes/ShortNames.h"

namespace kv {
namespace {

const QString kVaribankBanner = "-------- GENERATE VARIBANK DATA --------\n";

/// The program's own files, which it replaces without asking.
bool IsScratchFile(const QString& file)
{
    return FileNameOnly(file).startsWith('~');
}

} // namespace

void DataCommands::RunDataEditorProcess(int process, int mode, const QString& inputFile)
{
    WorkspaceState& state = m_use.State;
    const bool isText = AcceptsInputType(inputFile, kTextDataInput, process) || IsDataFileType(inputFile);
    // A file that does not exist raises no question, so the editor can be opened without any
    // input.
    if (!isText && FileExists(inputFile)) {
        state.Speech.SpeakText("Input file may be unsuitable for text processing. Proceed anyway? Yes or No?");
        if (m_use.User.Ask(BoxKind::Warning, "Infile may be unsuitable for text processing.\nProceed anyway?",
                           Buttons::YesNo) != Answer::Yes) {
            TellStatus("Cancelled", "PROCESS CANCELLED");
            return;
        }
    }
    // Set before the editor opens, so these numbers stay even when the editor is cancelled; a
    // refusal of the question above leaves the old ones.
    state.Process.ProcessNo = process;
    state.Process.ProcessMode = mode;

    // Only text is handed on. A file of another kind leaves the input empty, also after a Yes.
    const QString input = isText ? inputFile : QString();
    // The third value is the input's name up to its first underscore: "bell_2.txt" gives "bell".
    const DataEditorResult result = m_use.Editor.OpenDataEditor(
        {input, state.Folders.UserDir, NameWithoutExt(input).section('_', 0, 0), process, mode});
    // No file name at all counts as a cancel, while a name without a file behind it means that the
    // run put nothing out. Only an existing file becomes the spare file and enters the history.
    if (!result.ResultFile) {
        TellStatus("Cancelled", "PROCESS CANCELLED");
    } else if (!FileExists(*result.ResultFile)) {
        TellStatus("DATA PAGE: NO FILE OUTPUT", "DATA PAGE: NO FILE OUTPUT");
    } else {
        state.Panels.SpareFile = *result.ResultFile;
        state.Panels.UseSpareFile = true;
        state.Panels.Showing = SidePanel::Spare;
        m_use.History.AddEntry({"Process :  " + ProcessShortName(state.Folders.BatDir, process), result.CommandLine});
    }
}

void DataCommands::Brk2Ratio1Click()
{
    GridModel& grid = m_use.Grid;
    // The result goes one cell to the right in the same row, so the last column has no place for
    // it. This is settled before any conversion is started.
    const CellPos next{grid.Current().Row, grid.Current().Col + 1};
    if (next.Col > grid.ColCount()) {
        m_use.User.Note("End of row. Cannot create another cell");
        return;
    }
    if (!CurrentFileExists("Breakpoint To Ratio"))
        return;

    const QString input = grid.Cell(grid.Current()).OutFile;
    const FileType type = FileTypeOf(input);
    QString breakpoints = type == FileType::Breakpoint ? input : QString();
    // These three types are converted first. A type that is neither one of them nor a breakpoint
    // file leaves the name empty and ends at the "not created" note below.
    if (type == FileType::Sound || type == FileType::Analysis || type == FileType::Pitch) {
        breakpoints = ConvertedInput(process::BreakpointToRatio);
        if (breakpoints.isEmpty()) {
            m_use.User.Note("Auto-conversion failed: cannot proceed.");
            return;
        }
    }
    const QString ratios = breakpoints.isEmpty() ? QString() : WriteRatioFile(breakpoints);
    const QString output = m_use.State.Folders.TempDir + CellFileBase(next) + ".brk";
    // The empty name is tested before the copy is tried. The next cell is edited only after the
    // copy has succeeded, so a failure up to here leaves its entry as it was.
    if (ratios.isEmpty() || !m_use.User.Check(CopyFilePlain(ratios, output), kMainPlace)) {
        m_use.User.Note("Breakpoint-Ratio: Outfile not created.");
        return;
    }

    m_use.State.Process.ProcessNo = process::BreakpointToRatio;
    // InFile is the file of the current cell, not the breakpoint file that a conversion may have
    // made on the way.
    grid.Edit(next) = {.CellName = CellName(next),
                       .ProgId = QString::number(process::BreakpointToRatio),
                       .OutFile = output,
                       .InFile = input};
    m_use.Loader.SetCellOutputFile(output);
    m_use.State.Patch.UndoName = ProcessShortName(m_use.State.Folders.BatDir, process::BreakpointToRatio);
    grid.RunList.AddToRunList(CellName(next));
}

void DataCommands::TranspBrk1Click()
{
    if (!CurrentFileExists("Transposition Ratio"))
        return;
    const QString extension = LowerExtensionOf(m_use.Grid.Cell(m_use.Grid.Current()).OutFile);
    // Breakpoint data needs no conversion and takes the other command's whole path, so its result
    // lands in the next cell and not in "ratio.brk".
    if (extension == ".brk") {
        Brk2Ratio1Click();
        return;
    }
    if (extension == ".frq") {
        m_use.User.Note("Function does not work with Pitch files (.frq).\nPlease convert to Pitch-breakpoint file.\n"
                        "See Menu: Pitch > Convert > Pitch to Breakpoint");
        return;
    }

    const QString pitch = ConvertedInput(process::TranspositionRatios);
    const QString output = m_use.State.Folders.UserDir + "ratio.brk";
    if (pitch.isEmpty()) {
        m_use.User.Note("Auto-conversion failed");
        return;
    }
    // Two questions are possible here: one for the ratio file beside the converted pitch, unless
    // that is a scratch file, and one for "ratio.brk", whose name is the same on every run.
    const QString ratios = WriteRatioFile(pitch);
    if (!ratios.isEmpty() && m_use.User.MayOverwrite(output) &&
        m_use.User.Check(CopyFilePlain(ratios, output), kMainPlace))
        m_use.User.Note("Transposition-Ratio: File " + output + " created.");
    else
        m_use.User.Note("Transposition-Ratio: Outfile not created.");
}

void DataCommands::VFilts1Click()
{
    // A filled second marker stands for "at least 2 times" here; the list of times itself is
    // tested again before the data is built.
    if (m_use.Markers.Marker(2).isEmpty()) {
        m_use.User.Note(kVaribankBanner + "This operation requires at least 2 time values.\n"
                                          "Please enter some times as Markers and select this Menu Item again.");
        return;
    }
    // The window's being open tells a later click from the first one. The first click shows it
    // empty and returns, and the next one reads what was typed.
    if (!m_use.Report.Showing()) {
        m_use.Report.ShowLines({});
        m_use.User.Note(
            kVaribankBanner +
            "\nIn the Report Window enter some frequency OR MIDI-pitch values.\n"
            "Enter the same number on each line.\nUse Carriage Return to start a new line. Wordwrap is ignored.\n\n"
            "Normally enter the same number of lines as Markers.\n"
            "If there are fewer lines than Markers, the last line will be duplicated.\n"
            "If more lines than Markers, the extra lines will be ignored.\n\n"
            "When finished, select this Menu Item again.");
        return;
    }
    const QStringList pitches = FilledLines(m_use.Report.Lines());
    if (pitches.isEmpty()) {
        m_use.User.Note("No pitch or freq. data entered!");
        return;
    }
    // The filter refuses a file whose lines have unequal numbers of values, so they are put right here.
    for (qsizetype line = 1; line < pitches.size(); ++line) {
        if (Words(pitches[line]).size() != Words(pitches[0]).size()) {
            m_use.User.Note(kVaribankBanner + "Line " + QString::number(line + 1) + " holds " +
                            QString::number(Words(pitches[line]).size()) + " values and line 1 holds " +
                            QString::number(Words(pitches[0]).size()) +
                            ".\nPlease enter the same number on each line and select this Menu Item again.");
            return;
        }
    }

    const QString prompt = "Enter Amplitude value (e.g. 0.708 or -3dB)";
    m_use.State.Speech.SpeakText("Input Query: " + prompt);
    // A cancelled query and an empty answer both end as an empty string, for which 0.708 is used
    // below. The text is not checked and goes into the file as typed.
    const QString amplitude = m_use.User.InputQuery("ENTER AMP VALUE", prompt, {}).value_or("").trimmed();
    const QStringList times = m_use.Markers.Unbroken();
    if (times.isEmpty())
        m_use.User.Note("Cannot proceed: no marker times entered.");
    else
        SaveVaribank(VaribankLines(times, pitches, amplitude.isEmpty() ? "0.708" : amplitude));
}

void DataCommands::SaveVaribank(const QStringList& lines)
{
    const QString path =
        m_use.User.SaveFile({.Title = "Save Varibank File As...",
                             .Folder = m_use.State.Folders.UserDir,
                             .Filter = "Text Files(.txt)|*.txt|Varibank File(.vbk)|*.vbk|All Files(*.*)|*.*|",
                             .FileName = "Varibank",
                             .DefaultExt = ".txt",
                             .FilterGivesExt = true});
    // After a cancel the typed pitches stay, ready for another try.
    if (path.isEmpty() || !m_use.User.Check(WriteLines(path, lines)))
        return;
    // Reached only after a successful write: the report then shows the saved filter lines in place
    // of the pitches.
    m_use.Report.Lines = lines;
    m_use.State.Status.State = "Varibank data saved to file: " + path;
}

bool DataCommands::CurrentFileExists(const QString& heading)
{
    // Callers only have to return on false, as the user has already been told by then.
    const QString input = m_use.Grid.Cell(m_use.Grid.Current()).OutFile;
    if (!FileExists(input))
        m_use.User.Error("-------- " + heading + " ---------\nCannot proceed. Input file: \n" + input +
                             " does not exist. ",
                         kMainPlace);
    return FileExists(input);
}

QString DataCommands::ConvertedInput(int process)
{
    // The conversion may name its file without a folder, in which case it is looked for in the
    // temporary folder.
    const QString file = ResolveStoredPath(m_use.Convert.AutoConvertInput(process, 1, m_use.Grid.Current()),
                                           m_use.State.Folders.TempDir);
    if (FileTypeOf(file) != FileType::Breakpoint || !FileExists(file))
        return {};
    // Existing is not enough: at least one line must hold a time and a value.
    if (HasBreakpointData(LinesOf(file)))
        return file;
    // A sound without pitch leaves an empty file, which the next conversion would take as done.
    if (IsScratchFile(file))
        EraseFile(file);
    return {};
}

QString DataCommands::WriteRatioFile(const QString& input)
{
    const QStringList lines = LinesOf(input);
    if (!HasBreakpointData(lines))
        return {};
    const QString file = RatioFileName(input);
    // RatioFileName adds its letter at the end of the name, so a leading "~" is kept: "~a1.brk"
    // becomes "~a1R.brk", still a scratch file, and is replaced without a question. For other
    // names the user decides.
    const bool mayWrite = IsScratchFile(file) || m_use.User.MayOverwrite(file);
    return mayWrite && m_use.User.Check(WriteLines(file, RatioLines(lines)), kMainPlace) ? file : QString();
}

void DataCommands::TellStatus(const QString& spoken, const QString& shown)
{
    m_use.State.Speech.SpeakText(spoken);
    m_use.State.Status.State = shown;
}

} // namespace kv
