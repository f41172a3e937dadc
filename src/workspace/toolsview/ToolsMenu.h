#pragma once

#include "runengine/tools/MidiConversion.h"
#include "runengine/tools/OutsideTools.h"
#include "runengine/tools/ScriptCells.h"
#include "workspace/devices/AudioDevices.h"
#include "workspace/frame/MainFrame.h"

#include <QObject>

namespace kv {

/// Plays the current file through CDP's own player (`process::Play` or `process::PlaySpectrum`), with the parameters
/// of its page; the sound player lists its devices first.
void PlayWithParams(int process, WorkspaceState& state, AudioDevices& devices, Dispatcher& dispatch);

class ToolsMenu : public QObject {
public:
    ToolsMenu(MainFrame& window, OutsideTools& tools, ScriptCells& scripts, MidiConversion& midi, Dispatcher& dispatch,
              AudioDevices& devices, WorkspaceState& state);

private:
    void ShowFavourites();

    OutsideTools& m_tools;
    QList<QAction*> m_favourites;
};

} // namespace kv
