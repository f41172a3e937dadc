#pragma once

#include "editors/breakpoint/session/GraphEditor.h"
#include "workspace/files/FileOpener.h"
#include "workspace/grid/GridModel.h"
#include "workspace/selection/CurrentFile.h"
#include "workspace/state/WorkspaceState.h"

namespace kv {

/// Each command takes the spare file when its box is ticked, and otherwise a cell's file.
class GraphLauncher {
public:
    GraphLauncher(WorkspaceState& state, Dialogs& user, const GridModel& grid, const CellDisplay& display,
                  const CurrentFile& file, FileOpener& opener, GraphEditor& editor)
        : m_state(state), m_user(user), m_grid(grid), m_display(display), m_file(file), m_opener(opener),
          m_editor(editor)
    {
    }

    /// As long as the file in hand.
    void NewBreakpointGraph(YSign sign);
    void GraphBrk1Click();
    /// The file's graph where it is data, and otherwise a new one.
    void GraphEdBtnClick();
    void LoadEdit1Click();
    /// The breakpoint file that is named after the file in hand, on a scale of loudness.
    void EnvEdit1Click();

private:
    QString FileInHand(CellPos cell) const;
    void OpenBreakpointEditor(GraphRequest request);
    void Refuse(const QString& text, const QString& spoken);

    WorkspaceState& m_state;
    Dialogs& m_user;
    const GridModel& m_grid;
    const CellDisplay& m_display;
    const CurrentFile& m_file;
    FileOpener& m_opener;
    GraphEditor& m_editor;
};

} // namespace kv
