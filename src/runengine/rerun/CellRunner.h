#pragma once

#include "platform/dialogs/Dialogs.h"
#include "platform/observe/Watched.h"
#include "runengine/finish/FurtherOutputs.h"
#include "runengine/launch/RunLauncher.h"
#include "runengine/request/InputFinder.h"
#include "runengine/runner/ScriptRunner.h"
#include "runengine/scripts/TScriptFm.h"
#include "workspace/clearing/CellEraser.h"
#include "workspace/files/FileCopier.h"
#include "workspace/grid/CellNames.h"
#include "workspace/grid/GridModel.h"
#include "workspace/inputs/InputPicker.h"
#include "workspace/selection/CurrentFile.h"
#include "workspace/state/WorkspaceState.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace kv {

/// What a cell's batch is made from.
enum class CellBatch {
    /// The cell never runs a batch of its own.
    None,
    /// Its stored command, from which the batch can be written anew.
    Record,
    /// A script that the cell's record does not hold: the user's batch, a Csound script, a patch in the cell.
    Outside,
};

enum class CellResult {
    Done,
    /// There is no sound result, but other cells can still run.
    Failed,
    /// Nothing could be run at all.
    Stopped,
};

/// Runs one cell again in its place, without any window.
class CellRunner {
public:
    struct Uses {
        WorkspaceState& State;
        Dialogs& User;
        GridModel& Grid;
        CurrentFile& File;
        CellEraser& Eraser;
        FileCopier& Copier;
        InputPicker& Picker;
        InputFinder& Finder;
        RunLauncher& Launcher;
        FurtherOutputs& Further;
        TScriptFm& Writer;
        ScriptRunner& Runner;
    };

    explicit CellRunner(const Uses& uses) : m_use(uses) {}

    /// Each batch is written anew from its cell's stored command.
    Watched<bool> RewriteScripts;

    /// Makes the cell current without opening its sound, which a long patch could not afford for every cell.
    CellResult RunCell(CellPos cell);
    /// The user asked to stop what is running, so no further cell should start.
    bool StopWanted() const { return m_use.Runner.StopWanted(); }
    /// Brings back a source's working copy from the user's own file. False when it is still missing.
    bool RestoreSource(CellPos source);

    CellBatch BatchOf(CellPos cell) const;
    /// Writes the batch of a cell of kind CellBatch::Record from its stored command, and runs nothing.
    bool RebuildBatch(CellPos cell);

private:
    CellResult RunBatch(CellPos cell, int process);
    /// These two return the labels of the cell's outputs, or nothing when no script could be written.
    std::optional<QStringList> WriteScripts(CellPos cell, int process, bool rewrite);
    std::optional<QStringList> RewriteBatch(CellPos cell, int process);
    QString ResolveOutputName(CellPos cell) const;
    bool TakeOutput(CellPos cell);

    Uses m_use;
};

} // namespace kv
