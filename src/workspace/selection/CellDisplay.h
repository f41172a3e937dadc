#pragma once

#include "workspace/filetypes/FileType.h"
#include "workspace/grid/GridModel.h"
#include "workspace/state/WorkspaceState.h"

namespace kv {

inline const QString kNoLengthText = QStringLiteral("(secs)");

struct ShownFile {
    QString Name;
    QString Folder;
    FileType Type = FileType::None;
    bool Missing = false;

    bool operator==(const ShownFile&) const = default;
};

struct ShownChannels {
    /// 0 hides the indicator.
    int Count = 0;
    FileType Type = FileType::None;

    bool operator==(const ShownChannels&) const = default;
};

enum class CellStatus { Nil, Selected, Current };

/// What the strip above the player and the first status panel say about a cell.
class CellDisplay {
public:
    CellDisplay(WorkspaceState& state, const GridModel& grid) : m_state(state), m_grid(grid) {}

    Watched<ShownFile> File;
    Watched<CellPos> Position;
    Watched<QString> Length{kNoLengthText};
    Watched<ShownChannels> Channels;
    Watched<QStringList> Peaks;

    /// Position, length, channels and peaks from the cell's record; an empty cell clears them.
    void ShowCellFields(CellPos cell);
    void ClearCellFields();
    void ShowCellPeaks(CellPos cell);
    void ShowChannelIndicator(int count, FileType type) { Channels = {count, type}; }

    /// Shows `file`, unless the cell has been saved under a name of its own.
    void ShowCellFileName(const QString& file, CellPos cell);
    void ShowCellStatus(CellStatus kind);
    QString Input2StatusOfCell(CellPos cell) const;
    /// How far the shown peak lies below that of the input of the shown cell ("-15.2 dB below A_0"), when it is
    /// steep enough to be worth a word; empty otherwise.
    QString PeakDropText() const;

    /// Forgets the file name, the cell status and what could be undone.
    void ClearCellDisplay();

private:
    WorkspaceState& m_state;
    const GridModel& m_grid;
};

} // namespace kv
