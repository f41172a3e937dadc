#pragma once

#include "editors/breakpoint/model/GraphPresets.h"
#include "editors/breakpoint/session/ColumnExchange.h"

#include <functional>

namespace kv {

/// The breakpoint graph editor without its window.
class GraphEditor {
public:
    GraphEditor(DataEditor& dataEditor, const Folders& folders, Dialogs& dialogs);

    kv::Graph Graph;
    GraphFile File;
    ColumnExchange Exchange;

    /// Sets the editor up, lets the user work in it through Operate, and returns what came of it.
    GraphResult ShowGraphEditor(const GraphRequest& request);
    /// Shows the window modally, and says whether it was left with OK. Without it a request ends as cancelled.
    std::function<bool(const GraphRequest&)> Operate;

    void StartNewGraph() { Graph.Assign(NewGraph(Graph.Scale())); }
    /// The Sign of `proposed` is taken from the "+/- Y" box.
    void ChangeRanges(GraphScale proposed);
    void ApplyPreset(const YPreset& preset);
    void ApplyFilterBank(const FilterBank& bank);
    void AskAndGeneratePoints(Spacing spacing);

private:
    void ReportFull();

    Dialogs& m_dialogs;
};

} // namespace kv
