/*
 * Connects the graph commands to the main window: four items in the Graph section and one tool
 * button, each calling a method of the launcher.
 */
#include "workspace/graphs/commands/GraphCommands.h"

#include "platform/ui/Icons.h"
#include "workspace/frame/MainFrame.h"
#include "workspace/graphs/launcher/GraphLauncher.h"

namespace kv {

// The handlers keep a reference to the launcher, so it must live as long as the menu items and the
// button can be triggered.
void AddGraphCommands(MainFrame& frame, GraphLauncher& graphs)
{
    const MenuBuilder menu = frame.Menus().Section(MenuSection::Graph);
    menu.Item("GraphBrk1", "&Breakpoint  File", "F6", [&graphs] { graphs.GraphBrk1Click(); });
    menu.Item("LoadEdit1", "&Load and Edit Breakpoint File", "Ctrl+Alt+F6", [&graphs] { graphs.LoadEdit1Click(); });
    menu.Item("Brkpt1", "&New Breakpoint Graph...( +Y)", "Ctrl+F6",
              [&graphs] { graphs.NewBreakpointGraph(YSign::Plain); });
    menu.Item("Brkpt2", "New Breakpoint &Graph...(+/-Y)", "Ctrl+Shift+F6",
              [&graphs] { graphs.NewBreakpointGraph(YSign::AroundZero); });
    frame.AddToolButton(ToolGroup::Editors, "GraphEdBtn", DrawnIcon(glyph::Graph), "GRAPH Edit...(F6)",
                        [&graphs] { graphs.GraphEdBtnClick(); });
}

} // namespace kv
