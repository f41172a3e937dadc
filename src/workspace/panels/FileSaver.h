#pragma once

#include "platform/dialogs/Dialogs.h"
#include "runengine/conversions/Conversions.h"
#include "workspace/files/FileCopier.h"
#include "workspace/files/FileLoader.h"
#include "workspace/grid/GridModel.h"
#include "workspace/history/History.h"
#include "workspace/inputs/InputsList.h"
#include "workspace/panels/RecentFiles.h"
#include "workspace/selection/CellDisplay.h"
#include "workspace/state/WorkspaceState.h"

#include <optional>

namespace kv {

/// The SAVE FILE panel: copies the selected cell's file, or the spare file, out of the temporary folder.
class FileSaver {
public:
    struct Uses {
        WorkspaceState& State;
        Dialogs& User;
        GridModel& Grid;
        FileCopier& Copier;
        kv::History& History;
        Conversions& Convert;
        FileLoader& Loader;
        CellDisplay& Display;
        RecentFiles& Recent;
        InputsList& Inputs;
    };

    explicit FileSaver(const Uses& uses) : m_use(uses) {}

    void ChooseFolder();
    /// To the folder, name and extension that the panel shows.
    bool SaveCurrentFile();
    /// While the further-inputs panel shows, saves its list instead.
    bool SaveFileAs();
    void SavedFileToSource();

    /// What the Save As dialog proposes for the selected cell when the panel names no file.
    QString ProposedName() const;

private:
    struct Job {
        QString Source;
        QString Target;
        bool WithChannels = false;
    };

    /// The file to save, or nothing after telling the user why there is none.
    std::optional<QString> SourceFile(bool quick);
    /// Asks about each file that the job would replace. False when the user refused one.
    bool MayWrite(const Job& job);
    /// True when every file was written.
    bool Copy(const Job& job);
    void Record(const Job& job);
    QString DefaultSaveFolder() const;
    bool SaveInputsListAs();

    Uses m_use;
};

/// The files that saving `source` as `target` writes: the target, and with `withChannels` the targets of the other
/// channel files that exist beside the source.
QList<std::pair<QString, QString>> SavedFilePairs(const QString& source, const QString& target, bool withChannels);

} // namespace kv
