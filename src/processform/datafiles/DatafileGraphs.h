#pragma once

#include "editors/breakpoint/session/GraphEditor.h"
#include "processform/datafiles/ParamDatafile.h"

#include <functional>
#include <optional>

namespace kv {

/// Hands the page's data to the graph editor, on axes that suit the parameter, and takes back what was drawn.
class DatafileGraphs {
public:
    DatafileGraphs(Page& page, ParamDatafile& data, GraphEditor& editor)
        : m_page(page), m_data(data), m_editor(editor), m_dialogs(page.Voice.Boxes)
    {
    }

    /// Makes `file` slower by `factor` (above 1), as a copy of its own; the copy, or nothing when that fails.
    std::function<std::optional<QString>(const QString& file, double factor)> SlowedCopy;

    /// For the data in the panel.
    void OpenGraphEditor();

    bool InfileIsGraphable() const;
    void EditInfileGraph();

private:
    bool MayDraw();
    GraphScale ScaleFor(int param);
    /// The sound panel plays at once; a sound shorter than the graph's least playing time is slowed to it.
    void PlayWhileGraphing(GraphRequest& request) const;
    void SetYAxis(GraphScale& scale, const ParamEntry& entry) const;
    bool CheckBreakpointData();
    std::optional<LoadMode> ChooseGraphDisplay(int param);
    struct DataErrorTexts {
        QString Shown;
        QString Spoken;
    };
    GraphResult Show(const GraphRequest& request, const DataErrorTexts& error);

    Page& m_page;
    ParamDatafile& m_data;
    GraphEditor& m_editor;
    Dialogs& m_dialogs;
};

} // namespace kv
