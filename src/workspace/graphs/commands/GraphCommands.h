/*
 * Declares the function that adds the graph commands to the window.
 */
#pragma once

namespace kv {

class GraphLauncher;
class MainFrame;

void AddGraphCommands(MainFrame& frame, GraphLauncher& graphs);

} // namespace kv
