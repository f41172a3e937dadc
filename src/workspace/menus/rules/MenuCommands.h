#pragma once

#include "runengine/conversions/Conversions.h"
#include "runengine/params/CellParamFiles.h"
#include "runengine/roads/DirectRoad.h"
#include "workspace/dispatch/Dispatcher.h"
#include "workspace/menus/tables/MenuItem.h"

#include <QObject>

namespace kv {

/// The number stands for an editor, a conversion or an outside tool, which the dispatcher has no road for.
bool IsOperationOfItsOwn(int number);

/// What a click in the process menus or the process grid does. The operations that start a process return what the
/// dispatcher does: true when the run has done its work.
class MenuCommands : public QObject {
    Q_OBJECT
public:
    struct Uses {
        WorkspaceState& State;
        Dialogs& User;
        GridModel& Grid;
        kv::Report& Report;
        Conversions& Convert;
        CellParamFiles& ParamFiles;
        DirectRoad& Direct;
        Dispatcher& Dispatch;
        /// The parameter page's "Auto-Scale .brks".
        Watched<bool>& ScaleBreakpoints;
    };
    explicit MenuCommands(const Uses& uses) : m_use(uses) {}

    bool Click(const MenuItem& item);

    /// As a click on the item of this process, with its notices, variants and preparations.
    bool Run(int process, int mode = 1);

    /// A cell of the process grid names its process exactly, so there are no variants.
    bool RunGridSelection(int number, int mode = 1);

    /// Cuts or excises at the Selection, without asking for times.
    bool RunSelectionEdit(int process);

    void OpenFamily(const QString& family);
    void LastMenu1Click();

signals:
    /// See IsOperationOfItsOwn.
    void OperationRequested(int number);
    void FamilyRequested(const QString& family);
    void ProcessGridRequested(int group);
    void GridFocusWanted();

private:
    bool RunLevelPreset(const MenuItem& preset);
    bool ListFiles();
    bool RemixToStereo();
    void RememberForRepeat(int process, int mode);

    Uses m_use;
};

} // namespace kv
