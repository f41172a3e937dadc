#pragma once

#include "platform/dialogs/Dialogs.h"
#include "platform/files/Outcome.h"
#include "platform/observe/Watched.h"
#include "runengine/rerun/PatchRunner.h"
#include "workspace/clearing/CellEraser.h"
#include "workspace/grid/CellNames.h"
#include "workspace/grid/CellRec.h"
#include "workspace/grid/GridModel.h"
#include "workspace/history/History.h"
#include "workspace/state/WorkspaceState.h"

#include <optional>

namespace kv {

/// Copies a cell, or a stretch of a row, to where the user clicks next.
class CellCopier : public QObject {
public:
    struct Uses {
        WorkspaceState& State;
        Dialogs& User;
        GridModel& Grid;
        CellEraser& Eraser;
        kv::History& History;
        PatchRunner& Runs;
    };

    /// The cells of `Row` from column `First` to column `Last`.
    struct Range {
        int Row = 0;
        int First = 0;
        int Last = 0;

        bool operator==(const Range&) const = default;
    };

    explicit CellCopier(const Uses& uses);

    Watched<bool> CopyRow;
    Watched<bool> CopyRowRangeWanted;
    /// The row is copied into every row from the destination down that has a source.
    Watched<bool> BulkProcess;
    /// The copy keeps the process and its parameters, not just the result.
    Watched<bool> EditableCopy;
    /// What the range panel proposes; nothing while it is hidden.
    Watched<std::optional<Range>> ProposedRange;

    /// The COPY button, which is the Cancel button while a copy waits.
    void BeginCellCopy();
    void ToggleCellCopy();
    void ShowCopyRangePanel();
    void AcceptRange(int first, int last);
    void CancelRange();

    /// The click on the destination.
    void CopyTo(CellPos destination);
    /// False, after a message, when the destination is occupied or its files cannot be written.
    bool CopyCell(CellPos source, CellPos destination);
    /// Lets a chain go on in another row without copying any file.
    void MakeVirtualCopy(CellPos source, CellPos destination);

private:
    /// `cancel` names the control that ends the wait, as the status tells it.
    void WaitForDestination(const Range& range, const QString& cancel);
    void CopyRowRange(CellPos destination);
    bool CopyRangeToRow(CellPos destination);
    TCellRec RecordOfCopy(CellPos source, CellPos destination, bool withProcess) const;
    Outcome CopyFiles(CellPos source, CellPos destination, bool withProcess) const;

    Uses m_use;
    Range m_range;
};

} // namespace kv
