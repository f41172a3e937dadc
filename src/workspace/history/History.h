#pragma once

#include "platform/dialogs/Dialogs.h"
#include "workspace/grid/GridModel.h"
#include "workspace/state/WorkspaceState.h"

namespace kv {

class History {
public:
    History(WorkspaceState& state, const GridModel& grid, Dialogs& user) : m_state(state), m_grid(grid), m_user(user) {}

    /// The heading, then the entries.
    const QStringList& Lines() const { return m_lines; }

    /// Appends a rule of dashes and the lines.
    void AddEntry(const QStringList& lines);
    void AddCellEntry(CellPos cell, const QString& process);

    /// Records how the selected cell was made. `parameterSummary` is the parameter window's account of its values.
    void AddHistoryEntry(int process, const QStringList& parameterSummary = {});

    void Clear();
    enum class Saving { Saved, Cancelled, Failed };
    /// Failed when the file could not be written, which the user has been told.
    Saving SaveHistory();

    /// Writes today's file, asking for a name only when that exists already.
    Saving AutoSaveHistory();

    /// Lets the user pick a history file; empty when cancelled.
    QString ChooseHistoryFile();

private:
    QString Folder() const;
    bool PrepareFolder() const;
    bool WriteTo(const QString& file);

    WorkspaceState& m_state;
    const GridModel& m_grid;
    Dialogs& m_user;
    QStringList m_lines{"****** KELVARINOTE HISTORY ******"};
};

} // namespace kv
