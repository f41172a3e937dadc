#pragma once

#include "platform/dialogs/Dialogs.h"
#include "runengine/params/CellParamFiles.h"
#include "workspace/dispatch/Dispatcher.h"
#include "workspace/dispatch/ParamFileRun.h"
#include "workspace/grid/GridModel.h"
#include "workspace/panels/SideList.h"
#include "workspace/state/WorkspaceState.h"

#include <functional>

namespace kv {

/// The PROCESSES panel: processes kept at hand by their short names, or as saved parameter files run with their values.
class ProcessList {
public:
    struct Uses {
        WorkspaceState& State;
        Dialogs& User;
        const GridModel& Grid;
        CellParamFiles& ParamFiles;
        ParamFileRun& ParamRun;
        Dispatcher& Dispatch;
    };

    explicit ProcessList(const Uses& uses) : m_use(uses) {}

    SideList List;
    /// Starts the few processes whose menu items do more than the dispatcher; true when it took the process.
    std::function<bool(int process)> RunByMenuItem;

    void StartUp();
    bool LoadProcessList(const QString& file);
    void ChooseProcessList();
    bool SaveProcessList();
    /// False when the user cancelled.
    bool AskSaveProcessList();

    void AddProcess();
    void AddParamFile(const QString& path);
    void RemoveProcess();
    void ClearProcessList();
    void RunSelectedProcess();

private:
    QString ListFolder() const;
    QString SaveCellParamsAs(CellPos cell);

    Uses m_use;
};

} // namespace kv
