#pragma once

#include "processform/exchange/FormSetup.h"

#include <QString>

// What the frame around the parameters offers for each process.
namespace kv {

bool PreviewAllowed(int processNo);

/// In this mode the process writes many outputs, which can neither be previewed nor go on the grid.
bool WritesLooseSegments(int processNo, int mode);

/// "Multi-Params" runs each channel of the input with a parameter set of its own.
bool MultiParamsAllowed(int processNo, int inChannels);

struct SelectionDisplay {
    bool LabelsShown = false;
    bool BoxShown = false; ///< "Show Selection"
    QString Length;        ///< Empty when the end lies before the start.
};

SelectionDisplay ShowSelectionLength(const FormSetup& setup);

/// The text of "Show Analysis file info".
QString AnalysisFileInfo(const AnalysisFigures& figures);

} // namespace kv
