#pragma once

#include "runengine/command/DirectCommands.h"
#include "runengine/finish/RunFinisher.h"
#include "runengine/launch/RunLauncher.h"
#include "workspace/paste/SegmentPaste.h"

namespace kv {

/// Runs a process that needs no window.
class DirectRoad {
public:
    struct Uses {
        WorkspaceState& State;
        Dialogs& User;
        GridModel& Grid;
        CellPlayer& Player;
        SegmentPaste& Paste;
        SelectionScope& Scope;
        InputFinder& Finder;
        CellParamFiles& ParamFiles;
        RunLauncher& Launcher;
        FurtherOutputs& Further;
        RunFinisher& Finisher;
    };
    explicit DirectRoad(const Uses& uses) : m_use(uses) {}

    /// For commands that bypass the dispatcher; the input is checked here. `program` and `params` are plain command
    /// text, for the processes whose caller composes the command. True when the run has done its work.
    bool RunProcessDirect(int process, const QString& program = {}, const QString& params = {});

    /// For an input that has been checked already.
    bool Run(int process, const ProcessInput& input, const QString& program = {}, const QString& params = {});

private:
    std::optional<DirectValues> GatherValues(int process, const ProcessInput& input, DirectValues given) const;
    std::optional<QString> AskChannelNumbers() const;
    void StoreDirectCommand(int process, const ProcessInput& input, const DirectCommand& command);

    Uses m_use;
};

} // namespace kv
