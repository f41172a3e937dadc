#pragma once

#include "platform/observe/Watched.h"

#include <QObject>

namespace kv {

/// How rules reach the main window's player: they emit its requests and read what it publishes. Without a window
/// nothing plays, which is what a headless run wants.
class PlayerLink : public QObject {
    Q_OBJECT
public:
    Watched<bool> Playing;

signals:
    void OpenPlayer();
    /// When this returns, the player has let go of its file.
    void ClosePlayer();
    /// Auto-play: heeded only by a player that has been opened and has not played yet.
    void Play();
    void Stop();
};

} // namespace kv
