#pragma once

#include "platform/dialogs/Dialogs.h"
#include "workspace/files/FileLoader.h"
#include "workspace/files/FileOpener.h"
#include "workspace/grid/GridModel.h"
#include "workspace/panels/SideList.h"
#include "workspace/selection/GridNavigator.h"
#include "workspace/state/WorkspaceState.h"

namespace kv {

/// The FILES panel: sounds and data files kept at hand in list files, from which they go to the grid.
class FilePool {
public:
    struct Uses {
        WorkspaceState& State;
        Dialogs& User;
        GridModel& Grid;
        GridNavigator& Navigator;
        FileLoader& Loader;
        FileOpener& Opener;
    };

    explicit FilePool(const Uses& uses) : m_use(uses) {}

    SideList List;
    /// Ticked, loading a list or importing a folder adds to the pool rather than replacing it.
    Watched<bool> AddFiles;
    /// The list file in use.
    QString PoolFile;

    /// Loads the configured list, or the user's default one, made empty when missing.
    void StartUp(const QString& configured);
    /// False when the file was not loaded, or the user cancelled the question about unsaved changes.
    bool LoadPoolFile(const QString& file);
    void ChoosePoolList();
    bool SavePoolList();
    /// False when the user cancelled.
    bool AskSavePool();

    void AddToPool(const QString& path);
    void AddSelectedCell();
    /// The file last saved from the save panel.
    void AddSavedFile(const QString& typedName);
    void RemoveShown();
    void ClearPool();
    void ItemToSource();
    /// Every entry to an empty row of its own.
    void PoolToSources();
    void ImportFolder();

private:
    QString DefaultPoolFile() const;
    bool WritePoolFile(const QString& file);

    Uses m_use;
};

} // namespace kv
