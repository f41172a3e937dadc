#pragma once

#include "editors/breakpoint/session/GraphFile.h"

namespace kv {

class DataEditor;

/// Takes the graph's columns out to files and to the DATA EDITOR, and brings them back.
class ColumnExchange {
public:
    ColumnExchange(Graph& graph, GraphFile& file, DataEditor& dataEditor, const Folders& folders, Dialogs& dialogs)
        : m_graph(graph), m_file(file), m_dataEditor(dataEditor), m_folders(folders), m_dialogs(dialogs)
    {
    }

    /// The column box: 1 for X, 2 for Y.
    Watched<int> ColumnNo{2};
    /// What waits to be brought back.
    Watched<QString> ReturnFile;

    Columns Column() const { return ColumnNo() == 1 ? Columns::XOnly : Columns::YOnly; }

    void ExportColumn();
    void SendToDataEditor(Columns columns);
    void ReturnBothColumns();
    /// Puts ReturnFile into the chosen column: all of it, or nothing when it has a fault.
    void MergeColumn();
    void ChooseAndMergeColumn();

private:
    bool AgreesToLength(qsizetype length);
    /// What is wrong with the column, or nothing.
    QString FaultOf(const QStringList& values) const;

    Graph& m_graph;
    GraphFile& m_file;
    DataEditor& m_dataEditor;
    const Folders& m_folders;
    Dialogs& m_dialogs;
};

} // namespace kv
