#pragma once

#include "runengine/roads/DirectRoad.h"
#include "runengine/roads/FormRoad.h"
#include "workspace/inputs/SecondaryInputs.h"

#include <QObject>

namespace kv {

/// Decides whether a request for a process may go on, and sends it down the road that its process takes.
class Dispatcher : public QObject {
    Q_OBJECT
public:
    struct Uses {
        WorkspaceState& State;
        Dialogs& User;
        GridModel& Grid;
        kv::Report& Report;
        SelectionScope& Scope;
        InputFinder& Finder;
        SecondaryInputs& Inputs;
        RunLauncher& Launcher;
        DirectRoad& Direct;
        FormRoad& WithForm;
        RunFinisher& Finisher;
    };
    explicit Dispatcher(const Uses& uses) : m_use(uses), m_checks(uses.State, uses.User) {}

    /// Returns when the run is over: true when it has done its work, false when it was refused, was cancelled,
    /// failed, or waits for its secondary inputs. A negative number keeps the secondary inputs already listed.
    bool RunProcess(int request, int mode = 1);

    void RepeatLastProcess();

signals:
    void DataEditorRequested(int process, int mode, const QString& inputFile);
    /// The folder listing asks its own questions, so it is repeated through its command.
    void ListFilesRequested();
    /// A play process whose program CDP lacks here: the program's own player plays the current sound instead.
    void OwnPlayerWanted();

private:
    bool AcceptsPitchSynchronousRisk(int process);
    bool SettleSelection(int process);
    bool HasSecondaryInputs(int process, int mode, bool keepList);
    bool AcceptsSlowness(int process);
    bool ChooseOutputPlace(int process);
    bool AcceptsMissingInput(int process, FileType type);
    bool TakeRoad(int process, int mode, const QString& inputFile);
    bool Warn(const QString& question, OptionalPlace place);

    Uses m_use;
    ProcessChecks m_checks;
    bool m_psowFirstUse = true;
};

} // namespace kv
