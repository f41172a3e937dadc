#pragma once

#include "platform/dialogs/Dialogs.h"
#include "runengine/info/TInfoFm.h"
#include "workspace/selection/CellDisplay.h"

#include <QObject>

namespace kv {

/// The figures of the file last looked at, which the parameter windows and editors start from.
class CurrentFile : public QObject {
    Q_OBJECT
public:
    CurrentFile(WorkspaceState& state, GridModel& grid, CellDisplay& display, TInfoFm& query, Dialogs& user);

    /// Figures that a file does not have, such as a sound's analysis channels, keep their earlier values.
    SoundFileInfo Info;

    /// Queries the file and shows its figures. When that fails it warns, assumes a second of mono and returns false.
    bool GetFileInfo(const QString& file);

    /// The time on a breakpoint file's last line becomes the length.
    void ReadDataFileLength(const QString& file);

    /// Takes the length and channels from the cell's record, with no query. Returns the length in seconds as text.
    QString ShowCellLength(CellPos cell);

    /// Gives the cell the length and channel count last found.
    void StoreInCell(CellPos cell);

    /// Opens the player if the file can be heard, directly or through the sound or analysis made from it.
    void OpenPlayerFor(const QString& file, CellPos cell);

    void SetDefaultSoundProps();
    void ClearFileProps();

signals:
    /// The cell's analysis has no sound to play yet.
    void SynthesisNeeded(kv::CellPos cell);

private:
    void TakeFigures(const SoundFileInfo& found);
    void AssumeFigures(const QString& file);
    void StorePeaksInCell(const QString& file);
    void SetLength(const QString& seconds);

    WorkspaceState& m_state;
    GridModel& m_grid;
    CellDisplay& m_display;
    TInfoFm& m_query;
    Dialogs& m_user;
};

} // namespace kv
