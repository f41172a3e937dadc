/*
 * Turns a picked cell or file into a name in the temporary folder and adds it to the waiting
 * process's further inputs. A picked cell is first checked, then converted or cut to the type
 * needed, and taken only if the resulting file exists. An outside file is loaded into a free row
 * and then goes the same way as a cell. RefreshCellInputs does similar work on the stored inputs
 * of a cell that runs again. Names are passed about without a folder, so TempDir is put in front
 * wherever a file is touched.
 */
#include "workspace/inputs/InputPicker.h"

#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"
#include "platform/text/Text.h"
#include "workspace/grid/ChannelFiles.h"
#include "workspace/processes/ProcessNumbers.h"
#include "workspace/processes/ProcessSet.h"

#include <algorithm>

namespace kv {

namespace {

// For these processes an input of several channels is replaced by its first channel, both when
// picked and when refreshed.
constexpr ProcessSet kTakesMonoInputs{"117, 124-137, 1171, 1243, 6010"};

} // namespace

void InputPicker::PickInputFromCell(CellPos cell)
{
    const TCellRec& record = m_use.Grid.Cell(cell);
    if (!FileExists(record.OutFile) || Refuses(cell))
        return;

    const auto busy = m_use.State.Status.BusyForNow();
    const int process = m_use.Inputs.Process();
    m_use.State.Process.ProcessNo = process;
    QString name = process == process::PasteSegment ? MakePasteFile(cell) : FileOfRequiredType(cell);
    // FileOfRequiredType may already have found a first-channel file, which must not be extracted
    // again.
    if (!name.isEmpty() && kTakesMonoInputs.Contains(process) && record.ChannelCount() != 1 &&
        !IsFirstChannelFile(name))
        name = m_use.Copier.ExtractFirstChannel(m_use.State.Folders.TempDir + name);

    // This is where a failed conversion shows: a name may come back although its file was never
    // written.
    if (FileExists(m_use.State.Folders.TempDir + name)) {
        m_use.Inputs.AddSecondaryInput(name);
        return;
    }
    m_use.User.Error("Required file could not be selected.\nPlease click on a cell of the correct file-type.\n"
                     "If necessary, you may have to create this.",
                     kMainPlace);
}

bool InputPicker::Refuses(CellPos cell)
{
    const TCellRec& record = m_use.Grid.Cell(cell);
    const int process = m_use.Inputs.Process();
    // Compares the files, not the cells, so two cells that share a file are refused as well.
    if (process == process::Glide && record.OutFile == m_use.Grid.Cell(m_use.Grid.Current()).OutFile) {
        m_use.User.Error("GLIDE: Infiles 1 and 2 must not be the same.\nPlease select a file from a different cell",
                         kMainPlace);
        return true;
    }
    if (process == process::StereoToMultichannel && record.ChannelCount() != 2) {
        m_use.User.Error("MchStereo: Infile 2,[3 etc.] must be STEREO.\nPlease convert to stereo and reselect.",
                         kMainPlace);
        // Unlike the Glide refusal, which lets the user pick another cell, this one ends the
        // picking, as the file has to be converted first.
        m_use.Inputs.CancelInputs();
        return true;
    }
    return false;
}

QString InputPicker::MakePasteFile(CellPos cell)
{
    // A second pick will be refused, and must leave the first one's file and time alone.
    SegmentPaste& paste = m_use.Paste;
    if (!m_use.Inputs.List.IsEmpty())
        return m_use.Inputs.List.Label(0);

    const TCellRec& record = m_use.Grid.Cell(cell);
    m_use.State.Patch.UseSelection = true;
    // A negative loop start counts as the beginning, and a loop end of -1 as the end of the sound.
    // With both at -1 the segment runs from 0 to the cell's full length.
    paste.PasteInsertTime = SecondsText(std::max(record.LoopStart, 0.0));
    paste.PasteCell = cell;
    paste.PasteFile = m_use.Convert.SavePasteFile(cell, paste.PasteInsertTime,
                                                  record.LoopEnd > -1 ? SecondsText(record.LoopEnd) : record.Length);
    paste.MatchPasteChannels(m_use.Grid.Current());
    // PasteFile is read after MatchPasteChannels, so that a change made there reaches the returned
    // name.
    return FileNameOnly(paste.PasteFile);
}

/// A bare name, converted from the cell's file if need be; empty when that cannot be done.
QString InputPicker::FileOfRequiredType(CellPos cell)
{
    const QString own = FileNameOnly(m_use.Grid.Cell(cell).OutFile);
    const int process = m_use.Inputs.Process();
    const FileType required = m_use.Inputs.RequiredType();
    const FileType type = FileTypeOf(own);
    // An envelope passes unconverted for this one process, whatever type is required.
    if (type == required || (type == FileType::Envelope && process == process::MakeSpectrumWithEnvelope))
        return own;

    const QString whole = PathWithoutChannel(own) + ExtensionOfFileType(required);
    // A file of the required type that already lies beside the cell's own is used before anything
    // is converted. The whole file is preferred to the first channel alone.
    for (const QString& candidate : {whole, FirstChannelName(whole)}) {
        if (FileExists(m_use.State.Folders.TempDir + candidate))
            return candidate;
    }
    if (!ConversionPossible(type, required))
        return {};
    if (required == FileType::Sound) {
        m_use.Convert.SynthesizeAnalysis(m_use.Grid.CellOfFileName(own));
        // The name is returned unchecked; PickInputFromCell tests whether the file was made.
        return whole;
    }
    const QString converted = FileNameOnly(m_use.Convert.AutoConvertInput(process, 2, m_use.Grid.CellOfFileName(own)));
    // Getting the same name back means that nothing was converted, and the file was already found
    // to be of the wrong type.
    return converted == own ? QString() : converted;
}

void InputPicker::TakeOpenedFile(const QString& file)
{
    if (m_use.Inputs.List.IsEmpty())
        PickInputFromFile(file);
    else
        m_use.Inputs.AddSecondaryInput(file);
}

void InputPicker::PickInputFromFile(const QString& file)
{
    if (!FileExists(file))
        return m_use.User.Note("Selected file does not exist!");

    GridModel& grid = m_use.Grid;
    // Row 0 is the header, so the search starts at 1. With rows 1 and 2 occupied it stops at 3,
    // which may lie below the last row; the Contains test catches a full grid.
    CellPos source{1, 0};
    while (grid.RowOccupied(source.Row))
        ++source.Row;
    if (!grid.Contains(source)) {
        return m_use.User.Error("The patchgrid has no spare rows for this input.\n"
                                "Please expand the number of rows or clear a row and try again.",
                                kMainPlace);
    }

    // Loading needs the new row selected, but Refuses and MakePasteFile compare with the current
    // cell. It must therefore be the first input's cell again before the pick.
    const CellPos firstInput = grid.Current();
    m_use.Navigator.SelectGridCell(source);
    m_use.Loader.LoadFile(LoadKind::RowSource, file);
    m_use.Navigator.SetCurrentCell(firstInput);
    PickInputFromCell(source);
}

void InputPicker::ImportFromPool(bool poolIsEmpty, const QString& selected)
{
    m_use.State.Speech.SpeakText("Input added from Pool.");
    if (poolIsEmpty)
        Refuse("File List is empty: no files to import.");
    else if (selected.isEmpty())
        Refuse("Please select an item from the File List and try again");
    else if (FileExists(selected))
        m_use.Opener.RouteOpenedFile(selected);
}

// Where a transposition file is required, the selector offers pitch files. Other data goes through
// the general data-file selector, and nothing opens when no type is required.
void InputPicker::OpenForInputType()
{
    const FileType type = m_use.Inputs.RequiredType();
    if (IsBinaryType(type))
        m_use.Opener.OpenFileOfType(type == FileType::Transposition ? FileType::Pitch : type);
    else if (type != FileType::None)
        m_use.Opener.OpenDataFile();
}

// Reads the list of inputs stored in the cell's own folder, renews each name in its place and
// writes the list back only if a name changed.
void InputPicker::RefreshCellInputs(CellPos cell, int process)
{
    const QString listFile = m_use.State.Folders.TempDir + CellFileBase(cell) + '/' + kInputsListName;
    const QStringList stored = LinesOf(listFile);
    QStringList names;
    for (const QString& name : stored)
        names << RefreshedInput(name, process);
    // When the list cannot be written the records stay untouched, so they still agree with the
    // list on disk.
    if (names == stored || !m_use.User.Check(WriteScratchLines(listFile, names), kMainPlace))
        return;
    // The grid's cell and the command record both hold this text and have to change together.
    m_use.State.Process.CmdRec.Infile2 = m_use.Grid.Edit(cell).Infile2 = InputsText(names, "  ").trimmed();
}

QString InputPicker::RefreshedInput(const QString& name, int process)
{
    // Copies of outside files and paste files stay as they are.
    const CellPos cell = m_use.Grid.CellOfFileName(name);
    // A name counts as the cell's own file only if, without its channel mark, it equals the cell's
    // base name. Merely leading to an occupied cell is not enough.
    if (!m_use.Grid.CellOccupied(cell) || BaseNameNoChannel(name) != CellFileBase(cell))
        return name;

    const TCellRec& record = m_use.Grid.Cell(cell);
    // The stored input may be a conversion: if a spectrum was listed and the cell holds a sound,
    // the sound is converted anew and not listed itself.
    const bool sameType = FileTypeOf(name) == FileTypeOf(record.OutFile);
    const QString file = sameType ? record.OutFile : m_use.Convert.AutoConvertInput(process, 2, cell);
    // If the conversion does not give the stored type, the old name is kept, so the process never
    // gets a type it did not have before.
    if (FileTypeOf(file) != FileTypeOf(name))
        return name;
    // Repeats the reduction made at the pick, so that the first channel is taken from the cell's
    // present sound.
    if (FileTypeOf(name) == FileType::Sound && record.ChannelCount() > 1 && kTakesMonoInputs.Contains(process))
        return m_use.Copier.ExtractFirstChannel(m_use.State.Folders.TempDir + FileNameOnly(file));
    return FileNameOnly(file);
}

void InputPicker::Refuse(const QString& message) const
{
    m_use.State.Speech.SpeakText("Message: " + message);
    m_use.User.Error(message, kMainPlace);
}

} // namespace kv
