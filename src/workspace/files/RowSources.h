#pragma once

#include "workspace/clearing/GridClearer.h"
#include "workspace/files/FileCopier.h"

#include <QObject>

namespace kv {

/// Starts a row from a file of the user's. The row works on a copy in the temporary folder, and keeps its old source
/// until CDP has been able to read the new one.
class RowSources : public QObject {
    Q_OBJECT
public:
    RowSources(WorkspaceState& state, GridModel& grid, CellDisplay& display, GridNavigator& navigator,
               GridClearer& clearer, CellEraser& eraser, FileCopier& copier, TInfoFm& query, Dialogs& user)
        : m_state(state), m_grid(grid), m_display(display), m_navigator(navigator), m_clearer(clearer),
          m_eraser(eraser), m_copier(copier), m_query(query), m_user(user)
    {
    }

    /// Makes the file the source of the selected row. Returns its copy; empty when the grid stays as it was.
    QString LoadRowSource(const QString& file);

    /// A row that has a source keeps its processes; any other row starts afresh. The result is as above.
    QString SetRowSource(int row, const QString& file);

    /// Once the new source's figures are shown: the first time a row with processes gets another source, what to do
    /// next.
    void ExplainReplacement();

    /// The file last loaded, as the user opened it.
    QString SourceFile;
    QString LastOpenFolder;

signals:
    void SourceOpened(const QString& file);

private:
    bool RowMayTake(int row, const QString& file);
    bool FirstProcessAccepts(int row, const QString& file);
    QStringList CopySource(CellPos source, const QString& file);
    bool IsReadable(const QString& copy, const QString& file);
    bool m_replacementDue = false;

    WorkspaceState& m_state;
    GridModel& m_grid;
    CellDisplay& m_display;
    GridNavigator& m_navigator;
    GridClearer& m_clearer;
    CellEraser& m_eraser;
    FileCopier& m_copier;
    TInfoFm& m_query;
    Dialogs& m_user;
    bool m_replacementExplained = false;
};

} // namespace kv
