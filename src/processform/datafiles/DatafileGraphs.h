#pragma once

#include "editors/breakpoint/session/GraphEditor.h"
#include "processform/datafiles/ParamDatafile.h"

namespace kv {

/// Hands the page's data to the graph editor, on axes that suit the parameter, and takes back what was drawn.
class DatafileGraphs {
public:
    DatafileGraphs(Page& page, ParamDatafile& data, GraphEditor& editor)
        : m_page(page), m_data(data), m_editor(editor), m_dialogs(page.Voice.Boxes)
    {
    }

    /// For the data in the panel.
    void OpenGraphEditor();

    bool InfileIsGraphable() const;
    void EditInfileGraph();

private:
    bool MayDraw();
    GraphScale ScaleFor(int param);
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
