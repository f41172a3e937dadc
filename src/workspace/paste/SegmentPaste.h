#pragma once

#include "workspace/grid/GridModel.h"
#include "workspace/state/WorkspaceState.h"

#include <QObject>

namespace kv {

class ScriptRunner;
class TScriptFm;

/// The script line that makes `output` with `wanted` channels from `input`; empty when CDP has no way to.
QString BuildChannelMatchCommand(const QString& input, int channels, int wanted, const QString& output);

class SegmentPaste : public QObject {
    Q_OBJECT
public:
    SegmentPaste(WorkspaceState& state, const GridModel& grid, TScriptFm& writer, ScriptRunner& runner);

    bool PastePending = false;
    /// The sound of PasteCell without its Selection, which is where the paste goes.
    QString PasteFile;
    QString PasteInsertTime;
    CellPos PasteCell;

    /// Starts the paste process on the selected cell, unless that is a source.
    void StartPaste();
    void CancelCutPaste();
    /// Replaces PasteFile by a copy with as many channels as `target` has, where one can be made.
    void MatchPasteChannels(CellPos target);

signals:
    void PasteProcessRequested();

private:
    WorkspaceState& m_state;
    const GridModel& m_grid;
    TScriptFm& m_writer;
    ScriptRunner& m_runner;
};

} // namespace kv
