#pragma once

#include "processform/exchange/FormSetup.h"
#include "runengine/params/CellParamFiles.h"
#include "runengine/request/InputFinder.h"
#include "workspace/markers/MarkerCommands.h"

namespace kv {

/// Gets the input ready for a parameter window and gathers what the window starts from.
class FormPreparer {
public:
    struct Uses {
        WorkspaceState& State;
        Dialogs& User;
        GridModel& Grid;
        CurrentFile& File;
        TInfoFm& Query;
        Conversions& Convert;
        CellPlayer& Player;
        MarkerList& Markers;
        kv::MarkerCommands& MarkerCommands;
        SelectionScope& Scope;
        InputFinder& Finder;
        CellParamFiles& ParamFiles;
    };
    explicit FormPreparer(const Uses& uses) : m_use(uses) {}

    /// The process, and its input converted to the type that it reads.
    FormSetup PrepareInput(int process, int mode, const ProcessInput& input);

    /// Adds the figures, options, loop points and markers that only the parameter page needs.
    void SetupProcessForm(FormSetup& setup, const ProcessInput& input, CellPos outputCell);

private:
    void ConvertInput(FormSetup& setup, CellPos cell);
    void PlaySoundOfAnalysis(FormSetup& setup, CellPos cell);
    void SetFigures(FormSetup& setup);
    void SetOptions(FormSetup& setup) const;
    void SetLoopPoints(FormSetup& setup, CellPos cell);
    void OfferTimesFile(const FormSetup& setup);

    Uses m_use;
};

} // namespace kv
