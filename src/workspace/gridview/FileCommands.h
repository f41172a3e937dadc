#pragma once

#include <QObject>

namespace kv {

class Engine;
class MainFrame;

/// The menu items and tool buttons that open and delete files and that keep the history and the report, and the
/// dropping of files on the window.
class FileCommands : public QObject {
public:
    FileCommands(MainFrame& frame, Engine& engine);

private:
    void AddOpenCommands();
    void AddFolderCommands();
    void AddHistoryCommands();
    void AddReportCommands();

    MainFrame& m_frame;
    Engine& m_engine;
};

} // namespace kv
