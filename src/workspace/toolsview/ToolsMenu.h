#pragma once

#include "runengine/tools/MidiConversion.h"
#include "runengine/tools/OutsideTools.h"
#include "runengine/tools/ScriptCells.h"
#include "workspace/frame/MainFrame.h"

#include <QObject>

namespace kv {

class ToolsMenu : public QObject {
public:
    ToolsMenu(MainFrame& window, OutsideTools& tools, ScriptCells& scripts, MidiConversion& midi, Dispatcher& dispatch);

private:
    void ShowFavourites();

    OutsideTools& m_tools;
    QList<QAction*> m_favourites;
};

} // namespace kv
