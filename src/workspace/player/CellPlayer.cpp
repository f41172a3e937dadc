/*
 * Keeps one Transport on the sound of the selected cell, or of the spare file, and keeps that
 * cell's loop points in the grid. A change in the grid starts a timer, whose Follow opens or
 * closes the player; TakeCellLoop then copies the cell's loop into Transport, and StoreLoop writes
 * edits back. m_cell remembers whose loop is loaded, so an edit goes to that cell. While Transport
 * is Ready it follows the selection; an open player in another state is left alone by grid
 * changes. A negative LoopEnd means that the cell has no Selection.
 */
#include "workspace/player/CellPlayer.h"

#include "platform/files/Paths.h"
#include "platform/text/Text.h"
#include "workspace/grid/ChannelFiles.h"
#include "workspace/processes/ProcessNumbers.h"

#include <QScopedValueRollback>

#include <algorithm>

namespace kv {
namespace {

const QString kNoSelection = QStringLiteral("[none]");
/// A cell's length is stored to six decimals, its loop end to the sample.
constexpr double kLengthTolerance = 1e-6;
/// CDP cannot insert closer to the end of a sound than the length of its splice.
constexpr double kInsertMargin = 0.026;

/// The sound that stands for a file: itself, or the resynthesis of an analysis (for pitch data, of the analysis that
/// it was found in). Empty when there is none.
QString SoundOf(const QString& file)
{
    const QString extension = LowerExtensionOf(file);
    if (extension == ".wav")
        return file;
    // For a file without a channel ending, x.ana is heard as x.wav and x.frq as xpch.wav.
    const QString sibling = PathWithoutChannel(file) + (extension == ".frq" ? "pch.wav" : ".wav");
    return (extension == ".ana" || extension == ".frq") && FileExists(sibling) ? sibling : QString();
}

/// The analysis through which a file without a sound can be heard. Empty when there is none.
QString AnalysisOf(const QString& file)
{
    if (LowerExtensionOf(file) == ".ana")
        return file;
    if (LowerExtensionOf(file) == ".frq") {
        for (const char* ending : {"pch.ana", "pch_c1.ana"}) {
            if (FileExists(PathWithoutChannel(file) + ending))
                return PathWithoutChannel(file) + ending;
        }
    }
    return {};
}

bool IsPlayable(const QString& file)
{
    return FileExists(file) && QStringList{".wav", ".ana", ".frq"}.contains(LowerExtensionOf(file));
}

QString SelectionLengthText(double length, LoopPoint edited)
{
    // An edit of the start shows "0" for a length of zero or less; an edit of the end shows "< 0"
    // when it falls before the start.
    if (edited == LoopPoint::Start)
        return length > 0 ? SecondsText(length) : "0";
    return length >= 0 ? SecondsText(length) : "< 0";
}

} // namespace

QString RoundedSecondsText(double seconds)
{
    return Fixed(seconds, 3, 5);
}

CellPlayer::CellPlayer(WorkspaceState& state, Dialogs& dialogs, GridModel& grid, const MarkerList& markers,
                       AudioOutput& output)
    : Transport(output, state.Settings, &markers), SelectionLength(kNoSelection), m_state(state), m_dialogs(dialogs),
      m_grid(grid), m_markers(markers)
{
    connect(&state.Player, &PlayerLink::OpenPlayer, this, &CellPlayer::OpenPlayer);
    connect(&state.Player, &PlayerLink::ClosePlayer, this, &CellPlayer::ClosePlayer);
    // Before :: C++ looks only for types and namespaces, so &Transport::Stop means the class,
    // while Transport alone is the member.
    connect(&state.Player, &PlayerLink::Stop, &Transport, &Transport::Stop);
    connect(&Transport, &Transport::LoopEdited, this, &CellPlayer::StoreLoop);
    connect(&Transport, &Transport::Failed, this, &CellPlayer::ShowFailure);
    connect(&Transport, &Transport::Changed, this, [this] { m_state.Player.Playing = Transport.IsPlaying(); });

    // With the default interval of 0 the timer fires when control returns to the event loop, and
    // each start restarts it, so a burst of grid changes leads to one Follow.
    m_followSoon.setSingleShot(true);
    connect(&m_followSoon, &QTimer::timeout, this, &CellPlayer::Follow);
    connect(&grid, &GridModel::Changed, &m_followSoon, qOverload<>(&QTimer::start));
    state.Panels.UseSpareFile.OnChange(this, [this](bool) { m_followSoon.start(); });
}

void CellPlayer::OpenPlayer()
{
    m_closedAsAsked = false;
    const QString sound = SoundOf(ChosenFile());
    // A sound that is already loaded and Ready is not opened again. When it is the spare file and
    // its loop is in place, TakeCellLoop is skipped as well, or it would overwrite loop points
    // that no cell stores.
    if (Transport.State() != PlayState::Ready || !Transport.Shows(sound))
        Transport.Open(sound, CellLength(m_grid.Selected()));
    else if (UsesSpareFile() && !m_cell.IsValid())
        return;
    TakeCellLoop();
}

void CellPlayer::OpenPlayerIfPlayable()
{
    if (IsPlayable(ChosenFile()))
        OpenPlayer();
}

void CellPlayer::ClosePlayer()
{
    if (Transport.State() != PlayState::Ready)
        CloseWholly();
    else
        Transport.ReleaseFile();
    // Follow may reopen the player from the event loop, so a command that needs the file free
    // should finish with it before returning there.
    m_followSoon.start();
}

void CellPlayer::CloseAsAsked()
{
    CloseWholly();
    m_closedAsAsked = true;
}

void CellPlayer::CloseWholly()
{
    Transport.Close(CellLength(m_grid.Selected()));
    TakeCellLoop();
}

void CellPlayer::Play()
{
    const QString file = ChosenFile();
    if (UsesSpareFile()) {
        if (LowerExtensionOf(file) != ".wav")
            return;
        m_state.Panels.Showing = SidePanel::Spare;
        m_state.Status.State = "PLAYING SPARE FILE: uncheck Spare File if incorrect.";
    } else if (!FileExists(file)) {
        return m_dialogs.Error("File does not exist.", kMainPlace);
    }

    const QString sound = SoundOf(file);
    if (sound.isEmpty()) {
        // An analysis without a resynthesis is passed on by signal; when neither can be found,
        // Play ends without a message.
        if (const QString analysis = AnalysisOf(file); !analysis.isEmpty())
            emit SpectralFileChosen(analysis);
        return;
    }
    // A player that has left Ready and still shows this sound skips this and plays on. On a first
    // play the loop as shown is written into the cell.
    if (!Transport.Shows(sound) || Transport.State() == PlayState::Ready) {
        OpenPlayer();
        if (Transport.HasSound())
            StoreLoop(LoopPoint::End);
    }
    Transport.Play();
}

void CellPlayer::AutoPlay()
{
    if (Transport.State() != PlayState::Ready)
        return;
    const QScopedValueRollback autoPlaying(m_autoPlaying, true);
    Play();
}

QString CellPlayer::SelectionStartText() const
{
    return SecondsText(std::max(m_grid.Cell(m_grid.Selected()).LoopStart, 0.0));
}

QString CellPlayer::SelectionEndText() const
{
    const double end = m_grid.Cell(m_grid.Selected()).LoopEnd;
    return SecondsText(end >= 0 ? end : SecondsOf(m_grid.Selected()));
}

bool CellPlayer::LoopCoversWholeFile() const
{
    const TCellRec& cell = m_grid.Cell(m_grid.Current());
    // A length of 1.2345678 is stored as 1.234568, so without the tolerance a loop end at the true
    // length would not count as the end of the file.
    return cell.LoopStart <= 0 && (cell.LoopEnd < 0 || cell.LoopEnd >= SecondsOf(m_grid.Current()) - kLengthTolerance);
}

QString CellPlayer::GetProcessStartTime(int processNo) const
{
    const QString start = m_state.Patch.UseSelection() ? SelectionStartText() : "0";
    // A sound of 2 s gives 1.974 as the latest insert, so a start of 1.99 becomes 1.974; a sound
    // shorter than the margin gives 0.
    const double latest = CellLength(m_grid.Current()) - kInsertMargin;
    return processNo == process::Insert && ToReal(start) >= latest ? SecondsText(std::max(latest, 0.0)) : start;
}

QString CellPlayer::GetMarkerTime(MarkerSide side) const
{
    const QString text = (side == MarkerSide::Left ? m_markers.From() : m_markers.To()).trimmed();
    const QString& length = m_grid.Cell(m_grid.Selected()).Length;
    const std::optional<double> time = ToReal(text);
    if (!time)
        return side == MarkerSide::Left ? "0" : length;
    if (*time < 0)
        return "0";
    // At or past the end the stored text itself is returned, because MarkersMarkAPart compares
    // strings: a right marker of "2" on a length of "2.000000" then counts as the end.
    return *time >= CellLength(m_grid.Selected()) ? length : text;
}

bool CellPlayer::MarkersMarkAPart() const
{
    return ToReal(GetMarkerTime(MarkerSide::Left)).value_or(0) > 0 ||
           GetMarkerTime(MarkerSide::Right) != m_grid.Cell(m_grid.Selected()).Length;
}

double CellPlayer::CellLength(CellPos cell) const
{
    return ToReal(m_grid.Cell(cell).Length).value_or(0);
}

QString CellPlayer::ChosenFile() const
{
    if (UsesSpareFile())
        return m_state.Panels.SpareFile();
    return m_grid.CellOccupied(m_grid.Selected()) ? m_grid.Cell(m_grid.Selected()).OutFile : QString();
}

double CellPlayer::SecondsOf(CellPos cell) const
{
    const bool isLoaded = Transport.Shows(SoundOf(m_grid.Cell(cell).OutFile));
    return isLoaded ? Transport.Length() : CellLength(cell);
}

// Until it plays, the player shows whatever PLAY would play: a cell that holds a sound is never shown blank.
void CellPlayer::Follow()
{
    if (Transport.State() != PlayState::Ready && Transport.IsOpen())
        return;
    // After CloseAsAsked the flag keeps grid changes from reopening the player; OpenPlayer clears
    // it.
    if (IsPlayable(ChosenFile()) && !m_closedAsAsked)
        OpenPlayer();
    else
        CloseWholly();
}

void CellPlayer::TakeCellLoop()
{
    m_cell = UsesSpareFile() ? CellPos() : m_grid.Selected();
    const TCellRec& cell = m_grid.Cell(m_cell);
    Transport.RestoreLoop(cell.LoopStart, cell.LoopEnd);
    // A Selection kept from a longer sound of the cell shows what is left of it in this one.
    SelectionLength = cell.LoopEnd < 0
                          ? kNoSelection
                          : SelectionLengthText(Transport.LoopEnd() - Transport.LoopStart(), LoopPoint::End);
}

void CellPlayer::StoreLoop(LoopPoint edited)
{
    if (!m_grid.CellOccupied(m_cell))
        return;
    // A follow that was already waiting belongs to an earlier change and must survive; only one
    // that this edit started is stopped.
    const bool wasDue = m_followSoon.isActive();
    TCellRec& cell = m_grid.Edit(m_cell);
    cell.LoopStart = Transport.LoopStart();
    cell.LoopEnd = Transport.LoopEnd();
    SelectionLength = SelectionLengthText(cell.LoopEnd - cell.LoopStart, edited);
    if (!wasDue)
        m_followSoon.stop(); // There is nothing to follow in the player's own edit.
}

void CellPlayer::ShowFailure(const QString& message)
{
    if (m_autoPlaying)
        m_state.Status.State = QString(message).replace('\n', ". ");
    else
        m_dialogs.Note(message);
}

} // namespace kv
