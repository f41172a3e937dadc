#pragma once

#include "workspace/files/RowSources.h"

namespace kv {

enum class LoadKind { RowSource, CellOutput, SpareFile };

/// Puts a file in its place, finds out its figures, and shows and opens it.
class FileLoader {
public:
    FileLoader(WorkspaceState& state, GridModel& grid, CellDisplay& display, CurrentFile& file,
               GridNavigator& navigator, RowSources& sources, History& history)
        : m_state(state), m_grid(grid), m_display(display), m_file(file), m_navigator(navigator), m_sources(sources),
          m_history(history)
    {
    }

    /// A text file or mixfile offered as a source becomes the spare file. False when the file was refused.
    bool LoadFile(LoadKind kind, const QString& file);

    /// The file is the result of the current process: as a rule it goes into the cell after the current one.
    void SetCellOutputFile(const QString& file);

    /// Opens the save panel with a folder, name and extension for the cell's file.
    void ShowSaveNameForCell(CellPos cell, const QString& file);

    /// Shows and opens a file that is in no cell.
    void ShowFileInfo(const QString& file);

    /// The mixfile of the last mix, after which its result is named.
    QString MixfileName;

private:
    void ReadFigures(const QString& file);
    void StoreFigures(FileType type);

    WorkspaceState& m_state;
    GridModel& m_grid;
    CellDisplay& m_display;
    CurrentFile& m_file;
    GridNavigator& m_navigator;
    RowSources& m_sources;
    History& m_history;
};

} // namespace kv
