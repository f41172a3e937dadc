/*
 * Keeps the figures of the file being worked on in Info and passes them to the display and the
 * grid. GetFileInfo asks CDP and falls back on assumed figures, ReadDataFileLength takes a length
 * from a text file, and ShowCellLength reuses what a cell has stored. StoreInCell writes the
 * length and channels of Info into a cell, so one of these must have filled Info for the right
 * file first. Peaks take their own way into the grid, through StorePeaksInCell.
 */
#include "workspace/selection/CurrentFile.h"

#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"
#include "platform/text/Text.h"
#include "workspace/grid/ChannelFiles.h"

#include <algorithm>

namespace kv {
namespace {

constexpr int kDefaultSampleRate = 44100;

} // namespace

CurrentFile::CurrentFile(WorkspaceState& state, GridModel& grid, CellDisplay& display, TInfoFm& query, Dialogs& user)
    : m_state(state), m_grid(grid), m_display(display), m_query(query), m_user(user)
{
    // Gives TakeFigures nonzero values to fall back on from the first query.
    SetDefaultSoundProps();
}

// Only an existing file of a binary type is queried; anything else goes straight to the assumed
// figures. The result is true only if real figures were found.
bool CurrentFile::GetFileInfo(const QString& file)
{
    const FileType type = FileTypeOf(file);
    FileInfoAnswer answer;
    if (IsBinaryType(type) && FileExists(file)) {
        // Held in a named variable so that it lives to the end of the block, past the query.
        const auto busy = m_state.Status.BusyForNow();
        m_state.Status.Caption = kCaptionBase + "  GETTING FILE INFO...";
        answer = m_query.Query(file);
        m_state.Status.Caption = kCaptionBase;
    }

    if (answer.Info) {
        TakeFigures(*answer.Info);
        // CDP gives no peaks of an analysis; those of the sound made from it are what is heard.
        const QString sound = PathWithoutChannel(file) + ".wav";
        if (Info.Peaks.isEmpty() && type == FileType::Analysis && FileExists(sound)) {
            if (const std::optional<SoundFileInfo> heard = m_query.Query(sound).Info)
                Info.Peaks = heard->Peaks;
        }
        // Comes after the peaks of the sound have been filled in, so that the cell of an analysis
        // receives them too.
        StorePeaksInCell(file);
    } else {
        AssumeFigures(file);
        // The second comparison relies on the order of the FileType values: types after Envelope
        // get the shorter warning.
        m_state.Status.State = answer.Refused ? "CDP cannot get soundfile length."
                               : type > FileType::Envelope
                                   ? "WARNING: Infile length not available."
                                   : "WARNING: Infile length not available. File may not exist.";
    }
    // After a failure the display shows "0", although Info holds an assumed length of one second
    // for a named file.
    m_display.Length = answer.Info ? Info.LengthText : "0";
    m_display.Peaks = Info.Peaks;
    m_display.ShowChannelIndicator(Info.Channels, type);
    return answer.Info.has_value();
}

void CurrentFile::ReadDataFileLength(const QString& file)
{
    const std::optional<QStringList> lines = ReadLines(file);
    if (!lines)
        return;
    // The first word of the last line is the length: "0 60" followed by "2.5 64" gives 2.5.
    // Trimming first keeps blank lines at the end from being taken as the last line.
    QString time = Words(lines->join('\n').trimmed().section('\n', -1)).value(0);
    if (!ToReal(time)) {
        m_state.Speech.SpeakText("Cannot read file length");
        m_user.Warn("Cannot read File length - using notional length of 1 second");
        time = "1.000";
    }
    SetLength(time);
    m_display.Length = time;
}

// An absent number compares as less than 0.0, so only a positive length updates Info and the
// display. A stored zero is returned as it stands, and text that is no number gives "0".
QString CurrentFile::ShowCellLength(CellPos cell)
{
    const TCellRec& record = m_grid.Cell(cell);
    const std::optional<double> seconds = ToReal(record.Length);
    if (seconds > 0.0) {
        m_display.ShowCellFields(cell);
        SetLength(record.Length);
        // An unknown channel count leaves the earlier one in Info.
        if (record.ChannelCount() > 0)
            Info.Channels = record.ChannelCount();
    }
    return seconds ? record.Length : "0";
}

// Assumed figures are stored just like measured ones.
void CurrentFile::StoreInCell(CellPos cell)
{
    TCellRec& record = m_grid.Edit(cell);
    record.TakeLength(Info.LengthText);
    record.Channels = QString::number(Info.Channels);
}

void CurrentFile::OpenPlayerFor(const QString& file, CellPos cell)
{
    const QString base = PathWithoutChannel(file);
    const FileType type = FileTypeOf(file);
    // Sounds and analyses must exist themselves; for other types an analysis file beside them,
    // with "pch" added to the base name, has to be there.
    const bool audible = type == FileType::Sound || type == FileType::Analysis
                             ? FileExists(file)
                             : FileExists(base + "pch.ana") || FileExists(base + "pch_c1.ana");
    if (!audible)
        return;
    const bool isCellAnalysis = type == FileType::Analysis && file == m_grid.Cell(cell).OutFile;
    // Emitted before OpenPlayer, so a directly connected slot has finished before the player
    // opens.
    if (isCellAnalysis && m_state.Options.AutoFFT() && !FileExists(base + ".wav"))
        emit SynthesisNeeded(cell);
    emit m_state.Player.OpenPlayer();
}

// Sets no length or channel count. 44100 / 128 is 344.5, and the window count is its whole part.
void CurrentFile::SetDefaultSoundProps()
{
    Info.SampleRate = kDefaultSampleRate;
    Info.AnalChannels = 1024;
    Info.DecimationFactor = 128;
    Info.WindowCount = 344;
}

void CurrentFile::ClearFileProps()
{
    Info.LengthMs = 0;
    Info.SampleCount = 0;
    Info.Channels = 0;
    Info.Extensible = false;
}

// Everything comes from the new answer except these four figures, which keep their earlier value
// where the answer has 0. A sample rate of 0 after 44100 leaves 44100; a channel count of 0 is
// taken over.
void CurrentFile::TakeFigures(const SoundFileInfo& found)
{
    const SoundFileInfo earlier = std::exchange(Info, found);
    for (const auto figure : {&SoundFileInfo::SampleRate, &SoundFileInfo::AnalChannels,
                              &SoundFileInfo::DecimationFactor, &SoundFileInfo::WindowCount}) {
        if (Info.*figure == 0)
            Info.*figure = earlier.*figure;
    }
}

// An empty name means no file: length, samples and channels are 0, and the sample rate stays. A
// named file counts as one second of mono, thus 44100 samples.
void CurrentFile::AssumeFigures(const QString& file)
{
    ClearFileProps();
    Info.Peaks.clear();
    SetLength(file.isEmpty() ? "0.000000" : "1.000000");
    if (file.isEmpty())
        return;
    Info.SampleCount = kDefaultSampleRate;
    Info.Channels = 1;
    SetDefaultSoundProps();
}

void CurrentFile::StorePeaksInCell(const QString& file)
{
    const CellPos owner = m_grid.CellOfFileName(file);
    // The name alone does not prove ownership, so the peaks are stored only if the cell's output
    // is exactly this path.
    if (m_grid.Cell(owner).OutFile == file)
        m_grid.Edit(owner).SetPeakList(Info.Peaks);
}

void CurrentFile::SetLength(const QString& seconds)
{
    constexpr double kLongestMs = 2e9;
    Info.LengthText = seconds;
    // The small addition keeps a product such as 1000.9999999999 from being cut to 1000 by the
    // cast. The clamp turns negative lengths into 0 and holds the value within the range of a
    // 32-bit int.
    Info.LengthMs = static_cast<int>(std::clamp(Info.Seconds() * 1000 + 1e-6, 0.0, kLongestMs));
}

} // namespace kv
