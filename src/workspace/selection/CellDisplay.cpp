/*
 * Publishes what is known about a cell through watched values that the display follows.
 * ShowCellFields copies the stored record, whereas CurrentFile also writes freshly measured
 * length, channels and peaks straight into the same values. The file name and the status texts are
 * set by separate calls, so a caller that changes the cell has to update them as well.
 * PeakDropText compares the peaks now shown with the stored peaks of the input cell.
 */
#include "workspace/selection/CellDisplay.h"

#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"
#include "platform/text/Text.h"

#include <cmath>
#include <optional>

namespace kv {

void CellDisplay::ShowCellFields(CellPos cell)
{
    if (!m_grid.CellOccupied(cell))
        return ClearCellFields();
    const TCellRec& record = m_grid.Cell(cell);
    Position = cell;
    Length = record.Length;
    ShowChannelIndicator(record.ChannelCount(), FileTypeOf(record.OutFile));
    ShowCellPeaks(cell);
}

// The length becomes empty here, not the "(secs)" it starts with.
void CellDisplay::ClearCellFields()
{
    Position = CellPos{};
    Length = QString();
    Channels = ShownChannels{};
    Peaks = QStringList();
}

void CellDisplay::ShowCellPeaks(CellPos cell)
{
    Peaks = m_grid.Cell(cell).PeakList();
}

void CellDisplay::ShowCellFileName(const QString& file, CellPos cell)
{
    const QString& savedAs = m_grid.Cell(cell).SavedAs;
    const QString& shown = savedAs.isEmpty() ? file : savedAs;
    // Only a cell that is no source and has no saved name gets the asterisk: "/tmp/x.wav" is then
    // shown as "* x.wav".
    const QString unsavedMark = !cell.IsSource() && savedAs.isEmpty() ? "* " : "";
    File = {.Name = unsavedMark + FileNameOnly(shown),
            .Folder = FolderOf(shown),
            .Type = FileTypeOf(shown),
            .Missing = !shown.isEmpty() && !FileExists(shown)};
}

void CellDisplay::ShowCellStatus(CellStatus kind)
{
    if (kind == CellStatus::Nil) {
        m_state.Status.Cell = "Cell:       [nil]";
        return;
    }
    const CellPos cell = kind == CellStatus::Selected ? m_grid.Selected() : m_grid.Current();
    const QString in = FileNameOnly(m_grid.Cell(cell).InFile);
    const QString out = FileNameOnly(m_grid.Cell(cell).OutFile);
    // Without an output file the previous status text stays.
    if (out.isEmpty())
        return;
    // A source whose input is named like the file of a cell shows that name; any other source
    // shows just "Source".
    const bool fromOutside = cell.IsSource() && CellNameOfFile(in).isEmpty();
    m_state.Status.Cell = "Cell: " + CellName(cell) + "   In: " + (fromOutside ? "Source" : in) + "  Out: " + out;
    // The general status line is overwritten only if the cell has a list of further inputs.
    if (const QString inputs = Input2StatusOfCell(cell); !inputs.isEmpty())
        m_state.Status.State = inputs;
}

namespace {

/// A fall of the peak that a composer should know of: a quarter of the level.
constexpr double kSteepDropDb = -12;

// Takes the first word of each entry as its level. Starting from 0 means that only levels above 0
// count, so silence or unreadable entries give no value, and the division in PeakDropText never
// meets a zero.
std::optional<double> HighestPeak(const QStringList& peaks)
{
    std::optional<double> highest;
    for (const QString& peak : peaks) {
        if (const std::optional<double> value = ToReal(Words(peak).value(0)); value && *value > highest.value_or(0))
            highest = value;
    }
    return highest;
}

} // namespace

QString CellDisplay::PeakDropText() const
{
    const CellPos cell = Position();
    if (!cell.IsValid() || cell.IsSource())
        return {};
    const CellPos named = m_grid.CellOfFileName(m_grid.Cell(cell).InFile);
    // The input is the cell that the input file is named after. If that is no cell of the grid, or
    // the cell itself, the left neighbour stands in.
    const CellPos input = m_grid.Contains(named) && named != cell ? named : CellPos{cell.Row, cell.Col - 1};
    const std::optional<double> out = HighestPeak(Peaks());
    const std::optional<double> in = HighestPeak(m_grid.Cell(input).PeakList());
    if (!out || !in || *out <= 0)
        return {};
    // With peaks of 0.1 out and 0.5 in, 20 * log10(0.2) is -14.0 dB, which is reported; 0.2 out
    // gives -8.0 dB and an empty text.
    const double change = 20 * std::log10(*out / *in);
    return change <= kSteepDropDb ? QString::number(change, 'f', 1) + " dB below " + CellName(input) : QString();
}

// Reads the list kept in the cell's own folder under TempDir; a source, or a cell without a
// readable list, gives an empty text.
QString CellDisplay::Input2StatusOfCell(CellPos cell) const
{
    if (cell.IsSource())
        return {};
    const auto inputs = ReadLines(m_state.Folders.TempDir + CellFileBase(cell) + '/' + kInputsListName);
    return inputs ? "In 2: " + inputs->join(", ") : QString();
}

// Position, length, channels and peaks stay; ClearCellFields handles those. Clearing UndoName also
// concerns the Undo menu item, whose caption watches it.
void CellDisplay::ClearCellDisplay()
{
    File = ShownFile{};
    ShowCellStatus(CellStatus::Nil);
    m_state.Patch.UndoName = std::nullopt;
}

} // namespace kv
