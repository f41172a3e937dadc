#pragma once

#include "platform/dialogs/Dialogs.h"
#include "runengine/params/CellParamFiles.h"
#include "runengine/rerun/PatchRunner.h"
#include "workspace/clearing/CellEraser.h"
#include "workspace/dispatch/Dispatcher.h"
#include "workspace/grid/CellNames.h"
#include "workspace/grid/GridModel.h"
#include "workspace/inputs/SecondaryInputs.h"
#include "workspace/selection/CellDisplay.h"
#include "workspace/selection/GridNavigator.h"
#include "workspace/state/WorkspaceState.h"

namespace kv {

/// Changes what an existing cell does: other values, another process, or another input.
class CellEditor {
public:
    struct Uses {
        WorkspaceState& State;
        Dialogs& User;
        GridModel& Grid;
        GridNavigator& Navigator;
        CellDisplay& Display;
        CellEraser& Eraser;
        CellParamFiles& ParamFiles;
        SecondaryInputs& Inputs;
        Dispatcher& Dispatch;
        PatchRunner& Runs;
    };

    explicit CellEditor(const Uses& uses) : m_use(uses) {}

    void ReEditCursorCell();
    /// Opens the selected cell's process with the values of its last run, then runs it and what depends on it.
    void ReEditCell(CellPos cell);
    /// The Inputs panel that a re-edit opened has been confirmed.
    void ResumeReEdit();
    /// Lets the next process write into the selected cell.
    void ReplaceProcess();

    /// Starts a link from the selected cell; while one is pending, ends it at the selected cell.
    void LinkCell();
    void LinkCellInput(CellPos source, CellPos target);

private:
    void AskForInputs(CellPos cell, int process, int mode);
    /// False when the user will not go on without them.
    bool LoadStoredValues(CellPos cell, int process);
    void RunEdited(CellPos cell, int process, int mode);
    void RunDependants(CellPos cell);

    Uses m_use;
    CellPos m_waitingForInputs;
    CellPos m_linkSource;
};

} // namespace kv
