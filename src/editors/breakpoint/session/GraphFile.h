#pragma once

#include "editors/breakpoint/model/Graph.h"
#include "editors/breakpoint/session/GraphRequest.h"
#include "platform/dialogs/Dialogs.h"
#include "workspace/settings/Folders.h"

namespace kv {

bool IsGraphFileType(const QString& file);

/// The file behind the graph: reading it, and every way of writing it.
class GraphFile {
public:
    GraphFile(Graph& graph, const Folders& folders, Dialogs& dialogs)
        : m_graph(graph), m_folders(folders), m_dialogs(dialogs)
    {
    }

    /// Empty while the graph has no name.
    Watched<QString> EditFile;
    /// The "+/- Y" box, which also steers the next load.
    Watched<bool> Signed;
    Watched<bool> ListsLoadToY{true};
    Watched<bool> KeepXScale;
    Watched<bool> SaveListsAsPairs;
    bool Saved = false;

    enum class Loaded { Yes, Faulty, Declined };

    /// Takes the request's file, if it has one to load.
    Loaded Begin(const GraphRequest& request);

    /// A file that does not load leaves a graph without a name, so that it cannot be overwritten by accident.
    void Open(const QString& file, LoadMode mode = LoadMode::Open);
    void ChooseAndOpen(LoadMode mode);
    void FileDropped(const QString& file);
    /// A name in the data folder, which is not written to unasked if a file already has it.
    void ProposeName(const QString& name);

    void Save();
    void SaveAs();
    /// The saving that OK does. False when the editor has to stay open so that the work is not lost.
    bool SaveOnExit();
    void Brk2Ratio1Click();

    /// A file dialog for the editor's kinds of file, in the data folder.
    FileRequest DialogRequest() const;

private:
    Loaded LoadBrkFile(const QString& file, LoadOptions options);
    Columns ListColumn() const;
    void CheckXIncrease();
    bool SaveBrkFile(const QString& file, const GraphPoints& points);
    bool Write(const QString& file, GraphPoints points);
    void Adopt(const QString& file);

    Graph& m_graph;
    const Folders& m_folders;
    Dialogs& m_dialogs;
    GraphRequest m_request;
    bool m_nameIsProposed = false;
};

} // namespace kv
