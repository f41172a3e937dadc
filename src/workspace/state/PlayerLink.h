#pragma once

#include "platform/observe/Watched.h"

#include <QObject>

namespace kv {

/// How rules reach the main window's player: they emit its requests and read what it publishes. Without a window
/// nothing answers, which is what a headless run wants.
class PlayerLink : public QObject {
    Q_OBJECT
public:
    Watched<bool> Playing;
    /// The length of the loaded sound; 0 while none is loaded.
    double PlayLengthSeconds = 0;

signals:
    void OpenPlayer();
    /// When this returns, the player has let go of its file.
    void ClosePlayer();
    void Play();
    void Stop();
};

} // namespace kv
