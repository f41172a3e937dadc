#pragma once

#include "processform/exchange/FormResult.h"
#include "runengine/scripts/ScriptRequest.h"
#include "workspace/grid/CellNames.h"
#include "workspace/processes/ProcessTables.h"

namespace kv {

/// A run whose scripts have been written, with all that its finishing needs to know.
struct ProcessRun {
    ScriptRequest Script;
    ScriptResult Written;
    CellPos OutputCell;
    OutputKind Output = OutputKind::None;

    EditorKind Editor = EditorKind::Direct;
    /// What the parameter page returned; of a run without a page only the loop points are filled.
    FormResult Form;

    int Process() const { return Script.Request.ProgId; }
    int Mode() const { return Script.Request.Mode; }
};

} // namespace kv
