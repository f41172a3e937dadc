#pragma once

#include "platform/dialogs/Dialogs.h"
#include "runengine/tools/OutsideTools.h"
#include "workspace/state/WorkspaceState.h"

namespace kv {

/// The File menu's commands that choose favourite programs and keep them in their file.
class FavouritePrograms {
public:
    FavouritePrograms(WorkspaceState& state, Dialogs& user, OutsideTools& tools)
        : m_state(state), m_user(user), m_tools(tools)
    {
    }

    void ChooseFavourite();
    /// False when ten favourites are already there.
    bool AddFavourite(const QString& title, const QString& path);
    bool SaveFavourites(const QString& file);
    void ChooseFavouritesFile();
    void SaveFavouritesAs();

private:
    WorkspaceState& m_state;
    Dialogs& m_user;
    OutsideTools& m_tools;
};

} // namespace kv
