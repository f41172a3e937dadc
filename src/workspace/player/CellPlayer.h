#pragma once

#include "platform/dialogs/Dialogs.h"
#include "workspace/grid/GridModel.h"
#include "workspace/markers/MarkerList.h"
#include "workspace/state/WorkspaceState.h"
#include "workspace/transport/Transport.h"

#include <QObject>
#include <QTimer>

namespace kv {

/// A time to the millisecond, as the parameter page is given it.
QString RoundedSecondsText(double seconds);

enum class MarkerSide { Left, Right };

/// The main window's player: it plays the selected cell or the spare file, and its loop points are that cell's
/// Selection. It answers the requests of `state.Player`, except Play, which is for a window to pass to AutoPlay.
class CellPlayer : public QObject {
    Q_OBJECT
public:
    CellPlayer(WorkspaceState& state, Dialogs& dialogs, GridModel& grid, const MarkerList& markers,
               AudioOutput& output);

    kv::Transport Transport;
    /// The length of the Selection, as it is shown.
    Watched<QString> SelectionLength;

    void OpenPlayer();
    /// As OpenPlayer, but only when the file is one that can be heard.
    void OpenPlayerIfPlayable();
    /// Lets go of the file. A player that has not played yet stays ready, for the many commands that close it only
    /// in passing; one that has played closes, and opens again on what the selected cell holds.
    void ClosePlayer();
    void CloseWholly();
    /// The user's own CLOSE: the player stays closed until a sound is chosen.
    void CloseAsAsked();

    void Play();
    /// Plays a sound that has just been opened. A missing device is not worth a message box after every run.
    void AutoPlay();

    QString SelectionStartText() const;
    QString SelectionEndText() const;
    /// Of the current cell.
    bool LoopCoversWholeFile() const;
    QString GetProcessStartTime(int processNo) const;
    /// A marker of the pair shown, limited to the selected cell's sound.
    QString GetMarkerTime(MarkerSide side) const;
    /// Whether the markers shown mark less than the whole of the selected cell's sound, as they do at rest.
    bool MarkersMarkAPart() const;

signals:
    /// The file has no sound of its own to play.
    void SpectralFileChosen(const QString& path);

private:
    bool UsesSpareFile() const { return m_state.Panels.UseSpareFile(); }
    QString ChosenFile() const;
    double CellLength(CellPos cell) const;
    /// The same, but to the sample when the cell's sound is loaded.
    double SecondsOf(CellPos cell) const;

    void Follow();
    void TakeCellLoop();
    void StoreLoop(LoopPoint edited);
    void ShowFailure(const QString& message);

    WorkspaceState& m_state;
    Dialogs& m_dialogs;
    GridModel& m_grid;
    const MarkerList& m_markers;
    /// The cell that the loop points belong to; none while they are the spare file's.
    CellPos m_cell;
    QTimer m_followSoon;
    bool m_autoPlaying = false;
    bool m_closedAsAsked = false;
};

} // namespace kv
