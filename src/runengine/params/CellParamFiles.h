#pragma once

#include "platform/dialogs/Dialogs.h"
#include "processform/exchange/Snapshots.h"
#include "workspace/grid/CellNames.h"
#include "workspace/processes/ProcessTables.h"
#include "workspace/state/WorkspaceState.h"

namespace kv {

/// Carries parameter values between the snapshot slots of the parameter page and the files "~A_3.prm" and
/// "~A_3_c1.prm" that lie beside a cell's output.
class CellParamFiles {
public:
    /// What the next showing of the page should start from.
    struct Loaded {
        bool WorkingCopy = false;
        bool ChannelSets = false;
    };

    CellParamFiles(WorkspaceState& state, Dialogs& dialogs, Snapshots& snapshots);

    QString PathOfCell(CellPos cell) const;

    /// Does nothing for a process that has no parameter page.
    void WriteCellParamFile(EditorKind kind, int slot, const QString& path) const;
    /// One file for each channel that has a set of its own. The files of other channels are removed.
    void WriteChannelParamFiles(EditorKind kind, CellPos cell, int channels) const;
    /// For a run without a page. `values` follow the process number, and zeros follow them.
    void WriteDirectParamFile(CellPos outputCell, int process, const QStringList& values) const;

    /// Also makes the file's process and mode the current ones. False, with a message, when there is no such file.
    bool ReadParamFile(const QString& path);
    /// Hands the file last read to the page.
    void ParamFileToForm(EditorKind kind);
    void LoadChannelParamSets(EditorKind kind, CellPos cell, int channels);

    /// What has been loaded for `process` since the last call.
    Loaded TakeLoaded(int process);

private:
    QString PathOfChannel(CellPos cell, int channel) const;

    WorkspaceState& m_state;
    Dialogs& m_dialogs;
    Snapshots& m_snapshots;
    QStringList m_paramEntries;
    Loaded m_loaded;
};

} // namespace kv
